/*
 * Puts one zone's effects behind a single prepare, trigger and renderSample. prepare must come
 * first, since robotize draws from its generator as soon as it is triggered. trigger restarts the
 * engine that belongs to the type, and renderSample then moves that engine on by one sample per
 * call. Each of the two picks the engine through its own switch, so both switches must agree.
 */
#pragma once

#include "core/engines/BendEngine.h"
#include "core/engines/LoopEngine.h"
#include "core/engines/PingPongEngine.h"
#include "core/engines/RepeatEngine.h"
#include "core/engines/ReverseEngine.h"
#include "core/engines/RewindEngine.h"
#include "core/engines/RobotizeEngine.h"
#include "core/engines/RollEngine.h"
#include "core/engines/ScratchEngine.h"
#include "core/engines/StopEngine.h"
#include "core/engines/StretchEngine.h"
#include "core/engines/ZoneType.h"

namespace vantorell
{

/** One zone's engines. They share its capture buffer, since only the one of the zone's type runs; the others stand
    still, and resume when their type comes back. A type that is out of range counts as Loop.
*/
struct ZoneEngines
{
    // The block, the generator and the history's channels are kept by pointer, so they must
    // outlive the engines, and prepare must run again if one of them moves.
    void prepare (double sampleRate,
                  float* captureBlock,
                  const HistoryBuffer& history,
                  RobotizeEngine::Generator& generator) noexcept
    {
        loop.prepare (sampleRate, captureBlock);
        repeat.prepare (sampleRate, captureBlock);
        pingPong.prepare (sampleRate, captureBlock);
        robotize.prepare (sampleRate, captureBlock, generator);
        stretch.prepare (sampleRate, captureBlock);
        stop.prepare (sampleRate, captureBlock);
        reverse.prepare (sampleRate, captureBlock, history);
        rewind.prepare (sampleRate, captureBlock, history);
        scratch.prepare (sampleRate, captureBlock);
        bend.prepare (sampleRate, captureBlock, history);
        roll.prepare (sampleRate, captureBlock);
    }

    /** Starts an engine over. The history must already hold the note's own sample. */
    void trigger (ZoneType type, float zoneSeconds, int zoneAmount, int historyWritePosition, float currentBpm) noexcept
    {
        switch (type)
        {
            case ZoneType::repeat: return repeat.trigger (zoneSeconds, zoneAmount);
            case ZoneType::pingPong: return pingPong.trigger (zoneSeconds);
            case ZoneType::robotize: return robotize.trigger (zoneSeconds, zoneAmount);
            // The amount must be at least 1, as stretch divides by it: 4 moves its source position
            // on by 0.25 samples per output sample.
            case ZoneType::stretch: return stretch.trigger (zoneSeconds, zoneAmount);
            case ZoneType::stop: return stop.trigger (zoneSeconds);
            // The position is the slot after the note's own sample. At 100 the copy's index 1
            // reads slot 99, and at 0 it wraps to the ring's last slot.
            case ZoneType::reverse: return reverse.trigger (zoneSeconds, historyWritePosition);
            case ZoneType::rewind: return rewind.trigger (zoneSeconds, historyWritePosition, currentBpm);
            case ZoneType::scratch: return scratch.trigger (zoneSeconds);
            case ZoneType::bend: return bend.trigger (zoneSeconds, historyWritePosition);
            // With an amount of 4 the passes run at 1, 1.25, 1.5 and 1.75 times normal speed, and
            // rolling down at 1, 0.875, 0.75 and 0.625.
            case ZoneType::rollUp: return roll.trigger (zoneSeconds, zoneAmount, RollEngine::up);
            case ZoneType::rollDown: return roll.trigger (zoneSeconds, zoneAmount, RollEngine::down);
            case ZoneType::loop:
            default: return loop.trigger (zoneSeconds);
        }
    }

    /** An engine that was never triggered is silent. */
    StereoSample renderSample (ZoneType type, float inputLeft, float inputRight) noexcept
    {
        switch (type)
        {
            case ZoneType::repeat: return repeat.renderSample (inputLeft, inputRight);
            case ZoneType::pingPong: return pingPong.renderSample (inputLeft, inputRight);
            case ZoneType::robotize: return robotize.renderSample (inputLeft, inputRight);
            case ZoneType::stretch: return stretch.renderSample (inputLeft, inputRight);
            case ZoneType::stop: return stop.renderSample (inputLeft, inputRight);
            // Reverse and rewind ignore the input. Each call also copies up to 128 samples of
            // history, so a slice of 96000 samples is complete after 750 calls.
            case ZoneType::reverse: return reverse.renderSample (inputLeft, inputRight);
            case ZoneType::rewind: return rewind.renderSample (inputLeft, inputRight);
            case ZoneType::scratch: return scratch.renderSample (inputLeft, inputRight);
            case ZoneType::bend: return bend.renderSample (inputLeft, inputRight);
            // The direction was stored by trigger, so a change between the two roll types is not
            // heard until the next trigger.
            case ZoneType::rollUp:
            case ZoneType::rollDown: return roll.renderSample (inputLeft, inputRight);
            case ZoneType::loop:
            default: return loop.renderSample (inputLeft, inputRight);
        }
    }

    LoopEngine loop;
    RepeatEngine repeat;
    PingPongEngine pingPong;
    RobotizeEngine robotize;
    StretchEngine stretch;
    StopEngine stop;
    ReverseEngine reverse;
    RewindEngine rewind;
    ScratchEngine scratch;
    BendEngine bend;
    RollEngine roll;
};

} // namespace vantorell
