#include "engine/host/FramePacer.h"

namespace brindle
{

void FramePacer::SetRate(int framesPerSecond)
{
    if (framesPerSecond == _rate && _period != Clock::duration::zero())
        return;
    _rate = framesPerSecond;
    _period = framesPerSecond > 0
                  ? std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / framesPerSecond
                  : Clock::duration::zero();
    _started = false;
}

FramePacer::Clock::duration FramePacer::Wait(Clock::time_point now)
{
    // _next is when the coming frame should begin.
    if (!_started)
    {
        _started = true;
        _next = now;
    }
    if (now < _next)
    {
        const auto wait = _next - now;
        _next += _period;
        return wait;
    }
    // Late by less than a frame: go at once and keep to the grid. Later than that: the grid starts again from now.
    _next = now - _next < _period ? _next + _period : now + _period;
    return Clock::duration::zero();
}

} // namespace brindle
