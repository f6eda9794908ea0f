#pragma once

#include "core/engines/ReversingEngine.h"

namespace vantorell
{

/** Plays the zone length of audio before the note backwards at normal speed, over and over. */
struct ReverseEngine : ReversingEngine
{
    StereoSample renderSample (float, float) noexcept
    {
        continueCopy();

        if (length < 1)
            return {};

        const auto output = hermiteRead (length, readPosition);
        advance (readPosition, 1.0f, length);
        return output;
    }
};

} // namespace vantorell
