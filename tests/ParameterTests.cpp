/*
 * Pins down the plug-in's 51 parameters and the functions that format and map their values. The
 * first test builds the expected list in the host's order and compares it with a real Track, while
 * the other two make single parameters with createContinuousParameter and try one unit or one
 * curve at a time. The order matters here as well, because two checks pick their parameter by its
 * index.
 */
#include "core/Vantorell_ParameterFunctions.h"
#include "tests/support/Track.h"

using namespace vantorell;
using namespace support;

TEST (Parameters, AreListedInOrderWithTheirRangesAndDefaults)
{
    struct Expected
    {
        juce::String id;
        float defaultValue;
        const char *lowestText, *defaultText, *highestText;
    };

    std::vector<Expected> expected;

    // Twelve zones with four parameters each take indexes 0 to 47, and the three global ones
    // follow at 48 to 50.
    for (int zone = 1; zone <= 12; ++zone)
    {
        const auto prefix = juce::String::formatted ("Zone %02d ", zone);
        expected.push_back ({ prefix + "Type", 0, "Loop", "Loop", "Roll Down" });
        expected.push_back ({ prefix + "Size N", 1, "1", "1", "8" });
        expected.push_back ({ prefix + "Size D", 4, "1", "4", "32" });
        expected.push_back ({ prefix + "Amount", 4, "2", "4", "32" });
    }

    expected.push_back ({ "Gate Time", 5, "0.1 ms", "5.0 ms", "50 ms" });
    expected.push_back ({ "Velocity Sensitivity", 0, "0 %", "0 %", "100 %" });
    expected.push_back ({ "Dry/Wet Mix", 100, "0 %", "100 %", "100 %" });

    Track track;
    ASSERT_EQ (track.plugin.getParameters().size(), 51);

    for (size_t i = 0; i < expected.size(); ++i)
    {
        const auto& [id, defaultValue, lowestText, defaultText, highestText] = expected[i];
        SCOPED_TRACE (id);

        auto& parameter = dynamic_cast<juce::RangedAudioParameter&> (*track.plugin.getParameters()[(int) i]);
        EXPECT_EQ (parameter.paramID, id);
        EXPECT_EQ (parameter.getName (100), id);
        // The length of 2 does not shorten the text: "Loop" must come back whole.
        EXPECT_EQ (parameter.getText (0.0f, 2), lowestText);
        EXPECT_EQ (parameter.getCurrentValueAsText(), defaultText);
        EXPECT_EQ (parameter.getText (1.0f, 2), highestText);
        EXPECT_TRUE (parameter.isAutomatable());

        // The audio thread truncates the whole-numbered ones, so 3.9999998 would not do for 4.
        EXPECT_NEAR (track.get (id), defaultValue, i < 48 ? 0.0 : 1e-5);
    }

    EXPECT_EQ (track.plugin.getParameters()[0]->getAllValueStrings().joinIntoString (","),
               "Loop,Repeat,Ping-Pong,Robotize,Stretch,Stop,Reverse,Rewind,Scratch,Bend,Roll Up,Roll Down");
    // Index 48 is the gate time. Half way up its quadratic curve lies 0.1 + 49.9 * 0.25 = 12.575,
    // which shows as 12.
    EXPECT_EQ (track.plugin.getParameters()[48]->getText (0.5f, 100), "12 ms");
}

