#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace standin
{

/** What the command line asks for. */
struct Options
{
    /** Throws a Failure for an unknown option, a missing value or a tempo that is no positive number. */
    static Options parse (const juce::StringArray& arguments);

    static const char* const kHelpText;

    std::optional<juce::File> input, midi, preset, output;
    std::optional<double> bpm;
    bool editor = false, help = false;
};

} // namespace standin
