#pragma once

#include "core/engines/EngineCommon.h"

namespace vantorell
{

/** Stutter: plays a slice Amount times in all, the first time live, and then takes a fresh one. */
struct RepeatEngine : FadingEngine
{
    void trigger (float zoneSeconds, int zoneAmount) noexcept
    {
        length = toLength (zoneSeconds);
        repeatCount = zoneAmount;
        startCycle();
    }

    StereoSample renderSample (float inputLeft, float inputRight) noexcept
    {
        if (length == 0)
            return {};

        capture ({ inputLeft, inputRight }, length, *this);
        const auto output = hermiteRead (length, readPosition);

        if (advance (readPosition, 1.0f, length) && ++passCount >= repeatCount)
            startCycle();

        return output;
    }

    int length = 0;
    int repeatCount = 0;
    int passCount = 0;
    float readPosition = 0.0f;

private:
    void startCycle() noexcept
    {
        startCapture();
        readPosition = 0.0f;
        passCount = 0;
    }
};

} // namespace vantorell
