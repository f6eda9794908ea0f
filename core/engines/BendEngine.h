#pragma once

#include "core/engines/ReversingEngine.h"

namespace vantorell
{

/** Plays the reversed slice from a standstill up to twice normal speed, over and over.

    Here readPosition counts the samples of a pass, and sample k reads the copy at k * k / length.
*/
struct BendEngine : ReversingEngine
{
    StereoSample renderSample (float, float) noexcept
    {
        continueCopy();

        if (length < 1)
            return {};

        const auto progress = readPosition / (float) length;
        const auto output = hermiteRead (length, (progress * progress) * (float) length);
        advance (readPosition, 1.0f, length);
        return output;
    }
};

} // namespace vantorell
