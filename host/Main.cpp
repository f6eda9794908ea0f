/*
 * Runs the plug-in from the command line, either in a window with live sound or as a render to a
 * WAV file. main() parses the arguments, and run() loads or generates a song, picks a plug-in
 * variant with its channel count, loads a preset where one is due, and then plays or renders.
 * Problems travel as exceptions to main(), which prints one line and returns 1.
 */
#include "core/PluginProcessor.h"
#include "core/Vantorell_Constants.h"
#include "core/Vantorell_ParameterIDs.h"
#include "host/Demo.h"
#include "host/DisplayConnection.h"
#include "host/EditorWindow.h"
#include "host/Failure.h"
#include "host/LiveOutput.h"
#include "host/MediaFiles.h"
#include "host/Options.h"
#include "host/SongPlayer.h"

#include <filesystem>
#include <iostream>

using namespace standin;

namespace
{

constexpr double kLongestGeneratedSeconds = 3600.0;

// A preset, a tempo or an output file does not stop a run from being a demonstration.
bool isDemonstration (const Options& options)
{
    return ! options.editor && ! options.input.has_value() && ! options.midi.has_value();
}

Song loadSong (const Options& options)
{
    const auto part = options.midi.has_value() ? readMidi (*options.midi) : MidiPart();
    // A tempo given as an option beats the one in the MIDI file. With a WAV file and neither of
    // these, the song has none.
    const auto bpm = options.bpm.has_value() ? options.bpm : part.firstTempo;

    auto song = options.input.has_value() ? readWav (*options.input) : generateBeat (bpm);
    song.bpm = bpm;

    // The generated beat is repeated for as long as there are notes.
    if (! options.input.has_value())
    {
        // Written as a negation so that an end time that is not a number fails too. Without a MIDI
        // file the end time is 0, so options.midi is never read here when empty.
        if (! (part.notes.getEndTime() <= kLongestGeneratedSeconds))
            throw failureOf (*options.midi, "lasts more than an hour");

        // Notes up to 10 s over a beat of 192000 samples give 1 + 480000 / 192000 = 3 rounds, or
        // 12 s. The limit of an hour keeps the product within an int.
        song.length *= 1 + (int) (part.notes.getEndTime() * song.sampleRate) / song.length;
    }

    for (const auto* event : part.notes)
    {
        // A note-off beyond the end still counts, or its zone would stay held when the song loops.
        const auto position = std::round (event->message.getTimeStamp() * song.sampleRate);

        // In a song of 192000 samples, a note-on at 192000 is dropped, while a note-off there
        // moves to 191999.
        if (position >= 0.0 && (position < song.length || event->message.isNoteOff()))
            song.notes.addEvent (event->message, (int) std::min (position, song.length - 1.0));
    }

    return song;
}

Variant chooseVariant (const Song& song)
{
    const auto numChannels = song.audio.getNumChannels();

    // The first variant with the song's channel count on both sides wins.
    for (const auto& variant : registerPlugin().variants)
        if (variant.input.size() == numChannels && variant.output.size() == numChannels)
            return variant;

    throw Failure { "the plug-in does not take " + juce::String (numChannels) + " channels" };
}

void loadPreset (VantorellTemplateAudioProcessor& processor, const juce::File& file)
{
    // Checked first, so that a missing file is not reported as a wrong kind of file.
    requireFile (file);

    if (! vantorell::PresetManager::isPreset (file))
        throw failureOf (file, "is not a Zelvy preset");

    processor.presetManager.loadPreset (file);
}

void render (const Song& song, PluginInstance& plugin, const juce::File& output)
{
    juce::AudioBuffer<float> result (song.audio.getNumChannels(), song.length);
    // The whole song is asked for as a single block.
    SongPlayer (song, plugin).getNextAudioBlock (juce::AudioSourceChannelInfo (result));
    writeWav (output, result, song.sampleRate);
}

void playWithEditor (const Song& song, PluginInstance& plugin)
{
    const DisplayConnection display;

    if (! display.isOpen())
        throw Failure { "--editor needs a display, and none can be opened" };

    // Locals are destroyed in reverse: the window goes first, then the output stops pulling audio,
    // and then the player it pulls from can go.
    SongPlayer player (song, plugin);
    const LiveOutput output (player, song.sampleRate);

    EditorWindow window (plugin.getProcessor());
    // This just ends the loop below. The window is still inside its own callback here and must not
    // be destroyed yet.
    window.onClose = [] { juce::MessageManager::getInstance()->stopDispatchLoop(); };

    std::cout << (output.isAudible() ? "Playing." : "Playing silently: there is no sound device.")
              << " Hold the keys with the mouse; close the window to stop." << std::endl;

    juce::MessageManager::getInstance()->runDispatchLoop();
}

void run (const Options& options)
{
    // Declared first so that it outlives everything here that uses JUCE.
    const juce::ScopedJuceInitialiser_GUI juceLibrary;

    auto song = loadSong (options);
    PluginInstance plugin (chooseVariant (song));
    auto& processor = dynamic_cast<VantorellTemplateAudioProcessor&> (plugin.getProcessor());

    // A plain render without a preset keeps the state the plug-in starts with.
    if (options.preset.has_value() || options.editor || isDemonstration (options))
        loadPreset (processor, options.preset.value_or (vantorell::kProductPresetPath + "/Factory/All Twelve.tlp"));

    if (options.editor)
        return playWithEditor (song, plugin);

    // This adds the notes to the song, so it must come before the render.
    const auto cues = isDemonstration (options) ? playEachZone (song) : std::vector<Cue>();
    const auto program = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    // The default file lies beside the program, not in the current folder.
    const auto output = options.output.value_or (program.getSiblingFile (cues.empty() ? "render.wav" : "demo.wav"));
    render (song, plugin, output);

    // Zones count from 0 in the code and from 1 in the printed list.
    for (const auto& cue : cues)
        std::cout << juce::String::formatted ("%5.1f s to %5.1f s  zone %2d  ", cue.start, cue.end, cue.zone + 1)
                  << processor.parameters.getParameter (vantorell::kZoneParameterIDs[(size_t) cue.zone].type)
                         ->getCurrentValueAsText()
                  << "\n";

    std::cout << "Wrote " << output.getFullPathName() << "\n";
}

} // namespace

int main (int argc, char** argv)
{
    try
    {
        juce::StringArray arguments;

        for (int i = 1; i < argc; ++i)
        {
            // fromUTF8() expects valid input, so the check has to come before it.
            if (! juce::CharPointer_UTF8::isValidString (argv[i], (int) std::strlen (argv[i])))
                throw Failure { "argument " + juce::String (i) + " is not valid UTF-8" };

            arguments.add (juce::String::fromUTF8 (argv[i]));
        }

        if (const auto options = Options::parse (arguments); options.help)
            std::cout << Options::kHelpText;
        else
            run (options);

        return 0;
    }
    catch (const Failure& failure)
    {
        std::cerr << "zelvy: " << failure.message << "\n";
    }
    catch (const std::bad_alloc&)
    {
        std::cerr << "zelvy: there is not enough memory\n";
    }
    catch (const std::filesystem::filesystem_error& error)
    {
        std::cerr << "zelvy: " << error.path1().string() << ": " << error.code().message() << "\n";
    }

    return 1;
}
