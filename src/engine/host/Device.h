#pragma once

#include "engine/Engine.h"

#include <string>

namespace brindle
{

// What the game asks of the device it runs on, and the device settings it makes. The host applies the settings
// every frame.
class Device final : public IEngineService
{
public:
    // "Desktop", or "Headless" for runs without a window.
    std::string Platform = "Desktop";
    std::string AppVersion;
    bool IsDevelopmentBuild = false;

    // Frames a second that the host aims for; 0 or less runs as fast as it can.
    int TargetFrameRate = 60;
    // Waits for every n-th refresh of the display; 0 leaves the pace to TargetFrameRate.
    int VSyncCount = 0;
    // Keeps the display from dimming and locking while the game runs.
    bool KeepScreenOn = false;
    // Goes on running while minimised, rather than pausing.
    bool RunInBackground = false;
};

} // namespace brindle
