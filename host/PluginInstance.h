#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

/** A small stand-in for a workstation and JUCE's AAX client. */
namespace standin
{

/** A pair of channel sets under which the plug-in can be put on a track. */
struct Variant
{
    juce::AudioChannelSet input, output;

    bool operator== (const Variant& other) const { return input == other.input && output == other.output; }
};

/** What a host learns about the plug-in before it makes an instance. */
struct Registration
{
    juce::String name;
    bool hasMidiInput, hasMidiOutput;
    std::vector<Variant> variants;
};

/** Asks a temporary processor, which is never prepared, for its name and for each layout that it accepts. */
Registration registerPlugin();

//==============================================================================
/** The plug-in on one track. */
class PluginInstance final : private juce::AudioPlayHead
{
public:
    /** The variant must be one of those that registerPlugin() finds. */
    explicit PluginInstance (const Variant&);

    /** Prepares for blocks as long as the longest so far, and for at least 1024 samples. */
    void prepare (double sampleRate);

    /** Processes one block in place. The buffer has the output's channels, of which the first hold the input.
        Events outside the block are moved to its edges. Before a longer block the plug-in is prepared again.
    */
    void process (juce::AudioBuffer<float>& buffer, const juce::MidiBuffer& midi);

    /** Sets the tempo that the play head reports, if any. Not while a block is being processed. */
    void setTempo (std::optional<double> bpm) { tempo = bpm; }

    /** While bypassed the input passes through, and of the MIDI only note-offs have an effect. */
    void setBypassed (bool shouldBeBypassed) { isBypassed = shouldBeBypassed; }

    juce::MemoryBlock getState();
    void setState (const juce::MemoryBlock&);

    juce::AudioProcessor& getProcessor() { return *processor; }

private:
    juce::Optional<PositionInfo> getPosition() const override;
    void prepareProcessor (double sampleRate);

    std::unique_ptr<juce::AudioProcessor> processor;
    juce::MidiBuffer blockMidi;
    std::optional<double> tempo;
    std::atomic<bool> isBypassed { false };
    bool isPrepared = false;
    int maximumBlockSize = 1024;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginInstance)
};

} // namespace standin
