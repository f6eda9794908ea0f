#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vantorell
{

/** Selects the formatter that gives a parameter's value its text. */
enum class ParameterUnit
{
    text,
    decibel,
    degree,
    bipolarDegree,
    hz,
    bipolarHz,
    millisecond,
    percent,
    bipolarPercent,
    speed,
    interpolation
};

/** Selects the curve between a continuous parameter's own value and the host's 0 to 1.
    The plain curves give the low end of the range more travel, the bipolar ones its middle.
*/
enum class ParameterMapping
{
    linear,
    quadratic,
    bipolarQuadratic,
    cubic,
    bipolarCubic
};

//==============================================================================
/** Makes a juce::AudioParameterFloat, whose value is limited to the range but never rounded to a step. */
std::unique_ptr<juce::RangedAudioParameter> createContinuousParameter (int versionHint,
                                                                       const juce::String& parameterID,
                                                                       const juce::String& name,
                                                                       juce::Range<float> range,
                                                                       float defaultValue,
                                                                       ParameterUnit unit,
                                                                       ParameterMapping mapping);

/** Makes a juce::AudioParameterInt. Both ends of the range are included. */
std::unique_ptr<juce::RangedAudioParameter> createIntegerParameter (int versionHint,
                                                                    const juce::String& parameterID,
                                                                    const juce::String& name,
                                                                    juce::Range<int> range,
                                                                    int defaultValue,
                                                                    ParameterUnit unit);

/** Makes a juce::AudioParameterChoice. */
std::unique_ptr<juce::RangedAudioParameter> createChoiceParameter (int versionHint,
                                                                   const juce::String& parameterID,
                                                                   const juce::String& name,
                                                                   const juce::StringArray& choices,
                                                                   int defaultIndex);

//==============================================================================
// Formatters: from a value in its own units to its text, which is never shortened to the maximum length.
// They allocate, so they are not for the audio thread.

juce::String createTextValue (float value, int maximumLength);           ///< "8"
juce::String createDecibelValue (float value, int maximumLength);        ///< "- 6.0 dB"
juce::String createDegreeValue (float value, int maximumLength);         ///< "45.0 deg"
juce::String createBipolarDegreeValue (float value, int maximumLength);  ///< "+ 5.2 deg", "- 90 deg"
juce::String createHzValue (float value, int maximumLength);             ///< "5.00 Hz", "440.0 Hz", "1.00 kHz"
juce::String createBipolarHzValue (float value, int maximumLength);      ///< "+ 2.50 Hz"
juce::String createMillisecondValue (float value, int maximumLength);    ///< "5.0 ms", "12 ms"
juce::String createPercentValue (float value, int maximumLength);        ///< "50 %"
juce::String createBipolarPercentValue (float value, int maximumLength); ///< "+ 12.3 %"
juce::String createSpeedValue (float value, int maximumLength);          ///< "1.00 fwd", "stop", "0.50 rev"
juce::String createInterpolationValue (float value, int maximumLength);  ///< "Lo-Fi", "Vintage", "Modern"

//==============================================================================
// Mappings: Map takes 0 to 1 into the range, and UnMap takes it back.

float vantorellLinearMapFunction (float start, float end, float normalised);
float vantorellLinearUnMapFunction (float start, float end, float value);
float vantorellQuadraticMapFunction (float start, float end, float normalised);
float vantorellQuadraticUnMapFunction (float start, float end, float value);
float vantorellBipolarQuadraticMapFunction (float start, float end, float normalised);
float vantorellBipolarQuadraticUnMapFunction (float start, float end, float value);
float vantorellCubicMapFunction (float start, float end, float normalised);
float vantorellCubicUnMapFunction (float start, float end, float value);
float vantorellBipolarCubicMapFunction (float start, float end, float normalised);
float vantorellBipolarCubicUnMapFunction (float start, float end, float value);

} // namespace vantorell
