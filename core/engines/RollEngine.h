#pragma once

#include "core/engines/EngineCommon.h"

namespace vantorell
{

/** Like Repeat, but each pass has another speed: rolling up towards twice normal, or down towards half.

    Every pass lasts one zone length. Rolling up, a pass runs out of slice early, holds the slice's first sample for
    a while and then falls silent. The fades are applied when a pass is played, since each one ends elsewhere.
*/
struct RollEngine : FadingEngine
{
    enum Direction : int
    {
        up = 0,
        down = 1
    };

    void trigger (float zoneSeconds, int zoneAmount, Direction newDirection) noexcept
    {
        length = toLength (zoneSeconds);
        repeatCount = zoneAmount;
        direction = newDirection;
        startCycle();
    }

    StereoSample renderSample (float inputLeft, float inputRight) noexcept
    {
        if (length < 1)
            return {};

        capture ({ inputLeft, inputRight }, length);

        const auto ofCycle = (float) passCount / (float) repeatCount;
        const auto ofPass = passPosition / (float) length;
        const auto targetSpeed = direction == up ? 2.0f : 0.5f;
        const auto ofSlice = ofPass + ofCycle * (targetSpeed * ofPass - ofPass);
        const auto segmentEnd = direction == up ? (int) ((1.0f - 0.5f * ofCycle) * (float) length) : length;

        const auto gain = std::max (captureGain ((int) passPosition, segmentEnd), 0.0f);
        const auto output = gain * hermiteRead (length, std::min (ofSlice, 1.0f) * (float) length);

        if (advance (passPosition, 1.0f, length) && ++passCount >= repeatCount)
            startCycle();

        return output;
    }

    int length = 0;
    int repeatCount = 0;
    Direction direction = up;
    int passCount = 0;
    float passPosition = 0.0f;

private:
    void startCycle() noexcept
    {
        startCapture();
        passPosition = 0.0f;
        passCount = 0;
    }
};

} // namespace vantorell
