#pragma once

#include <juce_core/juce_core.h>

// Where Windows, macOS and Linux differ, apart from the preset root in Vantorell_Constants.h.
namespace vantorell::platform
{

#if JUCE_WINDOWS || JUCE_MAC
/** Leads from where JUCE puts settings to where they belong. */
constexpr auto kSettingsFolderPrefix = "";
constexpr auto kSaveDialogAddsExtension = true;
#else
constexpr auto kSettingsFolderPrefix = ".config/";
constexpr auto kSaveDialogAddsExtension = false;
#endif

/** False for a relative path and for one written on another platform: juce::File accepts neither. */
bool isNativeAbsolutePath (const juce::String& path);

/** Joins letters and their accents, which the macOS file system stores apart. */
juce::String toPrecomposed (const juce::String& text);

/** Shows a file in the system's file browser. */
void reveal (const juce::File&);

} // namespace vantorell::platform
