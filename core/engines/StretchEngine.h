#pragma once

#include "core/engines/EngineCommon.h"

namespace vantorell
{

/** Plays the slice Amount times slower at unchanged pitch, round and round.

    Two heads play grains at normal speed, half a grain apart, so their triangular weights sum to 1. Each new grain
    starts at sourcePosition, which creeps through the slice.
*/
struct StretchEngine : CapturingEngine
{
    static constexpr float kGrainSeconds = 0.035f;

    void trigger (float zoneSeconds, int zoneAmount) noexcept
    {
        sourceStep = 1.0f / (float) zoneAmount;
        startCapture();
        length = toLength (zoneSeconds);
        windowLength = sampleRate * kGrainSeconds;
        grainPhaseA = 0.0f;
        grainPhaseB = 0.5f * windowLength;
        grainStartA = grainStartB = sourcePosition = 0.0f;

        // Head B's first grain runs ahead of the capture, and must not find an older one there.
        for (auto* channel : { captureLeft, captureRight })
            std::fill_n (channel, (int) windowLength + 1, 0.0f);
    }

    StereoSample renderSample (float inputLeft, float inputRight) noexcept
    {
        if (length == 0)
            return {};

        capture ({ inputLeft, inputRight }, length);
        const auto a = renderGrain (grainStartA, grainPhaseA);
        const auto b = renderGrain (grainStartB, grainPhaseB);
        advance (sourcePosition, sourceStep, length);
        return b + a;
    }

    int length = 0;
    float windowLength = 0.0f; ///< A grain's length in samples; at 44.1 kHz not a whole number.
    float grainPhaseA = 0.0f, grainPhaseB = 0.0f;
    float grainStartA = 0.0f, grainStartB = 0.0f;
    float sourcePosition = 0.0f;
    float sourceStep = 0.0f;

private:
    StereoSample renderGrain (float& grainStart, float& grainPhase) noexcept
    {
        const auto sample = hermiteRead (length, grainStart + grainPhase);
        grainPhase += 1.0f;

        if (grainPhase >= windowLength)
        {
            grainPhase -= windowLength;
            grainStart = sourcePosition;
        }

        const auto x = grainPhase / windowLength;
        return (x < 0.5f ? x + x : 2.0f - (x + x)) * sample;
    }
};

} // namespace vantorell
