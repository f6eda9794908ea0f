/*
 * Starts the built zelvy-host program as a child process and judges it by its exit code, its
 * printed text and the WAV files it leaves. The tests put their input files into the folder that
 * home() returns, and runHost makes that the working directory, so short file names in the
 * arguments lead there. wavOf writes the WAV layout byte by byte and samplesOf reads it back.
 * Several bad inputs are good ones changed at fixed offsets, which shift if wavOf or kMidi
 * changes.
 */
#include "tests/support/Presets.h"

#include <filesystem>

using namespace support;
using namespace std::string_literals;

namespace
{

ProgramResult runHost (juce::StringArray arguments)
{
    home().setAsCurrentWorkingDirectory();
    arguments.insert (0, ZELVY_BUILD_DIR "/zelvy-host");
    return runProgram (arguments);
}

/** A float WAV file at 48 kHz. */
std::string wavOf (const std::vector<float>& samples, short numChannels = 1)
{
    const auto numBytes = (int) (samples.size() * sizeof (float));
    juce::MemoryOutputStream out;
    out << "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    out.writeInt (36 + numBytes);
    out << "WAVEfmt ";

    // Some ints hold two 16-bit fields, the first in the low half because writeInt is
    // little-endian. For mono, 3 | 1 << 16 is float format with one channel, and 4 | 32 << 16 is 4
    // bytes a frame with 32 bits a sample.
    for (const auto field : { 16, 3 | numChannels << 16, 48000, 48000 * 4 * numChannels, 4 * numChannels | 32 << 16 })
        out.writeInt (field);

    out << "data";
    out.writeInt (numBytes);
    out.write (samples.data(), (size_t) numBytes);
    return { static_cast<const char*> (out.getData()), out.getDataSize() };
}

std::vector<float> samplesOf (const juce::String& wavName)
{
    juce::MemoryBlock content;
    home().getChildFile (wavName).loadFileAsData (content);
    // Skips the chunk's name and its 4-byte size. Everything from there to the end of the file
    // counts as samples.
    const auto start = std::string_view (content.begin(), content.getSize()).find ("data") + 8;

    std::vector<float> samples ((content.getSize() - start) / sizeof (float));
    content.copyTo (samples.data(), (int) start, samples.size() * sizeof (float));
    return samples;
}

// 96 ticks to the beat, at 240 beats per minute. Middle C from the first beat to the fourth, and there
// a note of no length, whose note-off has running status.
const auto kMidi = "MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\x1b"
                   "\0\xff\x51\3\3\xd0\x90"
                   "\x60\x90\x3c\x7f"
                   "\x82\x20\x80\x3c\0"
                   "\0\x90\x3d\x7f\0\x3d\0"
                   "\0\xff\x2f\0"s;

} // namespace

TEST (HostProgram, RendersTheInputWithTheNotesThePresetAndTheTempo)
{
    std::vector<float> click (60000);
    // At 240 beats per minute a beat is 12000 samples. The first click lies 1000 samples into the
    // looped beat, so it returns at 25000 and 37000; the second comes after the note's end at
    // 48000.
    click[13000] = click[59900] = 1.0f;
    // Byte 36 is where the data chunk begins. The one-byte chunk carries a pad byte, since RIFF
    // chunks start at even offsets.
    writeFile ("in.wav", wavOf (click).insert (36, "JUNK\0\0\0\0note\1\0\0\0x\0"s)); // An empty and an odd chunk.
    std::filesystem::create_symlink (writeFile ("target.wav", "old").getFullPathName().toStdString(),
                                     home().getChildFile ("out.wav").getFullPathName().toStdString());
    writeFile ("notes.mid", kMidi);
    writeFile ("half.tlp", presetWithMix (50));

    // The zone loops one beat, from sample 12000 to sample 48000.
    const auto result = runHost ({ "--input", "in.wav", "--midi", "notes.mid", "--output", "out.wav" });
    ASSERT_EQ (result.exitCode, 0u) << result.output;
    EXPECT_TRUE (result.output.endsWith ("Wrote " + home().getChildFile ("target.wav").getFullPathName() + "\n"));

    auto output = samplesOf ("target.wav");
    ASSERT_EQ (output.size(), click.size());
    EXPECT_NEAR (output[25000], 1.0f, 1e-4);
    EXPECT_NEAR (output[37000], 1.0f, 1e-4);
    EXPECT_NEAR (output[49000], 0.0f, 1e-4);
    EXPECT_NEAR (output[59900], 1.0f, 1e-4);

    // The notes keep their times but the loop now follows 120 beats per minute, 24000 samples a
    // beat: the click returns at 13000 + 24000 = 37000 and not at 25000. The input is silent
    // there, so half a mix gives 0.5.
    runHost (
        { "--input", "in.wav", "--midi", "notes.mid", "--output", "out.wav", "--bpm", "120", "--preset", "half.tlp" });
    output = samplesOf ("out.wav");
    EXPECT_EQ (output[25000], 0.0f);
    EXPECT_NEAR (output[37000], 0.5f, 1e-4);
}

