#include "core/PluginProcessor.h"

#include "core/Vantorell_Constants.h"
#include "core/Vantorell_ParameterIDs.h"
#include "core/Vantorell_Parameters.h"

using namespace vantorell;

/** The factory that JUCE's plug-in clients call. The caller owns the result. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VantorellTemplateAudioProcessor();
}

VantorellTemplateAudioProcessor::VantorellTemplateAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
    for (auto& parameter : createParameters())
        parameters.createAndAddParameter (std::move (parameter));

    parameters.state = juce::ValueTree (kStateType);
}

const juce::String VantorellTemplateAudioProcessor::getName() const
{
    return kProductName;
}

bool VantorellTemplateAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();
    const auto input = layout.getMainInputChannelSet();
    const auto output = layout.getMainOutputChannelSet();

    return (input == mono && (output == mono || output == stereo)) || (input == stereo && output == stereo);
}

void VantorellTemplateAudioProcessor::getStateInformation (juce::MemoryBlock&) {}

void VantorellTemplateAudioProcessor::setStateInformation (const void*, int) {}

//==============================================================================
void VantorellTemplateAudioProcessor::prepareToPlay (double, int) {}

void VantorellTemplateAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    if (getTotalNumOutputChannels() > getTotalNumInputChannels())
        buffer.copyFrom (1, 0, buffer, 0, 0, buffer.getNumSamples());

    midi.clear();
}
