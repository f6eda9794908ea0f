/*
 * Builds the plug-in's parameters and supplies the curves and display texts they work with. A
 * factory function uses its unit, and for continuous parameters its mapping, as an index into a
 * table of functions, and JUCE calls the chosen ones later whenever it converts or shows a value.
 * Each map function turns a proportion from 0 to 1 into a value in the range, and its unmap
 * partner undoes that.
 */
#include "core/Vantorell_ParameterFunctions.h"

namespace vantorell
{
namespace
{

using Formatter = juce::String (*) (float, int);

// In the order of ParameterUnit.
constexpr Formatter kFormatters[] { createTextValue,          createDecibelValue,      createDegreeValue,
                                    createBipolarDegreeValue, createHzValue,           createBipolarHzValue,
                                    createMillisecondValue,   createPercentValue,      createBipolarPercentValue,
                                    createSpeedValue,         createInterpolationValue };

struct MappingPair
{
    float (*map) (float, float, float);
    float (*unmap) (float, float, float);
};

// In the order of ParameterMapping.
constexpr MappingPair kMappings[] { { vantorellLinearMapFunction, vantorellLinearUnMapFunction },
                                    { vantorellQuadraticMapFunction, vantorellQuadraticUnMapFunction },
                                    { vantorellBipolarQuadraticMapFunction, vantorellBipolarQuadraticUnMapFunction },
                                    { vantorellCubicMapFunction, vantorellCubicUnMapFunction },
                                    { vantorellBipolarCubicMapFunction, vantorellBipolarCubicUnMapFunction } };

juce::String fixed (float value, int numDecimals)
{
    return juce::String ((double) value, numDecimals);
}

juce::String signOf (float value)
{
    // Zero gets no sign, so signedFixed() turns -3.5 into "- 3.5" but 0 into "0.0".
    return value > 0.0f ? "+ " : (value < 0.0f ? "- " : "");
}

juce::String signedFixed (float value, int numDecimals)
{
    return signOf (value) + fixed (std::abs (value), numDecimals);
}

float square (float x)
{
    return x * x;
}

float cube (float x)
{
    return x * x * x;
}

float squareRoot (float x)
{
    return std::sqrt (x);
}

float cubeRoot (float x)
{
    // The argument must not be negative, as std::pow() gives NaN for a negative base with a broken
    // exponent. The callers pass a clamped proportion or an absolute value.
    return std::pow (x, 0.33333334f);
}

/** Applies a curve to the distance from 0.5, alike on both sides. */
float bendAroundMiddle (float proportion, float (*curve) (float))
{
    // The sign is taken off and put back because squaring would lose it and a root can't take it.
    // With square, 0.25 gives the offset -0.5, then 0.25, then -0.125 + 0.5 = 0.375. With
    // squareRoot, 0.375 leads back to 0.25. The limit of 1 keeps the result from 0 to 1 even if
    // the proportion lies outside.
    const auto offset = 2.0f * proportion - 1.0f;
    const auto sign = offset < 0.0f ? -1.0f : 1.0f;
    return sign * 0.5f * std::min (curve (std::abs (offset)), 1.0f) + 0.5f;
}

} // namespace

//==============================================================================
std::unique_ptr<juce::RangedAudioParameter> createContinuousParameter (int versionHint,
                                                                       const juce::String& parameterID,
                                                                       const juce::String& name,
                                                                       juce::Range<float> range,
                                                                       float defaultValue,
                                                                       ParameterUnit unit,
                                                                       ParameterMapping mapping)
{
    // The enumerator is the index, so a new mapping needs its table entry at the same place as in
    // the enum. The same goes for the units.
    const auto [map, unmap] = kMappings[(size_t) mapping];

    // JUCE expects the function from proportion to value first and its inverse second. With no
    // interval or snapping function given, values are only clamped to the range, not rounded to
    // steps.
    return std::make_unique<juce::AudioParameterFloat> (
        juce::ParameterID { parameterID, versionHint }, name,
        juce::NormalisableRange<float> { range.getStart(), range.getEnd(), map, unmap }, defaultValue,
        juce::AudioParameterFloatAttributes().withStringFromValueFunction (kFormatters[(size_t) unit]));
}

std::unique_ptr<juce::RangedAudioParameter> createIntegerParameter (int versionHint,
                                                                    const juce::String& parameterID,
                                                                    const juce::String& name,
                                                                    juce::Range<int> range,
                                                                    int defaultValue,
                                                                    ParameterUnit unit)
{
    const auto toText = [formatter = kFormatters[(size_t) unit]] (int value, int maximumLength)
    { return formatter ((float) value, maximumLength); };

    // The end of the range is itself a legal value here: a range from 0 to 5 gives six values.
    return std::make_unique<juce::AudioParameterInt> (
        juce::ParameterID { parameterID, versionHint }, name, range.getStart(), range.getEnd(), defaultValue,
        juce::AudioParameterIntAttributes().withStringFromValueFunction (toText));
}

std::unique_ptr<juce::RangedAudioParameter> createChoiceParameter (int versionHint,
                                                                   const juce::String& parameterID,
                                                                   const juce::String& name,
                                                                   const juce::StringArray& choices,
                                                                   int defaultIndex)
{
    // The parameter's value is the index, not the text, so reordering the choices changes what
    // stored values mean.
    return std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { parameterID, versionHint }, name, choices,
                                                         defaultIndex);
}

