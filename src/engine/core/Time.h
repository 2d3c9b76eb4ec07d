#pragma once

#include <cstdint>

namespace brindle
{

// Frame time, as handed in by whoever drives the frames. Seconds throughout.
class Time
{
public:
    // A longer frame (a stall, a breakpoint) counts as this long, so nothing jumps.
    static constexpr double MaxDeltaTime = 1.0 / 3.0;

    // The frame's time, scaled by TimeScale.
    float DeltaTime() const { return float(_delta); }
    // The frame's time, unaffected by TimeScale.
    float UnscaledDeltaTime() const { return float(_unscaledDelta); }
    float TimeScale() const { return _timeScale; }
    // Negative values count as 0.
    void SetTimeScale(float scale) { _timeScale = scale > 0.0f ? scale : 0.0f; }

    // Scaled and unscaled time since the first frame began.
    double TimeSinceStart() const { return _sinceStart; }
    double UnscaledTimeSinceStart() const { return _unscaledSinceStart; }
    // Frames begun so far; 1 during the first frame.
    std::int64_t FrameCount() const { return _frameCount; }

    // Begins a frame that took this many real seconds (capped, and never negative).
    void BeginFrame(double unscaledSeconds);

private:
    double _delta = 0.0;
    double _unscaledDelta = 0.0;
    double _sinceStart = 0.0;
    double _unscaledSinceStart = 0.0;
    float _timeScale = 1.0f;
    std::int64_t _frameCount = 0;
};

} // namespace brindle
