#include "core/engines/ZoneEngines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <vector>

using namespace vantorell;

namespace
{

/** One zone fed with a ramp: the note's own sample is kNote and each later one is 1 more, so an output tells which
    sample was read. Hermite interpolation reproduces a ramp, so that holds between samples too.
*/
struct Zone
{
    static constexpr float kNote = 100000.0f;

    explicit Zone (ZoneType zoneType, double sampleRate = 48000.0, float staleContent = 0.0f)
        : type (zoneType),
          captureBlock ((size_t) (16 * sampleRate), -staleContent),
          historyBlock (captureBlock.size())
    {
        std::fill_n (captureBlock.begin(), captureBlock.size() / 2, staleContent);
        history.prepare (sampleRate, historyBlock.data());
        engines.prepare (sampleRate, captureBlock.data(), history, generator);

        // The note falls just after the ring's seam, so a reversed copy has to cross it.
        history.writePosition = std::max (0, history.capacity - 49000);

        for (auto input = kNote - 50000; input < kNote; ++input)
            history.write ({ input, -input });
    }

    /** Triggers, and returns the left output from the note's sample on. The right must be its mirror image. */
    std::vector<float> play (int numSamples, float seconds = 0.5f, int amount = 4, float bpm = 120.0f)
    {
        std::vector<float> left;
        auto mirrored = true;

        for (int k = 0; k < numSamples; ++k)
        {
            const auto input = kNote + (float) k;
            history.write ({ input, -input });

            if (k == 0)
                engines.trigger (type, seconds, amount, history.writePosition, bpm);

            const auto output = engines.renderSample (type, input, -input);
            mirrored = mirrored && std::equal_to<float>() (output.right, -output.left);
            left.push_back (output.left);
        }

        EXPECT_TRUE (mirrored);
        return left;
    }

    ZoneType type;
    std::vector<float> captureBlock, historyBlock;
    HistoryBuffer history;
    RobotizeEngine::Generator generator { 12345678 };
    ZoneEngines engines;
};

/** At sample `at` after the note, the output is the input of sample `source` times `gain`. */
struct Heard
{
    size_t at;
    double source, gain = 1.0;
};

void expectHeard (const std::vector<float>& output, const std::vector<Heard>& expected, double tolerance = 0.02)
{
    for (const auto& [at, source, gain] : expected)
        EXPECT_NEAR (output.at (at), (Zone::kNote + source) * gain, tolerance) << "at sample " << at;
}

} // namespace

TEST (EngineCommon, InterpolatesAParabolaExactlyAndWrapsItsNeighbours)
{
    float block[16] { 0, 1, 4, 9, 16, 99, 99, 99 };
    EngineHead head;
    head.prepare (1.0, block);

    EXPECT_EQ (head.hermiteRead (5, 3.0f).left, 9.0f);
    EXPECT_EQ (head.hermiteRead (5, 1.25f).left, 1.5625f);

    // Halfway between two samples the weights are -1, 9, 9 and -1 sixteenths.
    EXPECT_EQ (head.hermiteRead (5, 0.5f).left, (-16 + 9 * 0 + 9 * 1 - 4) / 16.0f);
    EXPECT_EQ (head.hermiteRead (5, 4.5f).left, (-9 + 9 * 16 + 9 * 0 - 1) / 16.0f);

    // Past the loop's end all four are wrapped, also where the loop fills the channel.
    EXPECT_EQ (head.hermiteRead (5, 5.5f).left, (-16 + 9 * 0 + 9 * 1 - 4) / 16.0f);
    EXPECT_EQ (head.hermiteRead (5, 6.5f).left, 2.25f);
    EXPECT_EQ (head.hermiteRead (8, 10.5f).left, 6.25f);
}

TEST (EngineCommon, EveryTypeIsSilentUntilTriggeredAndAnUnknownOneIsLoop)
{
    Zone zone ((ZoneType) 12, 48000.0, 1.0f);

    for (int type = -1; type <= 12; ++type)
        EXPECT_EQ (zone.engines.renderSample ((ZoneType) type, 1.0f, 1.0f).left, 0.0f) << type;

    expectHeard (zone.play (30000), { { 25000, 1000 } });
}

