#pragma once

#include "core/engines/EngineCommon.h"

namespace vantorell
{

/** A record pushed and pulled under a hand, once per zone length.

    The read goes forward through the first 29 % of the slice, comes back, overshoots the start into the slice's
    last 5 %, and returns.
*/
struct ScratchEngine : FadingEngine
{
    void trigger (float zoneSeconds) noexcept
    {
        startCapture();
        readPosition = 0.0f;
        length = toLength (zoneSeconds);
        phase = 0.0f;
        phaseStep = inverseSampleRate / zoneSeconds;
    }

    StereoSample renderSample (float inputLeft, float inputRight) noexcept
    {
        capture ({ inputLeft, inputRight }, length, *this);

        if (length < 1)
            return {};

        const auto output = hermiteRead (length, readPosition);

        if (! advance (readPosition, getSpeed(), length) && readPosition < 0.0f)
            readPosition += (float) length;

        advance (phase, phaseStep, 1);
        return output;
    }

    int length = 0;
    float readPosition = 0.0f;
    float phase = 0.0f; ///< From 0 to 1: the push in the first half, the pull in the second.
    float phaseStep = 0.0f;

private:
    float getSpeed() const noexcept
    {
        // A little under 4/3, so the read never catches up with the capture.
        constexpr auto limit = 1.333333f;

        const auto ramp = phase < 0.5f ? 8.0f * phase - 3.0f : 7.0f - 8.0f * phase;
        return -0.75f * std::clamp (ramp, -limit, limit);
    }
};

} // namespace vantorell
