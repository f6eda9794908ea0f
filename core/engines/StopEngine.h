#pragma once

#include "core/engines/EngineCommon.h"

namespace vantorell
{

/** Tape stop: keeps recording into a ring while the read head slows from normal speed to a halt. */
struct StopEngine : EngineHead
{
    void trigger (float zoneSeconds) noexcept
    {
        writePosition = 0;
        readPosition = 0.0f;
        active = true;
        speed = 1.0f;

        // A negative tempo would speed the tape up for ever. It stops at once, like a zone of no length.
        speedStep = zoneSeconds > 0.0f ? inverseSampleRate / zoneSeconds : 1.0f;
    }

    StereoSample renderSample (float inputLeft, float inputRight) noexcept
    {
        if (! active)
            return {};

        store (writePosition, { inputLeft, inputRight });
        const auto sample = hermiteRead (capacity, readPosition);
        advance (readPosition, speed, capacity);

        if (++writePosition >= capacity)
            writePosition = 0;

        const auto gain = slowDown (speed, speedStep);
        active = speed > 0.0f;
        return gain * sample;
    }

    int writePosition = 0;
    float readPosition = 0.0f;
    bool active = false;
    float speed = 1.0f;
    float speedStep = 0.0f;
};

} // namespace vantorell
