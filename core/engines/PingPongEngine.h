#pragma once

#include "core/engines/EngineCommon.h"

namespace vantorell
{

/** Plays a slice live, then backwards, and then takes a fresh one.

    Each sample is stored twice, at n and mirrored at cycleLength - 1 - n, so one forward read plays both ways.
    The whole cycle must fit the buffer, which limits the slice to four seconds.
*/
struct PingPongEngine : CapturingEngine
{
    /** Counted in samples, the same at every sample rate. */
    static constexpr Fades kFades { 360, 720 };

    void trigger (float zoneSeconds) noexcept
    {
        cycleLength = toLength (2.0f * zoneSeconds);
        halfLength = cycleLength / 2;
        startCycle();
    }

    StereoSample renderSample (float inputLeft, float inputRight) noexcept
    {
        if (halfLength == 0)
            return {};

        if (capturing)
            captureMirrored ({ inputLeft, inputRight });

        // The middle of an odd cycle belongs to neither half, and whatever it held before would click.
        if (cycleLength % 2 != 0 && (int) readPosition == halfLength)
            store (halfLength, {});

        const auto output = hermiteRead (cycleLength, readPosition);

        if (advance (readPosition, 1.0f, cycleLength))
            startCycle();

        return output;
    }

    int halfLength = 0;
    int cycleLength = 0;
    float readPosition = 0.0f;

private:
    void startCycle() noexcept
    {
        startCapture();
        readPosition = 0.0f;
    }

    void captureMirrored (StereoSample input) noexcept
    {
        const auto faded = kFades.captureGain (writePosition, halfLength) * input;
        store (cycleLength - 1 - writePosition, faded);
        capture (faded, halfLength);
    }
};

} // namespace vantorell
