#include "host/MediaFiles.h"

#include "host/Failure.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <filesystem>

namespace standin
{
namespace
{

constexpr double kHighestSampleRate = 768000.0;
constexpr juce::int64 kLargestWavBytes = 1 << 30;
constexpr int kSmallestWavHeaderBytes = 44;

juce::MemoryBlock encodeWav (const juce::AudioBuffer<float>& audio, double sampleRate)
{
    juce::MemoryBlock data;

    // The writer owns the stream, and completes the header when it goes.
    std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
        new juce::MemoryOutputStream (data, false), sampleRate, (unsigned) audio.getNumChannels(), 32, {}, 0));
    writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    writer.reset();

    return data;
}

} // namespace

Song readWav (const juce::File& file)
{
    requireFile (file);

    if (file.getSize() > kLargestWavBytes)
        throw failureOf (file, "is larger than 1 GB");

    auto stream = file.createInputStream();

    if (stream == nullptr)
        throw failureOf (file, "can't be read");

    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (stream.release(), true));

    if (reader == nullptr || reader->bitsPerSample % 8 != 0 || reader->sampleRate > kHighestSampleRate)
        throw failureOf (file, "is not a WAV file in a supported format");

    if (reader->numChannels > 2)
        throw failureOf (file, "has " + juce::String (reader->numChannels) + " channels; Zelvy takes one or two");

    if (reader->lengthInSamples <= 0)
        throw failureOf (file, "holds no audio");

    if (reader->lengthInSamples
        > (file.getSize() - kSmallestWavHeaderBytes) / (reader->numChannels * reader->bitsPerSample / 8))
        throw failureOf (file, "is shorter than its header says");

    Song song;
    song.sampleRate = reader->sampleRate;
    song.length = (int) reader->lengthInSamples;
    song.audio.setSize ((int) reader->numChannels, song.length);

    if (! reader->read (song.audio.getArrayOfWritePointers(), song.audio.getNumChannels(), 0, song.length))
        throw failureOf (file, "can't be read");

    return song;
}

MidiPart readMidi (const juce::File& file)
{
    requireFile (file);

    juce::FileInputStream stream (file);
    juce::MidiFile midi;

    if (! stream.openedOk() || ! midi.readFrom (stream, false) || midi.getTimeFormat() == 0)
        throw failureOf (file, "is not a MIDI file that can be read");

    midi.convertTimestampTicksToSeconds();

    MidiPart part;
    juce::MidiMessageSequence tempos;
    midi.findAllTempoEvents (tempos);

    if (tempos.getNumEvents() > 0)
    {
        const auto secondsPerBeat = tempos.getEventPointer (0)->message.getTempoSecondsPerQuarterNote();

        if (secondsPerBeat <= 0.0)
            throw failureOf (file, "has a tempo that is not a positive number");

        part.firstTempo = 60.0 / secondsPerBeat;
    }

    for (int track = 0; track < midi.getNumTracks(); ++track)
        for (const auto* event : *midi.getTrack (track))
            if (event->message.isNoteOnOrOff())
                part.notes.addEvent (event->message);

    return part;
}

void writeWav (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate)
{
    // Putting a new file in the place of a device or a folder would destroy that.
    std::error_code ignored;
    const auto isReplaceable =
        ! file.exists() || std::filesystem::is_regular_file (file.getFullPathName().toStdString(), ignored);

    const auto data = encodeWav (audio, sampleRate);
    const juce::TemporaryFile temporary (file);

    if (! isReplaceable || ! file.hasWriteAccess() || ! temporary.getFile().appendData (data.getData(), data.getSize())
        || temporary.getFile().getSize() != (juce::int64) data.getSize()
        || ! temporary.overwriteTargetFileWithTemporary())
        throw failureOf (file, "can't be written");
}

} // namespace standin
