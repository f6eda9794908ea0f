#pragma once

#include "core/PluginProcessor.h"
#include "core/Vantorell_ParameterIDs.h"
#include "host/PluginInstance.h"
#include "tests/support/Basics.h"

namespace support
{

inline const standin::Variant kMono { juce::AudioChannelSet::mono(), juce::AudioChannelSet::mono() };
inline const standin::Variant kMonoToStereo { juce::AudioChannelSet::mono(), juce::AudioChannelSet::stereo() };
inline const standin::Variant kStereo { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo() };

struct Note
{
    int position, number, velocity; // A velocity of 0 makes a note-off.
};

inline juce::MidiBuffer midiOf (const std::vector<Note>& notes)
{
    juce::MidiBuffer midi;

    for (const auto& note : notes)
        midi.addEvent (juce::MidiMessage (note.velocity > 0 ? 0x90 : 0x80, note.number, note.velocity), note.position);

    return midi;
}

/** Stereo audio whose right channel is the left one times -0.5. */
template <typename Function>
juce::AudioBuffer<float> audioOf (int numSamples, Function leftSample)
{
    juce::AudioBuffer<float> audio (2, numSamples);

    for (int i = 0; i < numSamples; ++i)
    {
        audio.setSample (0, i, leftSample (i));
        audio.setSample (1, i, -0.5f * audio.getSample (0, i));
    }

    return audio;
}

inline juce::AudioBuffer<float> constant (int numSamples, float value = 1.0f)
{
    return audioOf (numSamples, [value] (int) { return value; });
}

inline juce::AudioBuffer<float> noise (int numSamples)
{
    juce::Random random (1);
    return audioOf (numSamples, [&] (int) { return random.nextFloat() - 0.5f; });
}

inline testing::AssertionResult same (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    for (int channel = 0; channel < a.getNumChannels(); ++channel)
        for (int i = 0; i < a.getNumSamples(); ++i)
            if (std::not_equal_to<float>() (a.getSample (channel, i), b.getSample (channel, i)))
                return testing::AssertionFailure() << "channel " << channel << " differs at sample " << i;

    return testing::AssertionSuccess();
}

/** The plug-in in the stand-in host, not yet prepared. */
struct Track
{
    explicit Track (const standin::Variant& variant = kStereo) : host (variant) {}

    /** Prepares, and skips the first moments in which the dry gain and the wet amount rise from 0. */
    void start (double sampleRate = 48000.0)
    {
        host.prepare (sampleRate);
        plugin.reset();
    }

    /** Plays audio and notes through the plug-in, block by block. */
    juce::AudioBuffer<float>
    play (juce::AudioBuffer<float> audio, const std::vector<Note>& notes = {}, int blockSize = 1024)
    {
        const auto midi = midiOf (notes);
        audio.setSize (plugin.getTotalNumOutputChannels(), audio.getNumSamples(), true);

        for (int start = 0; start < audio.getNumSamples(); start += blockSize)
        {
            const auto length = std::min (blockSize, audio.getNumSamples() - start);
            juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, length);
            juce::MidiBuffer blockMidi;
            blockMidi.addEvents (midi, start, length, -start);
            host.process (block, blockMidi);
        }

        return audio;
    }

    /** Sets a parameter in its own units, as automation would. */
    void set (const juce::String& id, float value)
    {
        auto* parameter = plugin.parameters.getParameter (id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }

    /** Gives zone k the k-th type. */
    void useAllTypes()
    {
        for (size_t zone = 0; zone < 12; ++zone)
            set (vantorell::kZoneParameterIDs[zone].type, (float) zone);
    }

    /** Reads a parameter in its own units, as the audio thread does. */
    float get (const juce::String& id) const { return *plugin.parameters.getRawParameterValue (id); }

    juce::ScopedJuceInitialiser_GUI juceLibrary;
    standin::PluginInstance host;
    VantorellTemplateAudioProcessor& plugin = dynamic_cast<VantorellTemplateAudioProcessor&> (host.getProcessor());
};

} // namespace support