//==============================================================================
juce::String createTextValue (float value, int)
{
    return juce::String ((int) value);
}

juce::String createDecibelValue (float value, int)
{
    return signedFixed (value, 1) + " dB";
}

juce::String createDegreeValue (float value, int)
{
    return fixed (std::abs (value), 1) + " deg";
}

// From 20 upwards the point and both decimals go: 45.678 becomes "+ 45.68" and then "+ 45 deg",
// while -12.34 keeps one decimal as "- 12.3 deg".
juce::String createBipolarDegreeValue (float value, int)
{
    // Rounded to two decimals and then cut, not rounded again: 5.96 shows as 5.9.
    return signedFixed (value, 2).dropLastCharacters (std::abs (value) < 20.0f ? 1 : 3) + " deg";
}

juce::String createHzValue (float value, int)
{
    if (value >= 1000.0f)
        return fixed (value * 0.001f, 2) + " kHz";

    // 5.678 shows as "5.68 Hz" and 440 as "440.0 Hz".
    return fixed (value, value < 10.0f ? 2 : 1) + " Hz";
}

juce::String createBipolarHzValue (float value, int)
{
    return signedFixed (value, 2) + " Hz";
}

juce::String createMillisecondValue (float value, int)
{
    const auto text = fixed (value, 1);
    // The text is tested too because 9.97 is below 10 but rounds to "10.0", which should read "10
    // ms" like 10 itself. Larger values are cut after rounding to a tenth: 12.7 shows as "12 ms".
    const auto showsWholeNumber = value >= 10.0f || text == "10.0";
    return (showsWholeNumber ? text.dropLastCharacters (2) : text) + " ms";
}

juce::String createPercentValue (float value, int)
{
    return fixed (value, 1).dropLastCharacters (2) + " %";
}

juce::String createBipolarPercentValue (float value, int)
{
    return signedFixed (value, 1) + " %";
}

juce::String createSpeedValue (float value, int)
{
    if (value > 0.0f)
        return fixed (value, 2) + " fwd";

    if (value < 0.0f)
        return fixed (-value, 2) + " rev";

    return "stop";
}

juce::String createInterpolationValue (float value, int)
{
    constexpr std::pair<float, const char*> names[] { { 0.0f, "Lo-Fi" }, { 1.0f, "Vintage" }, { 2.0f, "Modern" } };

    // The comparison is exact, which suits whole numbers converted from int. A value in between,
    // such as 0.5, matches no name and gives an empty text.
    for (const auto& [number, name] : names)
        if (std::equal_to<float>() (value, number))
            return name;

    return {};
}

//==============================================================================
float vantorellLinearMapFunction (float start, float end, float normalised)
{
    return start + juce::jlimit (0.0f, 1.0f, normalised) * (end - start);
}

float vantorellLinearUnMapFunction (float start, float end, float value)
{
    // The start must lie below the end, since an empty range would divide 0 by 0. Clamping first
    // keeps the result from 0 to 1, as the roots in the other unmap functions need.
    return (juce::jlimit (start, end, value) - start) / (end - start);
}

float vantorellQuadraticMapFunction (float start, float end, float normalised)
{
    // Gives the low end more of the travel: in a range from 0 to 1000, the proportion 0.5 becomes
    // 0.25 and so 250.
    return vantorellLinearMapFunction (start, end, square (normalised));
}

float vantorellQuadraticUnMapFunction (float start, float end, float value)
{
    return squareRoot (vantorellLinearUnMapFunction (start, end, value));
}

float vantorellBipolarQuadraticMapFunction (float start, float end, float normalised)
{
    // The middle of the range stays at 0.5, and the travel is finest around it. From -100 to 100,
    // the proportion 0.75 becomes 0.625 and so 25.
    return vantorellLinearMapFunction (start, end, bendAroundMiddle (normalised, square));
}

float vantorellBipolarQuadraticUnMapFunction (float start, float end, float value)
{
    return bendAroundMiddle (vantorellLinearUnMapFunction (start, end, value), squareRoot);
}

float vantorellCubicMapFunction (float start, float end, float normalised)
{
    // Flatter at the start than the quadratic curve: 0.5 becomes 0.125, or 125 in a range from 0
    // to 1000.
    return vantorellLinearMapFunction (start, end, cube (normalised));
}

float vantorellCubicUnMapFunction (float start, float end, float value)
{
    return cubeRoot (vantorellLinearUnMapFunction (start, end, value));
}

float vantorellBipolarCubicMapFunction (float start, float end, float normalised)
{
    return vantorellLinearMapFunction (start, end, bendAroundMiddle (normalised, cube));
}

float vantorellBipolarCubicUnMapFunction (float start, float end, float value)
{
    // From -100 to 100, the value 12.5 is the proportion 0.5625. Its offset of 0.125 has the cube
    // root 0.5, which gives 0.75, and the map function turns that into 12.5 again, apart from
    // rounding.
    return bendAroundMiddle (vantorellLinearUnMapFunction (start, end, value), cubeRoot);
}

} // namespace vantorell
