/*
 * Caps a frame before scaling it, so a 2-second stall at time scale 3 adds 1 scaled second; NaN or
 * infinity counts as 0.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace brindle
{

void Time::BeginFrame(double unscaledSeconds)
{
    if (!std::isfinite(unscaledSeconds) || unscaledSeconds < 0.0)
        unscaledSeconds = 0.0;
    _unscaledDelta = std::min(unscaledSeconds, MaxDeltaTime);
    _delta = _unscaledDelta * double(_timeScale);
    _unscaledSinceStart += _unscaledDelta;
    _sinceStart += _delta;
    ++_frameCount;
}

} // namespace brindle
