#include "core/PluginProcessor.h"

juce::AudioProcessorEditor* VantorellTemplateAudioProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor (*this);
}
