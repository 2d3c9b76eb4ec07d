#pragma once

#include "engine/Engine.h"

namespace brindle
{

// The vibrations a device can play, from the lightest tick to the strongest impact.
enum class HapticPattern
{
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

// Plays vibrations where the device has them.
class IHaptics : public IEngineService
{
public:
    virtual void Play(HapticPattern pattern) = 0;
};

// A desktop has nothing to vibrate: it only counts what it was asked, so that a headless run can report it.
class DesktopHaptics final : public IHaptics
{
public:
    void Play(HapticPattern pattern) override
    {
        ++_played;
        _last = pattern;
    }

    int Played() const { return _played; }
    HapticPattern Last() const { return _last; }

private:
    int _played = 0;
    HapticPattern _last = HapticPattern::None;
};

} // namespace brindle
