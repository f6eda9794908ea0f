#pragma once

#include "core/Zones.h"

#include <juce_core/juce_core.h>

// Automation, presets and projects are keyed by these texts, which are also the parameters' display names.
namespace vantorell
{

const juce::String kParameter_Zone1Type = "Zone 01 Type";
const juce::String kParameter_Zone1SizeN = "Zone 01 Size N";
const juce::String kParameter_Zone1SizeD = "Zone 01 Size D";
const juce::String kParameter_Zone1Amount = "Zone 01 Amount";
const juce::String kParameter_Zone2Type = "Zone 02 Type";
const juce::String kParameter_Zone2SizeN = "Zone 02 Size N";
const juce::String kParameter_Zone2SizeD = "Zone 02 Size D";
const juce::String kParameter_Zone2Amount = "Zone 02 Amount";
const juce::String kParameter_Zone3Type = "Zone 03 Type";
const juce::String kParameter_Zone3SizeN = "Zone 03 Size N";
const juce::String kParameter_Zone3SizeD = "Zone 03 Size D";
const juce::String kParameter_Zone3Amount = "Zone 03 Amount";
const juce::String kParameter_Zone4Type = "Zone 04 Type";
const juce::String kParameter_Zone4SizeN = "Zone 04 Size N";
const juce::String kParameter_Zone4SizeD = "Zone 04 Size D";
const juce::String kParameter_Zone4Amount = "Zone 04 Amount";
const juce::String kParameter_Zone5Type = "Zone 05 Type";
const juce::String kParameter_Zone5SizeN = "Zone 05 Size N";
const juce::String kParameter_Zone5SizeD = "Zone 05 Size D";
const juce::String kParameter_Zone5Amount = "Zone 05 Amount";
const juce::String kParameter_Zone6Type = "Zone 06 Type";
const juce::String kParameter_Zone6SizeN = "Zone 06 Size N";
const juce::String kParameter_Zone6SizeD = "Zone 06 Size D";
const juce::String kParameter_Zone6Amount = "Zone 06 Amount";
const juce::String kParameter_Zone7Type = "Zone 07 Type";
const juce::String kParameter_Zone7SizeN = "Zone 07 Size N";
const juce::String kParameter_Zone7SizeD = "Zone 07 Size D";
const juce::String kParameter_Zone7Amount = "Zone 07 Amount";
const juce::String kParameter_Zone8Type = "Zone 08 Type";
const juce::String kParameter_Zone8SizeN = "Zone 08 Size N";
const juce::String kParameter_Zone8SizeD = "Zone 08 Size D";
const juce::String kParameter_Zone8Amount = "Zone 08 Amount";
const juce::String kParameter_Zone9Type = "Zone 09 Type";
const juce::String kParameter_Zone9SizeN = "Zone 09 Size N";
const juce::String kParameter_Zone9SizeD = "Zone 09 Size D";
const juce::String kParameter_Zone9Amount = "Zone 09 Amount";
const juce::String kParameter_Zone10Type = "Zone 10 Type";
const juce::String kParameter_Zone10SizeN = "Zone 10 Size N";
const juce::String kParameter_Zone10SizeD = "Zone 10 Size D";
const juce::String kParameter_Zone10Amount = "Zone 10 Amount";
const juce::String kParameter_Zone11Type = "Zone 11 Type";
const juce::String kParameter_Zone11SizeN = "Zone 11 Size N";
const juce::String kParameter_Zone11SizeD = "Zone 11 Size D";
const juce::String kParameter_Zone11Amount = "Zone 11 Amount";
const juce::String kParameter_Zone12Type = "Zone 12 Type";
const juce::String kParameter_Zone12SizeN = "Zone 12 Size N";
const juce::String kParameter_Zone12SizeD = "Zone 12 Size D";
const juce::String kParameter_Zone12Amount = "Zone 12 Amount";

const juce::String kParameter_GateTime = "Gate Time";
const juce::String kParameter_VelocitySensitivity = "Velocity Sensitivity";
const juce::String kParameter_DryWetMix = "Dry/Wet Mix";

struct ZoneParameterIDs
{
    juce::String type, sizeN, sizeD, amount;
};

/** The same IDs by zone index. */
const PerZone<ZoneParameterIDs> kZoneParameterIDs { {
    { kParameter_Zone1Type, kParameter_Zone1SizeN, kParameter_Zone1SizeD, kParameter_Zone1Amount },
    { kParameter_Zone2Type, kParameter_Zone2SizeN, kParameter_Zone2SizeD, kParameter_Zone2Amount },
    { kParameter_Zone3Type, kParameter_Zone3SizeN, kParameter_Zone3SizeD, kParameter_Zone3Amount },
    { kParameter_Zone4Type, kParameter_Zone4SizeN, kParameter_Zone4SizeD, kParameter_Zone4Amount },
    { kParameter_Zone5Type, kParameter_Zone5SizeN, kParameter_Zone5SizeD, kParameter_Zone5Amount },
    { kParameter_Zone6Type, kParameter_Zone6SizeN, kParameter_Zone6SizeD, kParameter_Zone6Amount },
    { kParameter_Zone7Type, kParameter_Zone7SizeN, kParameter_Zone7SizeD, kParameter_Zone7Amount },
    { kParameter_Zone8Type, kParameter_Zone8SizeN, kParameter_Zone8SizeD, kParameter_Zone8Amount },
    { kParameter_Zone9Type, kParameter_Zone9SizeN, kParameter_Zone9SizeD, kParameter_Zone9Amount },
    { kParameter_Zone10Type, kParameter_Zone10SizeN, kParameter_Zone10SizeD, kParameter_Zone10Amount },
    { kParameter_Zone11Type, kParameter_Zone11SizeN, kParameter_Zone11SizeD, kParameter_Zone11Amount },
    { kParameter_Zone12Type, kParameter_Zone12SizeN, kParameter_Zone12SizeD, kParameter_Zone12Amount },
} };

} // namespace vantorell
