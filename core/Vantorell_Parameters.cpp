#include "core/Vantorell_Parameters.h"

#include "core/Vantorell_ParameterFunctions.h"
#include "core/Vantorell_ParameterIDs.h"

namespace vantorell
{

std::vector<std::unique_ptr<juce::RangedAudioParameter>> createParameters()
{
    constexpr auto versionHint = 0;

    // In the order of ZoneType.
    const juce::StringArray zoneTypeNames { "Loop",    "Repeat", "Ping-Pong", "Robotize", "Stretch", "Stop",
                                            "Reverse", "Rewind", "Scratch",   "Bend",     "Roll Up", "Roll Down" };

    std::vector<std::unique_ptr<juce::RangedAudioParameter>> result;

    const auto addInteger = [&] (const juce::String& id, juce::Range<int> range, int defaultValue)
    { result.push_back (createIntegerParameter (versionHint, id, id, range, defaultValue, ParameterUnit::text)); };

    const auto addContinuous = [&] (const juce::String& id, juce::Range<float> range, float defaultValue,
                                    ParameterUnit unit, ParameterMapping mapping)
    { result.push_back (createContinuousParameter (versionHint, id, id, range, defaultValue, unit, mapping)); };

    for (const auto& zone : kZoneParameterIDs)
    {
        result.push_back (createChoiceParameter (versionHint, zone.type, zone.type, zoneTypeNames, 0));
        addInteger (zone.sizeN, { 1, 8 }, 1);
        addInteger (zone.sizeD, { 1, 32 }, 4);
        addInteger (zone.amount, { 2, 32 }, 4);
    }

    constexpr juce::Range<float> percentage { 0.0f, 100.0f };

    addContinuous (kParameter_GateTime, { 0.1f, 50.0f }, 5.0f, ParameterUnit::millisecond, ParameterMapping::quadratic);
    addContinuous (kParameter_VelocitySensitivity, percentage, 0.0f, ParameterUnit::percent, ParameterMapping::linear);
    addContinuous (kParameter_DryWetMix, percentage, 100.0f, ParameterUnit::percent, ParameterMapping::linear);

    return result;
}

} // namespace vantorell
