#pragma once

#include "core/engines/ReversingEngine.h"

namespace vantorell
{

/** A tape spun back by hand: races round the reversed slice at eight times normal speed, and comes to rest after
    one bar of four beats, whatever the zone length.
*/
struct RewindEngine : ReversingEngine
{
    static constexpr float kTopSpeed = 8.0f;

    void trigger (float zoneSeconds, int historyWritePosition, float currentBpm) noexcept
    {
        ReversingEngine::trigger (zoneSeconds, historyWritePosition);
        speedStep = (currentBpm / kWholeNoteSecondsAtOneBpm) * inverseSampleRate;
        speed = 1.0f;
    }

    StereoSample renderSample (float, float) noexcept
    {
        continueCopy();

        if (length < 1)
            return {};

        const auto sample = hermiteRead (length, readPosition);
        const auto speedSquared = speed * speed;
        readPosition += kTopSpeed * (speedSquared * speedSquared);

        // One step can go round a very short slice several times.
        while (readPosition >= (float) length)
            readPosition -= (float) length;

        return slowDown (speed, speedStep) * sample;
    }

    float speed = 1.0f; ///< Falls evenly from 1 to 0. The read moves with its fourth power.
    float speedStep = 0.0f;
};

} // namespace vantorell
