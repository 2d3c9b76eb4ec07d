#pragma once

#include "engine/core/Clock.h"

#include <chrono>
#include <optional>

namespace brindle
{

// Finds the time the app was away without being told: the machine slept, or the process was stopped or stuck, and
// the wall clock leapt ahead between two frames. Frames come many times a second, so a gap of seconds is time away.
class AwayDetector
{
public:
    // Shorter gaps are slow frames and clocks being trimmed.
    static constexpr std::chrono::seconds Threshold{2};

    // Called once a frame with the wall clock. Returns the time of the frame before when the gap since then counts
    // as time away: the moment the app went away.
    std::optional<UtcTime> Check(UtcTime wall);
    // Forgets the last frame, after a time when no frames ran on purpose (minimised, already paused).
    void Reset() { _last.reset(); }

private:
    std::optional<UtcTime> _last;
};

} // namespace brindle
