#pragma once

#include "sound/Sound.h"

#include <cstddef>

namespace brindle::score
{

// Adds everything past `frames` onto the start, round and round, and cuts the sound to that length: what rings past
// a loop's end is heard again as it starts over.
void FoldInto(Sound& sound, std::size_t frames);

// Cuts the quiet end of a sound: everything after the last sample above `decibels` under its peak.
void TrimTail(Sound& sound, double decibels);

// Scales the whole sound by one factor.
void Scale(Sound& sound, double factor);

// Brings every peak above `ceiling` (full scale 1) down to it, by a gain that falls just before a peak and recovers
// slowly after it, so that nothing is cut square and nothing pumps.
void Limit(Sound& sound, double ceiling);

// Raises the start from silence and lowers the end into it along half a cosine, over these many seconds each.
void Fade(Sound& sound, double inSeconds, double outSeconds);

} // namespace brindle::score
