/*
 * Reads WAV and MIDI files into memory and writes rendered audio as WAV. Both readers walk the
 * file through Bytes, which throws a Failure rather than step past the end. A WAV file is then
 * rebuilt from its two needed chunks and given to JUCE, while all MIDI tracks are merged into one
 * sequence, so that a tempo in one track times the notes of the others. The views in Bytes point
 * into the string from load(), which must outlive them.
 */
#include "host/MediaFiles.h"

#include "host/Failure.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <filesystem>
#include <map>

namespace standin
{
namespace
{

// The end is excluded, so 768000 is the highest rate that passes.
constexpr juce::Range<juce::uint32> kSampleRates { 1000, 768001 };
// Small enough for byte and sample counts to fit an int.
constexpr juce::int64 kLargestFileBytes = 1 << 30;

// JUCE's WAV reader hangs or crashes on some damaged files, so the structure is walked here. MIDI files are walked
// in the same way, so that damage is reported.

/** Takes bytes from the front of a range, and fails when they run out. */
struct Bytes
{
    // The piece that is returned can be walked on its own, and can't run into what follows it. A
    // count of 0 gives an empty piece.
    Bytes take (size_t count)
    {
        if (count > rest.size())
            throw failureOf (file, "is damaged or cut short");

        const auto taken = rest.substr (0, count);
        rest.remove_prefix (count);
        return { file, taken };
    }

    // A char may be signed; without the cast, 0xff would turn into 0xffffffff.
    juce::uint32 takeByte() { return (juce::uint8) take (1).rest[0]; }
    juce::uint32 takeLittleEndian() { return juce::ByteOrder::littleEndianInt (take (4).rest.data()); }

    // The bytes 0x01 0xe0 give 1 * 256 + 224 = 480. Four bytes are the most that fit.
    juce::uint32 takeBigEndian (int numBytes)
    {
        juce::uint32 value = 0;

        while (--numBytes >= 0)
            value = value << 8 | takeByte();

        return value;
    }

    // Each byte carries seven bits, and its top bit says that another follows: 0x81 0x48 gives 1 *
    // 128 + 72 = 200. A fourth byte that still promises more is an error.
    juce::uint32 takeVariableLength()
    {
        for (juce::uint32 value = 0, numBytes = 1; numBytes <= 4; ++numBytes)
        {
            const auto byte = takeByte();
            value = value << 7 | (byte & 0x7f);

            if (byte < 0x80)
                return value;
        }

        throw failureOf (file, "is damaged");
    }

