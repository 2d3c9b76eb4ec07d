#pragma once

#include "ecs/Systems.h"
#include "framework/debug/CheatContainer.h"
#include "model/DateTime.h"

#include <memory>
#include <string>
#include <vector>

namespace brindle
{

class Contexts;
class DebugInternetConnectionService;

// Application switches: settings, version, device data, time scale and frame rate.
class AppCheatContainer final : public AbstractCheatContainer
{
public:
    explicit AppCheatContainer(Contexts& contexts);
    std::string_view Category() const override { return "APP"; }

    // What the panel shows only once it has been set through it.
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float value);
    int TargetFrameRate() const { return _frameRate; }
    void SetTargetFrameRate(int value);
    // Five lines: label, ": ", value and a blank each.
    std::string DeviceData() const;
    // Asks the analytics vendor for a fresh token of this installation and puts it on the clipboard when it comes.
    void CopyInstallationsId();

private:
    float _timeScale = 0.0f;
    int _frameRate = 0;
};

// An offset on the game's clock, which can be kept in the settings for later runs.
class TimeCheatContainer final : public AbstractCheatContainer
{
public:
    static constexpr const char* SettingsKey = "CheatDateTime";

    explicit TimeCheatContainer(Contexts& contexts);
    std::string_view Category() const override { return "TIME"; }
    // Restores the stored offset into days, hours, minutes and seconds (the years stay as they are) and applies it.
    void Init() override;

    int YearOffset = 0;
    int DayOffset = 0;
    int HourOffset = 0;
    int MinuteOffset = 0;
    int SecondsOffset = 0;

    TimeSpan Offset() const;
    // Moves the clock by the offset and lets the timers catch up, as after a pause.
    void Apply();
    void SaveToSettingsStore();
    void ClearFromSettingsStore();
};

// A fresh savegame for the next start.
class SavegameCheatContainer final : public AbstractCheatContainer
{
public:
    explicit SavegameCheatContainer(Contexts& contexts);
    std::string_view Category() const override { return "Savegame"; }
    void DeleteSavegame();
};

// A connectivity check that answers what the page says.
class InternetConnectionCheatContainer final : public AbstractCheatContainer
{
public:
    explicit InternetConnectionCheatContainer(Contexts& contexts);
    std::string_view Category() const override { return "Internet"; }

private:
    bool _useDebugInternetService = false;
    std::shared_ptr<DebugInternetConnectionService> _debugService;
};

// Ads that answer at once with the chosen result.
class AdCheatContainer final : public AbstractCheatContainer
{
public:
    explicit AdCheatContainer(Contexts& contexts);
    std::string_view Category() const override { return "Ads"; }

private:
    bool _useDebugAdService = false;
    int _result = 0;
    bool _adsReady = false;
    bool _toggleBanner = false;
};

// A store that is started and restores only when told.
class IapCheatContainer final : public AbstractCheatContainer
{
public:
    explicit IapCheatContainer(Contexts& contexts);
    std::string_view Category() const override { return "Iaps"; }

private:
    bool _useDebugIapService = false;
    bool _initialized = false;
    int _iapIdToRestore = 0;
};

// The whole interface on or off, for clean pictures of the restaurant.
class MarketingCheatContainer final : public AbstractCheatContainer
{
public:
    explicit MarketingCheatContainer(Contexts& contexts);
    std::string_view Category() const override { return "Marketing"; }

private:
    bool _mainCanvasActive = true;
};

// The start-up step that opens the debug options in development builds and lists every page; nothing otherwise.
class CheatInitSystem final : public ecs::IInitializeSystem
{
public:
    explicit CheatInitSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
};

// Applies a positive offset kept by the time page at start. No feature list holds it.
class CheatTimeInitSystem final : public ecs::IInitializeSystem
{
public:
    explicit CheatTimeInitSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
};

// Slow motion on the left shift key and fast on the right one, for watching the restaurant. No feature list holds it.
class SlomoSystem final : public ecs::IExecuteSystem
{
public:
    explicit SlomoSystem(Contexts& contexts) : _contexts(contexts) {}
    void Execute() override;

private:
    Contexts& _contexts;
};

namespace DebugPages
{
// The stored offset of the time page, truncated to whole ticks; zero when none is stored.
TimeSpan StoredOffset(Contexts& contexts);
// The span as the platform writes it: [-][d.]hh:mm:ss[.fffffff].
std::string SpanText(TimeSpan span);
} // namespace DebugPages

} // namespace brindle
