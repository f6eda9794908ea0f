#pragma once

#include "host/Song.h"

namespace standin
{

// Each of these throws a Failure that names the file and what is wrong with it.

/** A song of a mono or stereo WAV file's audio, without notes. */
Song readWav (const juce::File&);

struct MidiPart
{
    juce::MidiMessageSequence notes; ///< Of all tracks, timed in seconds.
    std::optional<double> firstTempo;
};

MidiPart readMidi (const juce::File&);

/** Writes 32-bit float samples, so that overlapping zones can't clip. The file is replaced whole or not at all. */
void writeWav (const juce::File&, const juce::AudioBuffer<float>&, double sampleRate);

} // namespace standin
