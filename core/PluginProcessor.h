#pragma once

#include "core/AudioBuffers.h"
#include "core/PreferenceManager.h"
#include "core/PresetManager.h"
#include "core/Smoothers.h"
#include "core/Zones.h"
#include "core/engines/ZoneEngines.h"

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

    /** Releases every zone at once and clears the displays. The next block starts with all gains at their targets. */
    void reset() override;

    /** Processes a block of any length in place and empties the MIDI buffer. Never allocates, locks or waits. */
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    /** Passes the input through. Note-offs and key releases end their zones at once, with no fade left over.
        Key presses wait, and all other MIDI is dropped. Never allocates, locks or waits.
    */
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlockBypassed;

    /** Defined beside the editor, so that the core need not know it. */
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    /** Saves the parameters and the current preset's path. */
    void getStateInformation (juce::MemoryBlock&) override;

    /** Restores them. Data that is damaged or another product's changes nothing. */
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
    vantorell::PresetManager presetManager { parameters };
    vantorell::PreferenceManager preferenceManager;

private:
    template <typename Type>
    using PerZone = vantorell::PerZone<Type>;

    /** The tempo and the parameters, as they stand for the whole of one block. */
    struct BlockValues
    {
        float velocitySensitivity, gateSeconds, wetTarget;
        PerZone<vantorell::ZoneType> zoneType;
        PerZone<float> zoneSeconds;
        PerZone<int> zoneAmount;
    };

    /** Where the parameter store keeps the current values. Looked up once. */
    struct RawValues
    {
        using Value = const std::atomic<float>*;

        struct Zone
        {
            Value type, sizeN, sizeD, amount;
        };

        /** A host can set these to NaN, from which the smoothers would never recover. That reads as the default. */
        struct Continuous
        {
            float read() const noexcept
            {
                const auto current = value->load();
                return std::isnan (current) ? defaultValue : current;
            }

            Value value;
            float defaultValue;
        };

        PerZone<Zone> zones;
        Continuous gateTime, velocitySensitivity, dryWetMix;
    };

    void findRawValues();
    void releaseAllZones() noexcept;

    void spreadMonoInput (juce::AudioBuffer<float>&) const noexcept;
    float readTempo() const;
    BlockValues readBlockValues();
    void scheduleNotes (const juce::MidiBuffer&, int numSamples, float velocitySensitivity) noexcept;
    void scheduleNote (size_t zone, int position, int velocity, float velocitySensitivity) noexcept;
    void takeKeyRequests (float velocitySensitivity) noexcept;

    void render (juce::AudioBuffer<float>&, int start, int numSamples, const BlockValues&) noexcept;
    void renderZones (const BlockValues&, int start, int numSamples) noexcept;
    void triggerZone (size_t zone, const BlockValues&) noexcept;
    void releaseZone (size_t zone) noexcept;
    void followEnvelopes (int numSamples, bool isStereo) noexcept;
    void updateDisplayHistory (int numSamples) noexcept;
    void mixChannel (int channel, float* destination, int numSamples) noexcept;

    RawValues rawValues {};
    vantorell::AudioBuffers buffers;

    juce::int64 displayPeriod = 0, displayCounter = 0;

    // At most one note-on and one note-off per zone wait for their sample of the block.
    static constexpr int kNoPosition = -1;
    PerZone<int> noteOnPosition {}, noteOffPosition {};
    PerZone<float> noteOnGain {}; ///< Becomes the zone's velocityGain at the note-on's sample.
    PerZone<float> velocityGain {};

    vantorell::OnePoleSmoother wetSmoother;
    vantorell::TwoStageSmoother dryGainSmoother;
    PerZone<vantorell::TwoStageSmoother> zoneGates;

    vantorell::HistoryBuffer historyBuffer;
    vantorell::RobotizeEngine::Generator sliceCountGenerator { 0x7a6c7679 }; // Fixed, so that a render repeats.
    PerZone<vantorell::ZoneEngines> zoneEngines;
    PerZone<vantorell::EnvelopeFollower> zoneFollowers;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VantorellTemplateAudioProcessor)
};
