#pragma once

#include <juce_core/juce_core.h>

namespace standin
{

/** Thrown to end the program with one line that names the cause. */
struct Failure
{
    juce::String message;
};

inline Failure failureOf (const juce::File& file, const juce::String& problem)
{
    return { file.getFullPathName() + " " + problem };
}

inline void requireFile (const juce::File& file)
{
    if (! file.existsAsFile())
        throw failureOf (file, file.isDirectory() ? "is a folder" : "does not exist");
}

} // namespace standin
