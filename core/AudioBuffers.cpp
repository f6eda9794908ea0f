/*
 * Allocates and frees the audio path's memory as one unit: either every block exists and blockSize
 * is set, or all are null and blockSize is 0.
 */
#include "core/AudioBuffers.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace vantorell
{

bool AudioBuffers::allocate (int captureBlockSize, int maximumBlockSize)
{
    // Old and new memory never coexist, and a block that is skipped after a failure is sure to be
    // null below.
    release();
    auto isComplete = true;

    const auto allocateBlock = [&] (Block& block, int numSamples)
    {
        if (isComplete)
            block.malloc (numSamples);

        // Once one malloc fails, later blocks are skipped and, still being null, keep this false
        // to the end.
        isComplete = block != nullptr;

        // Not calloc, which would leave the pages to be mapped when the audio thread first writes them.
        if (isComplete)
            juce::FloatVectorOperations::clear (block.get(), numSamples);
    };

    for (auto& block : zoneCaptureBuffer)
        allocateBlock (block, captureBlockSize);

    allocateBlock (historyBlock, captureBlockSize);

    for (auto* block :
         { &dryLeft, &dryRight, &mixLeft, &mixRight, &outputLeft, &outputRight, &dryGainCurve, &wetCurve })
        allocateBlock (*block, maximumBlockSize);

    for (auto* blocks : { &zoneOutputLeft, &zoneOutputRight, &zoneEnvelopeCurve })
        for (auto& block : *blocks)
            allocateBlock (block, maximumBlockSize);

    if (isComplete)
        blockSize = maximumBlockSize;
    else
        release();

    return isComplete;
}

void AudioBuffers::release()
{
    *this = AudioBuffers();
}

} // namespace vantorell
