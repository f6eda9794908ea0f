/*
 * Turns the command line into an Options value in one pass from left to right. Options::parse()
 * matches each argument by name, and a lambda that shares the loop's index takes the next argument
 * as its value. Paths and the tempo go through two helpers that return a checked value or throw a
 * Failure, so the caller gets a complete result or an exception.
 */
#include "host/Options.h"

#include "host/Failure.h"

#include <filesystem>

namespace standin
{
namespace
{

double parseTempo (const juce::String& text)
{
    char* end = nullptr;
    const auto bpm = std::strtod (text.toRawUTF8(), &end);

    // The end check refuses "120x", where strtod() stops at the x. Empty text yields 0, while
    // "inf" and "nan" do parse, so the other two tests catch those.
    if (*end != 0 || ! std::isfinite (bpm) || bpm <= 0.0)
        throw Failure { "the tempo must be a positive number, not \"" + text + "\"" };

    return bpm;
}

/** Follows links, so that a new output replaces a link's target and not the link. */
juce::File parseFile (const juce::String& text)
{
    if (text.endsWithChar ('/'))
        throw Failure { text + " names a folder, not a file" };

    // Resolves just the part of the path that exists, so an output file need not be there yet.
    const auto path = std::filesystem::weakly_canonical (std::filesystem::absolute (text.toStdString()));
    return juce::String::fromUTF8 (path.c_str());
}

} // namespace

const char* const Options::kHelpText = R"(Usage: ./run.sh [options]

Plays audio through Zelvy. With no options, renders a demonstration of the twelve zone types.

  --input FILE.wav    mono or stereo audio to process (else a generated beat)
  --midi FILE.mid     notes that play the zones, at the file's own timing
  --preset FILE.tlp   the preset to start from
  --bpm N             the song's tempo (else the MIDI file's first tempo, else none: Zelvy then assumes 120)
  --output FILE.wav   where the result goes (else demo.wav or render.wav in the build folder)
  --editor            open the editor and loop the audio in real time, instead of rendering
  --help              show this text
)";

Options Options::parse (const juce::StringArray& arguments)
{
    Options options;

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto name = arguments[i];

        const auto takeValue = [&]
        {
            // Past the last argument StringArray gives an empty string, so a missing value and an
            // empty one fail alike. As i moves on here, the loop skips the value.
            if (arguments[++i].isEmpty())
                throw Failure { name + " needs a value" };

            return arguments[i];
        };

        if (name == "--input")
            options.input = parseFile (takeValue());
        else if (name == "--midi")
            options.midi = parseFile (takeValue());
        else if (name == "--preset")
            options.preset = parseFile (takeValue());
        else if (name == "--output")
            options.output = parseFile (takeValue());
        else if (name == "--bpm")
            options.bpm = parseTempo (takeValue());
        else if (name == "--editor")
            options.editor = true;
        else if (name == "--help")
            options.help = true;
        else
            throw Failure { "unknown option \"" + name + "\" (see --help)" };
    }

    // Tested after the loop, so that the order of the two options does not matter.
    if (options.editor && options.output.has_value())
        throw Failure { "--editor plays in real time and writes no --output" };

    return options;
}

} // namespace standin
