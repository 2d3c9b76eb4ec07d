#pragma once

#include "sound/Score.h"
#include "sound/Sound.h"

#include <cstdint>
#include <vector>

namespace brindle::score
{

// One note of an instrument, dry and mono, from its start until it has died away.
std::vector<float> RenderNote(const Instrument& instrument, const Note& note, double secondsPerBeat,
                              std::uint64_t seed);

// Seconds from a note's start until its release has died away.
double NoteSeconds(const Instrument& instrument, const Note& note, double secondsPerBeat);

// The whole score, finished as it is written to a file: mixed with its reverb, folded into its loop, brought to its
// level, limited under its ceiling, and faded at both ends so that it neither starts nor stops with a step.
Sound Render(const Score& score);

} // namespace brindle::score
