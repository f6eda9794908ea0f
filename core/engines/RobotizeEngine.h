#pragma once

#include "core/engines/EngineCommon.h"

#include <random>

namespace vantorell
{

/** A stepped buzz: cuts the zone length into a random number of slices, from 1 to Amount, and fills it with the
    first of them. Then it takes a fresh slice and draws again.
*/
struct RobotizeEngine : CapturingEngine
{
    /** Draws from 1 to 2^31 - 2, alike on every platform. The C library's rand() may lock, and is the host's too. */
    using Generator = std::minstd_rand;

    /** Counted in samples, the same at every sample rate. */
    static constexpr Fades kFades { 240, 240 };

    void prepare (double hostSampleRate, float* captureBlock, Generator& generatorToUse) noexcept
    {
        EngineHead::prepare (hostSampleRate, captureBlock);
        generator = &generatorToUse;
    }

    void trigger (float zoneSeconds, int zoneAmount) noexcept
    {
        length = toLength (zoneSeconds);
        amount = zoneAmount;
        startSlice();
    }

    StereoSample renderSample (float inputLeft, float inputRight) noexcept
    {
        if (length == 0)
            return {};

        // An absurd tempo can leave fewer samples than slices. That cycle is silent.
        StereoSample output;

        if (sliceLength > 0)
        {
            capture ({ inputLeft, inputRight }, sliceLength, kFades);
            output = hermiteRead (sliceLength, readPosition);
        }

        if (advance (readPosition, 1.0f, sliceLength) && ++passCount >= sliceCount)
            startSlice();

        return output;
    }

    Generator* generator = nullptr;
    int length = 0;
    int sliceLength = 0;
    int sliceCount = 0;
    int passCount = 0;
    int amount = 0;
    float readPosition = 0.0f;

private:
    void startSlice() noexcept
    {
        startCapture();
        readPosition = 0.0f;
        passCount = 0;

        // The highest draws round up to 2^31. Taking off 0.01 keeps their count at amount.
        const auto draw = (float) (*generator)();
        sliceCount = 1 + (int) (((float) amount - 0.01f) * draw * 0x1p-31f);
        sliceLength = length / sliceCount;
    }
};

} // namespace vantorell
