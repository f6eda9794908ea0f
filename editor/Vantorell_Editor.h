#pragma once

#include "core/PluginProcessor.h"
#include "editor/PresetController.h"
#include "editor/Vantorell_Button.h"
#include "editor/Vantorell_Canvas.h"
#include "editor/Vantorell_EditorInfo.h"
#include "editor/Vantorell_Knob.h"
#include "editor/Vantorell_MiniControl.h"
#include "editor/Vantorell_RatioKnob.h"
#include "editor/Vantorell_Selector.h"
#include "editor/Vantorell_ShapeButton.h"

namespace vantorell
{

/** The main panel: every control, laid out once at the base size.

    It never touches audio. Its keys leave requests for the audio thread, and a timer mirrors what that thread
    publishes into the displays and the key lights.
*/
class Vantorell_Editor final : public juce::Component, public juce::Button::Listener, public juce::Timer
{
public:
    Vantorell_Editor (VantorellTemplateAudioProcessor&, Vantorell_EditorInfo&);

    /** Releases a key that is still held. */
    ~Vantorell_Editor() override;

    void buttonClicked (juce::Button*) override;
    void buttonStateChanged (juce::Button*) override;
    void timerCallback() override;

private:
    void addLabels();
    void addZoneColumn (size_t zone);
    void addGlobalControls();
    void zoomBy (float change);
    void setKeyDown (size_t zone, bool isDown);

    juce::AudioProcessorValueTreeState& parameters;
    PreferenceManager& preferenceManager;
    VantorellTemplateAudioProcessor& processor;
    PerZone<std::array<float, kEnvelopeHistoryLength>> envelopeCopies {};
    Vantorell_EditorInfo& editorInfo;

    Vantorell_ShapeButton zoomOutButton, zoomInButton, releaseAllButton;
    juce::Label nameLabel, taglineLabel;
    PresetController presetController;
    Vantorell_MiniControl gateControl, velocityControl, mixControl;

    PerZone<Vantorell_Selector> selectors;
    PerZone<Vantorell_Canvas> canvases;
    PerZone<Vantorell_RatioKnob> ratioKnobs;
    PerZone<Vantorell_Knob> knobs;
    PerZone<bool> keyDown {};
    PerZone<Vantorell_Button> keyButtons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vantorell_Editor)
};

} // namespace vantorell
