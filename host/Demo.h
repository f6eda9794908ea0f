#pragma once

#include "host/Song.h"

namespace standin
{

/** Two bars of drums, bass and a rising melody in stereo, at this tempo or else at 120. */
Song generateBeat (std::optional<double> bpm);

/** When a zone is held, in seconds. */
struct Cue
{
    int zone;
    double start, end;
};

/** Extends a generated beat so that each of the twelve zones in turn is held for one bar, after one bar untouched. */
std::vector<Cue> playEachZone (Song& beat);

} // namespace standin
