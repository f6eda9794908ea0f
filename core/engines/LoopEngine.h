#pragma once

#include "core/engines/EngineCommon.h"

namespace vantorell
{

/** Freezes one zone length into an endless loop. The first pass is the live input, heard while it is captured. */
struct LoopEngine : FadingEngine
{
    void trigger (float zoneSeconds) noexcept
    {
        startCapture();
        readPosition = 0.0f;
        length = toLength (zoneSeconds);
    }

    StereoSample renderSample (float inputLeft, float inputRight) noexcept
    {
        if (length == 0)
            return {};

        capture ({ inputLeft, inputRight }, length, *this);
        const auto output = hermiteRead (length, readPosition);
        advance (readPosition, 1.0f, length);
        return output;
    }

    int length = 0;
    float readPosition = 0.0f;
};

} // namespace vantorell