TEST (EngineCommon, NoTempoLeadsOutsideTheChannelsOrToAValueThatIsNotFinite)
{
    constexpr auto infinity = std::numeric_limits<float>::infinity();
    constexpr auto capacity = 8000;

    // At 1 kHz, the tempos from 60000 down to 8000 give slices of one to seven samples.
    for (const auto bpm : { 0.0f, -0.0f, -120.0f, 1e-38f, 1.0f, 8000.0f, 20000.0f, 60000.0f, 1e9f, 3e38f, infinity,
                            -infinity, std::nanf ("") })
        for (int type = 0; type < 12; ++type)
        {
            SCOPED_TRACE (testing::Message() << "type " << type << " at " << bpm);

            // Each channel lies between stretches of NaN, which any stray read drags into the output.
            std::vector<float> memory (5 * capacity, std::nanf (""));
            Zone zone ((ZoneType) type, 1000.0);
            auto& e = zone.engines;

            for (auto* head :
                 std::initializer_list<EngineHead*> { &e.loop, &e.repeat, &e.pingPong, &e.robotize, &e.stretch, &e.stop,
                                                      &e.reverse, &e.rewind, &e.scratch, &e.bend, &e.roll })
            {
                std::fill_n (head->captureLeft = &memory[capacity], capacity, 0.0f);
                std::fill_n (head->captureRight = &memory[3 * capacity], capacity, 0.0f);
            }

            const auto output = zone.play (5 * capacity, 60.0f / bpm, 3, bpm);
            EXPECT_TRUE (std::all_of (output.begin(), output.end(), [] (float x) { return std::isfinite (x); }));
            EXPECT_EQ (std::count_if (memory.begin(), memory.end(), [] (float x) { return std::isnan (x); }),
                       3 * capacity);
        }
}

TEST (LoopEngine, FadesTheSliceAtBothEndsAndRepeatsItUntilRetriggered)
{
    Zone zone (ZoneType::loop);
    const auto output = zone.play (72000);

    expectHeard (output, { { 0, 0, 0 }, { 1, 1, 1 / 240.0 }, { 239, 239, 239 / 240.0 }, { 240, 240 } });
    expectHeard (output, { { 23760, 23760 }, { 23761, 23761, 239 / 240.0 }, { 23999, 23999, 1 / 240.0 } });
    EXPECT_TRUE (std::equal (output.begin(), output.begin() + 48000, output.begin() + 24000));

    // 375 samples: too short for both fades, so the rise wins where they overlap.
    expectHeard (zone.play (1000, 1 / 128.0f), { { 239, 239, 239 / 240.0 }, { 375 + 240, 240, 135 / 240.0 } });
}

TEST (LoopEngine, FadesForFiveMillisecondsAtAnyRateAndHoldsEightSecondsAtMost)
{
    expectHeard (Zone (ZoneType::loop, 44100.0).play (360000, 16.0f), { { 110, 110, 0.5 }, { 352800 + 500, 500 } });
}

TEST (RepeatEngine, TakesAFreshSliceAfterAmountPasses)
{
    expectHeard (
        Zone (ZoneType::repeat).play (130000, 0.5f, 3),
        { { 500, 500 }, { 24500, 500 }, { 71999, 23999, 1 / 240.0 }, { 72001, 72001, 1 / 240.0 }, { 96500, 72500 } });
}

TEST (PingPongEngine, PlaysEachSliceForwardsThenBackwardsWithFadesOfAFixedCount)
{
    for (const auto sampleRate : { 48000.0, 96000.0 })
    {
        const auto output = Zone (ZoneType::pingPong, sampleRate).play (96000, (float) (24000 / sampleRate));

        expectHeard (output, { { 1, 1, 1 / 360.0 }, { 360, 360 }, { 23280, 23280 }, { 23640, 23640, 0.5 } });
        EXPECT_TRUE (std::equal (output.begin(), output.begin() + 24000, output.rbegin() + 48000));
        expectHeard (output, { { 48000, 0, 0 }, { 49000, 49000 }, { 94999, 49000 } });
    }

    expectHeard (Zone (ZoneType::pingPong).play (200000, 6.0f), { { 193000, 190999 } }); // Four seconds at most.
}

TEST (PingPongEngine, TheMiddleOfAnOddCycleIsSilent)
{
    Zone zone (ZoneType::pingPong, 48000.0, 77777.0f);
    const auto output = zone.play (5000, 4001.5f / 96000.0f);

    ASSERT_EQ (zone.engines.pingPong.cycleLength, 4001);
    expectHeard (output, { { 1999, 1999, 1 / 720.0 }, { 2000, 0, 0 }, { 2001, 1999, 1 / 720.0 } });
}

