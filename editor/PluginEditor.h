#pragma once

#include "editor/Vantorell_Editor.h"

/** The plug-in's window: a shell that draws the main panel at the user's zoom. */
class VantorellTemplateAudioProcessorEditor final : public juce::AudioProcessorEditor,
                                                    public juce::AudioProcessorValueTreeState::Listener
{
public:
    /** Opens at the zoom that was stored last. */
    explicit VantorellTemplateAudioProcessorEditor (VantorellTemplateAudioProcessor&);

    void paint (juce::Graphics&) override;
    void resized() override;

    /** The shell listens to no parameter; each control listens to its own. */
    void parameterChanged (const juce::String&, float) override {}

private:
    VantorellTemplateAudioProcessor& pluginProcessor;
    vantorell::Vantorell_EditorInfo editorInfo { this };
    vantorell::Vantorell_Editor mainPanel { pluginProcessor, editorInfo };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VantorellTemplateAudioProcessorEditor)
};