    const juce::File& file;
    std::string_view rest;
};

/** The content of a file that begins with this tag. */
std::string load (const juce::File& file, const char* tag, const juce::String& kind)
{
    requireFile (file);

    if (file.getSize() > kLargestFileBytes)
        throw failureOf (file, "is larger than 1 GB");

    std::string content ((size_t) file.getSize(), 0);
    juce::FileInputStream stream (file);

    // A short read fails as well, so what follows can rely on the full size.
    if (! stream.openedOk() || stream.read (content.data(), (int) content.size()) != (int) content.size())
        throw failureOf (file, "can't be read");

    // Must precede the general check, which would call such a file no WAV file at all.
    if (kind == "WAV" && content.compare (0, 4, "RF64") == 0)
        throw failureOf (file, "is an RF64 file, a kind of WAV file that is not supported");

    if (content.compare (0, 4, tag) != 0)
        throw failureOf (file, "is not a " + kind + " file");

    return content;
}

/** The same WAV file with its format and its samples, and no other chunk. */
juce::MemoryBlock loadPlainWav (const juce::File& file)
{
    const auto content = load (file, "RIFF", "WAV");
    Bytes bytes { file, content };
    // The outer tag, size and form type. The size is not used; the chunks are walked by their own
    // sizes.
    bytes.take (12);
    std::map<std::string_view, std::string_view> chunks;

    // Stops once both chunks are found. If one is missing, the walk goes on until take() fails.
    for (size_t padding = 0; chunks.count ("fmt ") + chunks.count ("data") < 2;)
    {
        // The padding byte is taken when a further chunk is needed, so a file that ends right
        // after an odd-sized chunk still passes.
        bytes.take (padding);
        const auto tag = bytes.take (4).rest;
        // A repeated tag replaces the earlier chunk.
        chunks[tag] = bytes.take (bytes.takeLittleEndian()).rest;
        padding = chunks[tag].size() % 2;
    }

    Bytes format { file, chunks["fmt "] };
    // Two 16-bit fields are read as one number, and the shift keeps the second: 0x00020001 means
    // two channels.
    const auto numChannels = format.takeLittleEndian() >> 16, sampleRate = format.takeLittleEndian();
    format.take (4);
    const auto bits = format.takeLittleEndian() >> 16;

    if (numChannels < 1 || numChannels > 2)
        throw failureOf (file, "has " + juce::String (numChannels) + " channels; Zelvy takes one or two");

    if (! kSampleRates.contains (sampleRate) || bits < 8 || bits > 32 || bits % 8 != 0)
        throw failureOf (file, "has a sample rate or a bit depth that is not supported");

    // No padding is written below, so an odd last byte of the format is dropped: 17 becomes 16.
    // The data comes last and may stay odd.
    const auto formatChunk = chunks["fmt "].substr (0, chunks["fmt "].size() & ~(size_t) 1), dataChunk = chunks["data"];
    juce::MemoryOutputStream plain;
    plain << "RIFF";
    // The 20 covers "WAVE" and two chunk headers of 8 bytes. A format of 16 and data of 1000 give
    // 1036.
    plain.writeInt ((int) (20 + formatChunk.size() + dataChunk.size()));
    plain << "WAVE";

    // The format goes first, whatever the order was in the file.
    for (const auto& [tag, chunk] : { std::pair { "fmt ", formatChunk }, { "data", dataChunk } })
    {
        plain << tag;
        plain.writeInt ((int) chunk.size());
        plain.write (chunk.data(), chunk.size());
    }

    return plain.getMemoryBlock();
}

/** Adds a track's notes and tempos, timed in ticks. */
void readTrack (Bytes track, juce::MidiMessageSequence& events)
{
    constexpr juce::uint32 metaEvent = 0xff, tempoType = 0x51, endOfTrackType = 0x2f;
    juce::uint32 runningStatus = 0;

    // A track ends at its end marker, or where its chunk runs out if it has none.
    for (double ticks = 0.0; ! track.rest.empty();)
    {
        ticks += track.takeVariableLength();
        // The copy peeks without consuming. A byte below 0x80 is already data, so the last channel
        // status applies again: after 90 3c 64, the bytes 40 64 are another note-on.
        const auto status = Bytes (track).takeByte() < 0x80 ? runningStatus : track.takeByte();

        // These events carry their own length, so unknown ones can be skipped whole. They leave
        // the running status as it was.
        if (status == metaEvent || status == 0xf0 || status == 0xf7)
        {
            const auto type = status == metaEvent ? track.takeByte() : 0;
            auto data = track.take (track.takeVariableLength());

            // Microseconds per quarter note: 07 a1 20 is 500000, or 120 beats per minute.
            if (type == tempoType)
                events.addEvent (juce::MidiMessage::tempoMetaEvent ((int) data.takeBigEndian (3)), ticks);
            else if (type == endOfTrackType)
                return;
        }
        else if (status >= 0x80 && status < 0xf0)
        {
            runningStatus = status;
            // Read even for events that are dropped, to stay in step with the track. A note has
            // two data bytes, a program change one.
            const auto data =
                track.takeBigEndian (juce::MidiMessage::getMessageLengthFromFirstByte ((juce::uint8) status) - 1);

            // Below 0xa0 are note-offs and note-ons. Data of 0x3c64 splits into note 60 and
            // velocity 100.
            if (status < 0xa0)
                events.addEvent ({ (int) status, (int) (data >> 8 & 0x7f), (int) (data & 0x7f) }, ticks);
        }
        else
        {
            // Reached when data comes before any status, or by a system status such as 0xf1.
            throw failureOf (track.file, "is damaged");
        }
    }
}

/** The notes and tempos of all tracks, timed in seconds. */
juce::MidiMessageSequence loadMidiEvents (const juce::File& file)
{
    const auto content = load (file, "MThd", "MIDI");
    Bytes bytes { file, content };
    bytes.take (4);

    // Taken by its stated length, so a longer header does no harm. The format field is skipped, as
    // the tracks are merged in any case.
    auto header = bytes.take (bytes.takeBigEndian (4));
    header.take (2);
    const auto numTracks = header.takeBigEndian (2), division = header.takeBigEndian (2);

    // From 0x8000 up, the low byte holds the ticks per frame: 0xe728 has 40. Either way, zero
    // ticks can't be turned into time.
    if ((division < 0x8000 ? division : division & 0xff) == 0)
        throw failureOf (file, "is damaged");

    juce::MidiMessageSequence events;

    // Chunks of other kinds are skipped and not counted. Fewer tracks than the header promises
    // make take() fail.
    for (juce::uint32 tracksRead = 0; tracksRead < numTracks;)
    {
        const auto isTrack = bytes.take (4).rest == "MTrk";
        const auto chunk = bytes.take (bytes.takeBigEndian (4));

        if (isTrack)
        {
            readTrack (chunk, events);
            ++tracksRead;
        }
    }

    // This takes the header's field as it stands, also in its SMPTE form.
    juce::MidiFile midi;
    midi.setTicksPerQuarterNote ((int) division);
    midi.addTrack (events);
    // With 480 ticks to a quarter note at 120 beats per minute, tick 960 becomes 1.0 s.
    midi.convertTimestampTicksToSeconds();
    return *midi.getTrack (0);
}

juce::MemoryBlock encodeWav (const juce::AudioBuffer<float>& audio, double sampleRate)
{
    juce::MemoryBlock data;

    // The writer owns the stream, and completes the header when it goes.
    std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
        new juce::MemoryOutputStream (data, false), sampleRate, (unsigned) audio.getNumChannels(), 32, {}, 0));
    // At 32 bits JUCE writes floating-point samples, so peaks beyond 1 are not clipped.
    writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    writer.reset();

