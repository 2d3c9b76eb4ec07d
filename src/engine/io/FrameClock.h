#pragma once

#include "engine/Engine.h"

#include <memory>

namespace brindle
{

// The clock of a headless run: moves a manual clock on by each frame's real time at the start of the frame, so that
// it moves only with frames (and with whatever else sets it, such as time away).
class FrameClock final : public IEngineService
{
public:
    FrameClock(std::shared_ptr<ManualClock> clock, const Time& time) : _clock(std::move(clock)), _time(time) {}

    void OnFrameStart() override { _clock->Advance(_time.UnscaledDeltaTime()); }

private:
    std::shared_ptr<ManualClock> _clock;
    const Time& _time;
};

} // namespace brindle
