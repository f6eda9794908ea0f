#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vantorell
{

/** The type of the parameter store's state tree, and so its tag in presets and host state. */
constexpr auto kStateType = "Parameters";

/** Makes the plug-in's 51 parameters, in the order in which hosts list them. */
std::vector<std::unique_ptr<juce::RangedAudioParameter>> createParameters();

} // namespace vantorell
