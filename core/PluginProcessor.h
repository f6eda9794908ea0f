#pragma once

#include "core/Zones.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** The plug-in: twelve zones that replay the track while their notes are held.

    The audio thread and the editor share the public atomics and the parameters' values, and nothing else.
*/
class VantorellTemplateAudioProcessor final : public juce::AudioProcessor
{
public:
    /** Reads no file and allocates no audio buffer, so it is cheap for a host that only asks what this is. */
    VantorellTemplateAudioProcessor();

    /** Allocates silent buffers for this rate and block size. If it can't, the audio will pass through unchanged. */
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;

    /** Keeps the buffers: they go with the next preparation, or with the processor. */
    void releaseResources() override {}

    /** Processes a block of any length in place and empties the MIDI buffer. Never allocates, locks or waits. */
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    /** Defined beside the editor, so that the core need not know it. */
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** Accepts mono to mono, mono to stereo and stereo to stereo. */
    bool isBusesLayoutSupported (const BusesLayout&) const override;

    const juce::String getName() const override;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    //==============================================================================
    /** The tempo that is assumed when the host gives none. */
    static constexpr float kDefaultBpm = 120.0f;

    /** The tempo of the last block. */
    std::atomic<float> currentBpm { kDefaultBpm };

    /** 1 from a zone's note-on sample to its note-off sample, otherwise 0. Written by the audio thread. */
    vantorell::PerZone<std::atomic<int>> zoneActive {};

    /** Each zone's recent level from 0 to 1, newest last. Written by the audio thread, one element at a time. */
    vantorell::PerZone<std::array<std::atomic<float>, vantorell::kEnvelopeHistoryLength>> zoneEnvelopeHistory {};

    /** The latest vantorell::KeyRequest of each on-screen key. Written by the editor, taken by the next block. */
    vantorell::PerZone<std::atomic<int>> zoneKeyRequest {};

    juce::AudioProcessorValueTreeState parameters { *this, nullptr };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VantorellTemplateAudioProcessor)
};
