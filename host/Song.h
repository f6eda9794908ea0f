#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <optional>

namespace standin
{

/** What is played through the plug-in. */
struct Song
{
    juce::AudioBuffer<float> audio; ///< Repeated until the song's length is reached.
    double sampleRate = 0.0;
    int length = 0;
    juce::MidiBuffer notes;
    std::optional<double> bpm;
};

} // namespace standin
