#pragma once

#include <juce_core/juce_core.h>

// The product's identity and preset paths. The names and the version are stated once, in the CMake project.
namespace vantorell
{

const juce::String kManufacturer = JucePlugin_Manufacturer;
const juce::String kProductName = JucePlugin_Name;
const juce::String kProductVersion = JucePlugin_VersionString;

/** A wildcard pattern, not a bare extension. */
const juce::String kPresetExtension = "*.tlp";

/** The folder that holds "Factory" and "User". cmake/Install.cmake.in names the same places. */
#if JUCE_WINDOWS
const juce::String kProductPresetPath =
    "C:/Program Files/Common Files/" + kManufacturer + "/" + kProductName + "/Presets";
#elif JUCE_MAC
const juce::String kProductPresetPath = "/Library/Audio/Presets/" + kManufacturer + "/" + kProductName;
#else
const juce::String kProductPresetPath = "~/.local/share/" + kManufacturer + "/" + kProductName + "/Presets";
#endif

const juce::String kDefaultPresetPath = kProductPresetPath + "/Factory/Default.tlp";

} // namespace vantorell