TEST (RobotizeEngine, FillsEachZoneLengthWithOneToAmountCopiesOfAFreshSlice)
{
    constexpr size_t length = 6000, numCycles = 200;
    const auto output = Zone (ZoneType::robotize, 96000.0).play (length * numCycles, 0.0625f, 4);
    std::map<size_t, int> timesDrawn;

    for (size_t start = 0; start < output.size(); start += length)
    {
        // Every pass opens with the one silent sample of its fade.
        const auto* cycle = &output[start];
        const auto count = (size_t) std::count (cycle, cycle + length, 0.0f);
        const auto slice = length / count;
        const auto s = (double) start;
        ++timesDrawn[count];

        expectHeard (output, { { start + 120, s + 120, 0.5 }, { start + 700, s + 700 } }, 0.2);
        expectHeard (output, { { start + slice - 60, s + (double) slice - 60, 0.25 } }, 0.2);
        EXPECT_TRUE (std::equal (cycle, cycle + length - slice, cycle + slice));
    }

    ASSERT_EQ (timesDrawn.size(), 4u);

    for (size_t count = 1; count <= 4; ++count)
        EXPECT_NEAR (timesDrawn[count], 50, 20);
}

TEST (RobotizeEngine, IsSilentWhenThereAreMoreSlicesThanSamples)
{
    const auto output = Zone (ZoneType::robotize, 48000.0, 77777.0f).play (1000, 1.5f / 48000.0f, 32);
    EXPECT_EQ (std::count (output.begin(), output.end(), 0.0f), 1000);
}

TEST (StretchEngine, CrossfadesGrainsThatCreepThroughTheSliceAndWrap)
{
    const auto output = Zone (ZoneType::stretch, 48000.0, 77777.0f).play (110000);

    // At first only head A sounds, rising over 840 samples, while head B reads what the trigger cleared.
    expectHeard (output, { { 419, 419, 0.5 }, { 839, 839 } });

    // A grain that began after sample n is alone at n + 840, and then reads 839 samples beyond n / 4.
    expectHeard (output, { { 1679, 839 / 4.0 + 839 }, { 17639, 16799 / 4.0 + 839 } });

    // Between two such moments, the grains from samples 16799 and 17639 sound half and half.
    expectHeard (output, { { 18059, (16799 / 4.0 + 1259 + 17639 / 4.0 + 419) / 2 } });

    // After four zone lengths the source has come round.
    expectHeard (output, { { 101639, 100799 / 4.0 - 24000 + 839 } });

    // The grains that cross the seam play nothing of what an older capture left beyond it.
    EXPECT_TRUE (output == Zone (ZoneType::stretch).play (110000));
}

TEST (StopEngine, SlowsToAHaltOverTheZoneLengthAndFadesInTheLastTenth)
{
    const auto output = Zone (ZoneType::stop).play (30000);

    // The read has reached k - k * k / 48000 at sample k. The tolerances allow for float32 sums.
    expectHeard (output, { { 0, 0 } });
    expectHeard (output, { { 6000, 5250 }, { 12000, 9000 }, { 21000, 11812.5 } }, 5);
    expectHeard (output, { { 22800, 11970, 0.5 } }, 300);
    EXPECT_GT (output[23980], 0.0f);
    EXPECT_EQ (std::count (output.begin() + 24020, output.end(), 0.0f), 30000 - 24020);
}

TEST (StopEngine, PassesTheInputThroughAtATempoOfZero)
{
    expectHeard (Zone (ZoneType::stop).play (400000, std::numeric_limits<float>::infinity()), { { 399999, 399999 } });
}

TEST (ReverseEngine, PlaysTheAudioBeforeTheNoteNewestFirst)
{
    const auto output = Zone (ZoneType::reverse).play (48000);

    expectHeard (output, { { 0, 0, 0 }, { 1, 0, 1 / 480.0 }, { 2, -1, 2 / 480.0 }, { 479, -478, 479 / 480.0 } });
    expectHeard (output, { { 23761, -23760, 239 / 240.0 }, { 23999, -23998, 1 / 240.0 } });
    EXPECT_TRUE (std::equal (output.begin(), output.begin() + 24000, output.begin() + 24000));

    for (size_t k = 480; k <= 23760; ++k)
        ASSERT_EQ (output[k], Zone::kNote + 1 - (float) k);
}