TEST (HostProgram, DemonstratesEachTypeInTurnWithoutADisplay)
{
    installPresets();
    unsetenv ("DISPLAY");

    const auto result = runHost ({ "--output", "demo.wav" });
    ASSERT_EQ (result.exitCode, 0u) << result.output;
    EXPECT_TRUE (result.output.contains ("  2.0 s to   4.0 s  zone  1  Loop\n  6.0 s to   8.0 s  zone  2  Repeat\n"));
    EXPECT_TRUE (result.output.contains (" 46.0 s to  48.0 s  zone 12  Roll Down\n"));

    // Every zone plays over the same bar of the beat, so the bars must differ from each other, and from the plain one.
    writeFile ("dry.tlp", presetWithMix (0));
    runHost ({ "--output", "dry.wav", "--preset", "dry.tlp" });
    const auto demo = samplesOf ("demo.wav"), dry = samplesOf ("dry.wav"), silence = std::vector<float> (dry.size());
    constexpr size_t bar = 2 * 96000;
    // Starting with silence and the dry bar makes a zone fail if it is mute or changes nothing.
    std::vector<const float*> bars { &silence[bar], &dry.at (bar) };

    for (size_t zone = 0; zone < 12; ++zone)
    {
        const auto* played = &demo.at ((2 * zone + 1) * bar);

        for (const auto* other : bars)
        {
            // Summed squares of the differences, which the check below turns into an RMS value.
            // The 0.0 keeps the sum in double, where 192000 additions lose little.
            const auto energy = std::inner_product (played, played + bar, other, 0.0, std::plus<>(),
                                                    [] (float a, float b) { return (a - b) * (a - b); });
            EXPECT_GT (std::sqrt (energy / bar), 0.03) << "zone " << zone + 1;
        }

        bars.push_back (played);
    }
}

TEST (HostProgram, NamesTheCauseOfAFailureInOneLineAndLeavesTheOutputAlone)
{
    installPresets();
    setenv ("DISPLAY", ":no-such-display", 1);

    const auto wav = wavOf (std::vector<float> (3000));
    writeFile ("text", "neither audio nor notes");
    writeFile ("cut.wav", wav.substr (0, wav.size() - 1));
    // Byte 34 is the low byte of the bits per sample, which go from 32 to 0.
    writeFile ("bits.wav", std::string (wav).replace (34, 1, 1, '\0'));
    writeFile ("long.wav", std::string (wav).replace (0, 4, "RF64"));
    writeFile ("three.wav", wavOf (std::vector<float> (3000), 3));
    writeFile ("cut.mid", kMidi.substr (0, 30));
    // Bytes 26 to 28 hold the tempo, which becomes 0 microseconds a beat.
    writeFile ("still.mid", std::string (kMidi).replace (26, 3, 3, '\0'));
    writeFile ("foreign.tlp", "<Other/>");
    const auto output = writeFile ("out/old.wav", "the old render");

    const std::pair<juce::StringArray, const char*> cases[] {
        { { "--loud" }, "unknown option \"--loud\"" },
        { { "--input" }, "--input needs a value" },
        { { "--input", "none.wav" }, "none.wav does not exist" },
        { { "--input", "text" }, "text is not a WAV file" },
        { { "--input", "long.wav" }, "long.wav is an RF64 file, a kind of WAV file that is not supported" },
        { { "--input", "cut.wav" }, "cut.wav is damaged or cut short" },
        { { "--input", "three.wav" }, "three.wav has 3 channels" },
        { { "--input", "bits.wav" }, "bits.wav has a sample rate or a bit depth that is not supported" },
        { { "--midi", "text" }, "text is not a MIDI file" },
        { { "--midi", "cut.mid" }, "cut.mid is damaged or cut short" },
        { { "--midi", "still.mid" }, "still.mid has a tempo that is not a positive number" },
        { { "--preset", "text" }, "text is not a Zelvy preset" },
        { { "--preset", "foreign.tlp" }, "foreign.tlp is not a Zelvy preset" },
        { { "--bpm", "0" }, "positive number" },
        { { "--bpm", "nan" }, "positive number" },
        { { "--bpm", "90x" }, "positive number" },
        { { "--bpm", "999", "--output", "out/none/new.wav" }, "new.wav can't be written" },
        { { "--bpm", "999", "--output", "out" }, "out can't be written" },
        { { "--editor" }, "needs a display" },
    };

    for (auto [arguments, cause] : cases)
    {
        if (arguments[0] != "--editor")
        {
            // In front, so that a case's own --output comes later and wins, and so that a lone
            // --input stays last and finds no value.
            arguments.insert (0, "--output");
            arguments.insert (1, "out/old.wav");
        }

        const auto result = runHost (arguments);
        auto lines = juce::StringArray::fromLines (result.output.trim());
        lines.removeString (juce::SystemStats::getJUCEVersion()); // Debug builds of JUCE announce themselves.

        EXPECT_EQ (result.exitCode, 1u) << cause;
        EXPECT_TRUE (lines.size() == 1 && lines[0].contains (cause)) << result.output;
    }

    EXPECT_EQ (output.loadFileAsString(), "the old render");
    // One entry means that no failed run has left a temporary file beside the old render.
    EXPECT_EQ (output.getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
    EXPECT_TRUE (runHost ({ "--help" }).output.contains ("Usage: ./run.sh"));
}
