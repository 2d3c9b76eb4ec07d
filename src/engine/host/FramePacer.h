#pragma once

#include <chrono>

namespace brindle
{

// Spaces frames evenly at a target rate by sleeping between them.
class FramePacer
{
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(int framesPerSecond = 60) { SetRate(framesPerSecond); }

    // 0 or less means as fast as the frames go.
    void SetRate(int framesPerSecond);
    int Rate() const { return _rate; }

    // Called when a frame is done: how long to sleep before the next one. A frame that ran late starts the count
    // afresh, so that slow frames are not followed by a burst of fast ones.
    Clock::duration Wait(Clock::time_point now);

private:
    int _rate = 60;
    Clock::duration _period{};
    Clock::time_point _next{};
    bool _started = false;
};

} // namespace brindle