TEST (Parameters, EachUnitFormatsItsValues)
{
    using Unit = ParameterUnit;

    // In milliseconds 12.94 shows as 12 but 12.96 as 13, as if rounded to a tenth before the tenth
    // is dropped, and 99.94 and 99.96 percent go the same way. In hertz the unrounded value
    // chooses the layout, so 9.996 keeps two decimals and becomes 10.00, while 10 shows as 10.0.
    const std::pair<Unit, std::vector<std::pair<float, const char*>>> cases[] {
        { Unit::text, { { 8, "8" }, { 3.9f, "3" }, { -2.7f, "-2" } } },
        { Unit::decibel, { { 3, "+ 3.0 dB" }, { 0, "0.0 dB" }, { -6, "- 6.0 dB" } } },
        { Unit::degree, { { 45, "45.0 deg" }, { -45, "45.0 deg" } } },
        { Unit::bipolarDegree, { { 5.25f, "+ 5.2 deg" }, { 5.96f, "+ 5.9 deg" }, { 19.999f, "+ 20.0 deg" } } },
        { Unit::bipolarDegree, { { 20, "+ 20 deg" }, { 25.5f, "+ 25 deg" }, { -90, "- 90 deg" } } },
        { Unit::bipolarDegree, { { 0, "0.0 deg" }, { -0.001f, "- 0.0 deg" } } },
        { Unit::hz, { { 5, "5.00 Hz" }, { 9.996f, "10.00 Hz" }, { 10, "10.0 Hz" }, { 440, "440.0 Hz" } } },
        { Unit::hz, { { 999.96f, "1000.0 Hz" }, { 1000, "1.00 kHz" }, { 12345, "12.35 kHz" }, { -5, "-5.00 Hz" } } },
        { Unit::bipolarHz, { { 2.5f, "+ 2.50 Hz" }, { 0, "0.00 Hz" }, { 1500, "+ 1500.00 Hz" } } },
        { Unit::millisecond, { { 0.1f, "0.1 ms" }, { 5, "5.0 ms" }, { 9.94f, "9.9 ms" }, { 9.96f, "10 ms" } } },
        { Unit::millisecond, { { 10, "10 ms" }, { 12.94f, "12 ms" }, { 12.96f, "13 ms" }, { 50, "50 ms" } } },
        { Unit::percent, { { 0, "0 %" }, { 50.5f, "50 %" }, { 99.94f, "99 %" }, { 99.96f, "100 %" } } },
        { Unit::bipolarPercent, { { 12.34f, "+ 12.3 %" }, { 0, "0.0 %" }, { -50, "- 50.0 %" } } },
        { Unit::speed, { { 1, "1.00 fwd" }, { 0, "stop" }, { -0.5f, "0.50 rev" } } },
        { Unit::interpolation, { { 0, "Lo-Fi" }, { 1, "Vintage" }, { 2, "Modern" }, { 1.5f, "" }, { 3, "" } } },
    };

    for (const auto& [unit, examples] : cases)
        for (const auto& [value, text] : examples)
        {
            // The range starts at the value, which so reaches the formatter without any rounding.
            const auto parameter = createContinuousParameter (0, "id", "name", { value, value + 1 }, value, unit,
                                                              ParameterMapping::linear);
            EXPECT_EQ (parameter->getText (0.0f, 1), text) << value;
        }
}

TEST (Parameters, EachMappingFollowsItsCurveBothWaysAndStaysInRange)
{
    using Mapping = ParameterMapping;

    // Quadratic and cubic raise the position to a power before scaling it, so 80 * 0.5^3 = 10. The
    // bipolar ones measure from the centre and keep the sign: 0.25 is half way down, which gives
    // -8 * 0.5^2 = -2, or -8 * 0.5^3 = -1.
    const std::tuple<Mapping, juce::Range<float>, float, float> cases[] {
        { Mapping::linear, { 0, 100 }, 0.5f, 50 },
        { Mapping::quadratic, { 0.1f, 50 }, 0.5f, 12.575f },
        { Mapping::quadratic, { 0.1f, 50 }, 0.31336f, 5 },
        { Mapping::quadratic, { 0.1f, 50 }, 0.44542f, 10 },
        { Mapping::cubic, { 0, 80 }, 0.5f, 10 },
        { Mapping::bipolarQuadratic, { -8, 8 }, 0.5f, 0 },
        { Mapping::bipolarQuadratic, { -8, 8 }, 0.25f, -2 },
        { Mapping::bipolarQuadratic, { -8, 8 }, 0.75f, 2 },
        { Mapping::bipolarCubic, { -8, 8 }, 0.5f, 0 },
        { Mapping::bipolarCubic, { -8, 8 }, 0.25f, -1 },
        { Mapping::bipolarCubic, { -8, 8 }, 0.75f, 1 },
    };

    for (const auto& [mapping, range, normalised, value] : cases)
    {
        SCOPED_TRACE (testing::Message() << "mapping " << (int) mapping << " at " << normalised);
        const auto parameter = createContinuousParameter (0, "id", "name", range, value, ParameterUnit::text, mapping);
        const auto& curve = parameter->getNormalisableRange();

        // The positions in the table have five digits at most, and the steep part of a curve
        // magnifies their rounding, hence the wider tolerance for the value.
        EXPECT_NEAR (curve.convertFrom0to1 (normalised), value, 2e-4);
        EXPECT_NEAR (curve.convertTo0to1 (value), normalised, 1e-5);
        EXPECT_FLOAT_EQ (curve.convertFrom0to1 (0.0f), range.getStart());
        EXPECT_FLOAT_EQ (curve.convertFrom0to1 (1.0f), range.getEnd());
        // Values beyond the range must land on its ends. Below its start a quadratic curve has no
        // real inverse, so an unlimited value would give no number.
        EXPECT_EQ (curve.convertTo0to1 (range.getStart() - 5), 0.0f);
        EXPECT_EQ (curve.convertTo0to1 (range.getEnd() + 50), 1.0f);
    }
}