TEST (RewindEngine, StartsAtEightTimesSpeedAndRestsAfterOneBar)
{
    const auto output = Zone (ZoneType::rewind).play (100000);

    // With s = 1 - k / 96000 the read has travelled 153600 * (1 - s^5), around a slice of 24000.
    expectHeard (output, { { 0, 0, 0 }, { 1, -7, 8 / 480.0 } });
    expectHeard (output, { { 960, 1 - 7528.0 } }, 2);
    expectHeard (output, { { 48000, 1 - (148800.0 - 6 * 24000) } }, 200);
    expectHeard (output, { { 91200, 1 - (153600.0 - 6 * 24000), 0.5 } }, 1000);
    EXPECT_GT (output[95800], 0.0f);
    EXPECT_EQ (std::count (output.begin() + 96200, output.end(), 0.0f), 100000 - 96200);
}

TEST (RewindEngine, KeepsItsFullSpeedAtATempoOfZero)
{
    const auto output = Zone (ZoneType::rewind).play (150000, std::numeric_limits<float>::infinity(), 4, 0.0f);
    expectHeard (output, { { 1000, -7999 }, { 3 * 48000 + 1000, -7999 } });
}

TEST (RewindEngine, StaysWithinASliceThatIsShorterThanItsStep)
{
    // The slice's three samples are faded to 417 at most, and beyond them lies old content.
    const auto output = Zone (ZoneType::rewind, 48000.0, 77777.0f).play (1000, 3.5f / 48000.0f);
    EXPECT_NEAR (*std::max_element (output.begin(), output.end()), 417, 50);
}

TEST (BendEngine, ReadsTheReversedSliceAtTheSquareOfTheTime)
{
    expectHeard (Zone (ZoneType::bend).play (48000), { { 0, 0, 0 },
                                                       { 2400, 1 - 240, 0.5 },
                                                       { 12000, 1 - 6000 },
                                                       { 20000, 1 - 16666.667 },
                                                       { 24000, 0, 0 },
                                                       { 36000, 1 - 6000 } });
}

TEST (ScratchEngine, PushesForwardPullsBackPastTheStartAndReturns)
{
    // A cycle of 2^15 samples, whose phase adds up without rounding.
    const auto output = Zone (ZoneType::scratch, 32768.0, 77777.0f).play (65536, 1.0f);

    expectHeard (output, { { 0, 0, 0 }, { 81, 81, 81 / 163.0 }, { 32768 + 6000, 6000 } }, 3);

    // The farthest point is 7/24 of the slice, at phase 3/8; at phase 1/2 the read is 3/64 short of it.
    expectHeard (output, { { 12288, 9557.3 }, { 16384, 9557.3 - 1536 }, { 32768 + 12288, 9557.3 } }, 3);

    // At phase 7/8 it is 3/64 behind the start: old content at first, and the slice's end in later cycles.
    EXPECT_EQ (output[28672], 77777.0f);
    expectHeard (output, { { 32768 + 28672, 32768 - 1536 } }, 3);
}

TEST (RollEngine, RollsUpFasterAndShorterWithEachPass)
{
    const auto output = Zone (ZoneType::rollUp).play (200000, 1.0f, 4);

    expectHeard (output, { { 0, 0, 0 }, { 120, 120, 0.5 }, { 47760, 47760 }, { 47880, 47880, 0.5 } });
    expectHeard (output, { { 48000 + 1000, 1250 }, { 96000 + 1000, 1500 }, { 144000 + 1000, 1750 } });

    // The second pass runs out at 38400, holds the first sample, and is silent from 42000 on.
    expectHeard (output, { { 48000 + 38000, 47500 }, { 48000 + 40000, 0 }, { 48000 + 41880, 0, 0.5 } });
    expectHeard (output, { { 48000 + 42000, 0, 0 }, { 48000 + 47000, 0, 0 }, { 193000, 193000 } });
}

TEST (RollEngine, RollsDownSlowerAndFillsEachPass)
{
    const auto output = Zone (ZoneType::rollDown).play (200000, 1.0f, 4);

    expectHeard (output, { { 48000 + 1000, 875 }, { 96000 + 1000, 750 }, { 144000 + 1000, 625 } });
    expectHeard (output, { { 144000 + 47880, 29925, 0.5 }, { 193000, 193000 } });
}
