#pragma once

#include "core/engines/HistoryBuffer.h"

namespace vantorell
{

/** What Reverse, Rewind and Bend share: a time-reversed copy of the zone length of audio before the note.

    Index 0 of the copy is silent, index 1 is the note's own sample, and index n came n - 1 samples before that.
    Eight seconds are too much to copy at once, so the copy grows with every output sample, far ahead of any reader.
*/
struct ReversingEngine : EngineHead, Fades
{
    static constexpr int kCopyChunkLength = 128;

    ReversingEngine() noexcept : Fades (480, 240) {}

    void prepare (double hostSampleRate, float* captureBlock, const HistoryBuffer& history) noexcept
    {
        EngineHead::prepare (hostSampleRate, captureBlock);
        prepareFades (sampleRate, kLongSeconds);
        historyLeft = history.leftChannel;
        historyRight = history.rightChannel;
    }

    void trigger (float zoneSeconds, int historyWritePosition) noexcept
    {
        readPosition = 0.0f;
        length = toLength (zoneSeconds);
        copying = true;
        historyStart = historyWritePosition;
        copyPosition = 0;
    }

    /** Builds the next chunk of the copy, unless it is complete. */
    void continueCopy() noexcept
    {
        copying = copying && copyPosition < length;

        if (copying)
        {
            copyRange (copyPosition, std::min (copyPosition + kCopyChunkLength, length));
            copyPosition += kCopyChunkLength;
        }
    }

    const float* historyLeft = nullptr;
    const float* historyRight = nullptr;
    int length = 0;
    float readPosition = 0.0f;
    bool copying = false;
    int historyStart = 0;
    int copyPosition = 0;

private:
    int getHistorySlot (int n) const noexcept
    {
        return n <= historyStart ? historyStart - n : historyStart - n + capacity;
    }

    void copyRange (int begin, int end) noexcept
    {
        const auto newest = getHistorySlot (begin), oldest = getHistorySlot (end - 1);
        const auto isUnfaded = begin >= fadeInLength && end <= length - fadeOutLength;

        // Nearly every chunk is unfaded and clear of the ring's seam, and that plain loop vectorises.
        if (isUnfaded && oldest <= newest)
        {
            std::reverse_copy (historyLeft + oldest, historyLeft + newest + 1, captureLeft + begin);
            std::reverse_copy (historyRight + oldest, historyRight + newest + 1, captureRight + begin);
            return;
        }

        for (auto n = begin; n < end; ++n)
        {
            const auto slot = getHistorySlot (n);
            store (n, captureGain (n, length) * StereoSample { historyLeft[slot], historyRight[slot] });
        }
    }
};

} // namespace vantorell
