#pragma once

#include "core/engines/EngineCommon.h"

namespace vantorell
{

/** The last eight seconds of input, in a ring that all zones share. */
struct HistoryBuffer
{
    /** Points the ring at a silent block of getCaptureBlockSize() samples. */
    void prepare (double sampleRate, float* block) noexcept
    {
        capacity = getCaptureBlockSize (sampleRate) / 2;
        leftChannel = block;
        rightChannel = block + capacity;

        if (writePosition >= capacity)
            writePosition = 0;
    }

    void write (StereoSample input) noexcept
    {
        leftChannel[writePosition] = input.left;
        rightChannel[writePosition] = input.right;

        if (++writePosition >= capacity)
            writePosition = 0;
    }

    float* leftChannel = nullptr;
    float* rightChannel = nullptr;
    int capacity = 0;
    int writePosition = 0; ///< Where the next sample goes, and so where the oldest one is.
};

} // namespace vantorell