    return data;
}

} // namespace

Song readWav (const juce::File& file)
{
    // The true has JUCE delete the stream if it can't make a reader.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (new juce::MemoryInputStream (loadPlainWav (file)), true));

    if (reader == nullptr)
        throw failureOf (file, "is in a format that is not supported");

    if (reader->lengthInSamples <= 0)
        throw failureOf (file, "holds no audio");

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
    MidiPart part;

    // Later tempos have already shaped the times, so just the first is kept as a number. Zero is
    // refused before the division; 0.5 s gives 120.
    for (const auto* event : loadMidiEvents (file))
    {
        const auto& message = event->message;

        if (! message.isTempoMetaEvent())
            part.notes.addEvent (message);
        else if (message.getTempoSecondsPerQuarterNote() <= 0.0)
            throw failureOf (file, "has a tempo that is not a positive number");
        else if (! part.firstTempo.has_value())
            part.firstTempo = 60.0 / message.getTempoSecondsPerQuarterNote();
    }

    return part;
}

void writeWav (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate)
{
    // Putting a new file in the place of a device or a folder would destroy that.
    std::error_code ignored;
    // If the type can't be found out, the answer is false and nothing is written.
    const auto isReplaceable =
        ! file.exists() || std::filesystem::is_regular_file (file.getFullPathName().toStdString(), ignored);

    const auto data = encodeWav (audio, sampleRate);
    // Deletes its file on the way out if that has not replaced the target.
    const juce::TemporaryFile temporary (file);

    // The order matters: the target is touched in the last step, so an earlier failure leaves the
    // old file whole. Comparing sizes catches a write that was cut short.
    if (! isReplaceable || ! file.hasWriteAccess() || ! temporary.getFile().appendData (data.getData(), data.getSize())
        || temporary.getFile().getSize() != (juce::int64) data.getSize()
        || ! temporary.overwriteTargetFileWithTemporary())
        throw failureOf (file, "can't be written");
}

} // namespace standin
