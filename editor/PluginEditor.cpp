/*
 * Creates the plug-in's editor and fills it with one main panel. The panel keeps its unscaled
 * bounds, and resized enlarges or shrinks it as a whole through a transform.
 */
#include "editor/PluginEditor.h"

#include "editor/Vantorell_Colours.h"

juce::AudioProcessorEditor* VantorellTemplateAudioProcessor::createEditor()
{
    // JUCE takes ownership of the returned editor, which refers to the processor and so must be
    // deleted before it.
    return new VantorellTemplateAudioProcessorEditor (*this);
}

VantorellTemplateAudioProcessorEditor::VantorellTemplateAudioProcessorEditor (VantorellTemplateAudioProcessor& owner)
    : AudioProcessorEditor (owner),
      pluginProcessor (owner)
{
    mainPanel.setBounds (0, 0, editorInfo.width, editorInfo.height);
    addAndMakeVisible (mainPanel);

    editorInfo.setScale ((float) pluginProcessor.preferenceManager.getPreference (vantorell::kEditorScaleKey, 1.0));
}

void VantorellTemplateAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (vantorell::Colours::background);
}

void VantorellTemplateAudioProcessorEditor::resized()
{
    mainPanel.setTransform (juce::AffineTransform::scale (editorInfo.scale));
}
