#pragma once

#include "core/Zones.h"

#include <juce_core/juce_core.h>

namespace vantorell
{

/** All the memory that the audio path works in. */
struct AudioBuffers
{
    /** Replaces every block with a silent one whose pages are in memory, so the audio thread meets no page fault.
        If that can't be done, returns false and holds nothing.
    */
    bool allocate (int captureBlockSize, int maximumBlockSize);

    void release();

    bool isAllocated() const noexcept { return blockSize > 0; }

    using Block = juce::HeapBlock<float>;

    // Eight seconds of stereo each: the left channel in the first half, the right in the second.
    PerZone<Block> zoneCaptureBuffer;
    Block historyBlock;

    // blockSize samples each.
    Block dryLeft, dryRight, mixLeft, mixRight, outputLeft, outputRight, dryGainCurve, wetCurve;
    PerZone<Block> zoneOutputLeft, zoneOutputRight, zoneEnvelopeCurve;
    int blockSize = 0;
};

} // namespace vantorell
