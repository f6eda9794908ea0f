/*
 * Drives a JUCE processor the way a host would. registerPlugin() tries 7 by 7 pairs of input and
 * output layouts on a throwaway processor, and a PluginInstance is then built with one of the
 * accepted pairs. prepare() must come before process(), which copies the events into a buffer of
 * its own, so that the processor may change that one while the caller's stays as it was.
 */
#include "host/PluginInstance.h"

namespace standin
{
namespace
{

constexpr size_t kReservedMidiBytes = 2048;

juce::AudioProcessor::BusesLayout toLayout (const Variant& variant)
{
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (variant.input);
    layout.outputBuses.add (variant.output);
    return layout;
}

} // namespace

Registration registerPlugin()
{
    using Set = juce::AudioChannelSet;
    const auto trackFormats = { Set::disabled(),     Set::mono(),          Set::stereo(),       Set::createLCR(),
                                Set::quadraphonic(), Set::create5point1(), Set::create7point1() };

    const std::unique_ptr<juce::AudioProcessor> temporary (createPluginFilter());
    Registration registration { temporary->getName(), temporary->acceptsMidi(), temporary->producesMidi(), {} };

    for (const auto& input : trackFormats)
        for (const auto& output : trackFormats)
            if (temporary->checkBusesLayoutSupported (toLayout ({ input, output })))
                registration.variants.push_back ({ input, output });

    return registration;
}

//==============================================================================
PluginInstance::PluginInstance (const Variant& variant) : processor (createPluginFilter())
{
    // Called outside the jassert, because a release build does not evaluate what is inside one.
    [[maybe_unused]] const auto accepted = processor->setBusesLayout (toLayout (variant));
    jassert (accepted);

    processor->setPlayHead (this);
    blockMidi.ensureSize (kReservedMidiBytes);
}

void PluginInstance::prepare (double sampleRate)
{
    // exchange() returns the old flag, so the first call releases nothing and later ones release
    // before they prepare again.
    if (std::exchange (isPrepared, true))
        processor->releaseResources();

    prepareProcessor (sampleRate);
}

void PluginInstance::prepareProcessor (double sampleRate)
{
    processor->setRateAndBufferSizeDetails (sampleRate, maximumBlockSize);
    processor->prepareToPlay (sampleRate, maximumBlockSize);
}

void PluginInstance::process (juce::AudioBuffer<float>& buffer, const juce::MidiBuffer& midi)
{
    jassert (isPrepared && buffer.getNumChannels() == processor->getTotalNumOutputChannels());

    const juce::ScopedLock lock (processor->getCallbackLock());
    const auto numSamples = buffer.getNumSamples();

    // With a limit of 1024, a block of 4096 samples first raises the limit to 4096. It stays there
    // for later prepare() calls.
    if (numSamples > maximumBlockSize)
    {
        maximumBlockSize = numSamples;
        prepareProcessor (processor->getSampleRate());
    }

    blockMidi.clear();

    // In a 16-sample block an event at 99 moves to 15 and one at -5 to 0. The lower bound is
    // applied last, so that an empty block, whose last index would be -1, still gives position 0.
    for (const auto event : midi)
        blockMidi.addEvent (event.data, event.numBytes, std::max (0, std::min (event.samplePosition, numSamples - 1)));

    if (isBypassed)
        processor->processBlockBypassed (buffer, blockMidi);
    else
        processor->processBlock (buffer, blockMidi);
}

juce::MemoryBlock PluginInstance::getState()
{
    juce::MemoryBlock state;
    processor->getStateInformation (state);
    return state;
}

void PluginInstance::setState (const juce::MemoryBlock& state)
{
    processor->setStateInformation (state.getData(), (int) state.getSize());
}

juce::Optional<juce::AudioPlayHead::PositionInfo> PluginInstance::getPosition() const
{
    PositionInfo position;

    if (tempo.has_value())
        position.setBpm (*tempo);

    return position;
}

} // namespace standin
