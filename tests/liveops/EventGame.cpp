/*
 * Builds an economy game with weekly events under a chosen time zone and clock, and steps it frame
 * by frame. The zone lives in the process-wide TZ variable and the clock in the static
 * DateTimeProvider, so two of these games must not overlap; the destructor resets both.
 * Construction sets zone, clock and event configs before the features are initialised, then plays
 * one frame.
 */
#include "liveops/EventGame.h"

#include "framework/timers/DateTimerFeature.h"
#include "framework/timers/TimerFeature.h"
#include "liveops/eventbadges/EventBadgeFeature.h"
#include "liveops/events/EventFeature.h"
#include "liveops/eventviews/EventViews.h"
#include "model/GameModeContextExtensions.h"
#include "model/config/IEventFeatureConfig.h"
#include "model/time/DateTimeProvider.h"

#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace brindle::testing
{
namespace
{

class TestEventFeatureConfig final : public IEventFeatureConfig
{
public:
    int UnlockLevel() const override { return 1; }
    const std::string& PushNoteTitle() const override { return _title; }
    const std::string& PushNoteText() const override { return _text; }

private:
    std::string _title = "An event is open";
    std::string _text = "Come and cook";
};

EventRewardTier Tier(SN<int> station, SN<int> level, EventReward reward)
{
    EventRewardTier tier;
    tier.StationId = station;
    tier.StationLevel = level;
    tier.Reward = reward;
    return tier;
}

// Copies the old value before setenv, which may invalidate the pointer from getenv; had keeps an
// unset TZ apart from an empty one.
const char* SetZone(const std::string& zone, std::string& old, bool& had)
{
    const char* current = std::getenv("TZ");
    had = current != nullptr;
    old = had ? current : "";
    setenv("TZ", zone.c_str(), 1);
    tzset();
    return zone.c_str();
}

} // namespace

UtcTime Utc(const std::string& text)
{
    UtcTime time;
    if (!ParseUtcTime(text, time))
        throw std::invalid_argument(text);
    return time;
}

// The comma expression sets the zone before _game is built and drops SetZone's result. It writes
// _oldZone and _hadZone, so both must stay declared ahead of _game.
EventGame::EventGame(const std::string& zone, const std::string& utcNow, std::shared_ptr<BrindlecourtSavegame> savegame)
    : _game((SetZone(zone, _oldZone, _hadZone), std::move(savegame)))
{
    _zone = std::make_unique<SystemTimeZone>();
    _game.clock().Set(Utc(utcNow));
    DateTimeProvider::Use(_game.clock(), *_zone);
    EventViews::RegisterTemplates(_game.engine());
    const char* overlays[] = {"EventOverlayViewMoon", "EventOverlayViewMine", "EventOverlayViewPast"};
    for (std::size_t i = 0; i < _game.world().Events().size(); ++i)
    {
        const auto& ref = _game.world().Events()[i];
        // Changes a copy of the loaded config and keeps it under the same name, so tiers, looks
        // and overlay are fixed values that tests can count on.
        auto event = std::make_shared<EventConfig>(_game.assets().Get(ref));
        event->RewardTiers = {Tier(0, {}, {.GemCount = 5}), Tier(0, 5, {.BadgeId = 1}),
                              Tier(1, 3, {.ChestReward = {.ChestType = 1, .ChestCount = 2}})};
        event->EventAssets = {{{}, "Look A", {}}, {{}, "Look B", {}}, {{}, "Look C", {}}};
        event->OverlayView = Template(overlays[i % 3]);
        _game.assets().Keep<EventConfig>(ref.Name, event);
    }
    game().SetEventFeatureConfig(std::make_shared<TestEventFeatureConfig>());
    _game.AddFeature<DateTimerFeature>();
    _game.AddFeature<TimerFeature>();
    _game.AddFeature<EventFeature>();
    _game.AddEconomy();
    _game.AddFeature<EventBadgeFeature>();
    _game.Initialize();
    Frame();
}

EventGame::~EventGame()
{
    // Done in the body, while _game's clock and _zone, which the provider was given, still exist.
    DateTimeProvider::Reset();
    if (_hadZone)
        setenv("TZ", _oldZone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

void EventGame::Frame(double seconds)
{
    // The clock moves first, so the systems stepped next already work with the new time.
    _game.clock().Advance(seconds);
    _game.Step();
    _game.engine().Frame(seconds);
}

void EventGame::RunFor(double seconds)
{
    for (double t = 0; t < seconds; t += 1.0 / 60.0)
        Frame();
}

void EventGame::PauseUntil(const std::string& utcNow)
{
    _game.contexts().app.isAppPaused(true);
    // One frame runs paused before the jump and one after the resume, so systems see both changes
    // of the flag.
    Frame();
    _game.clock().Set(Utc(utcNow));
    _game.contexts().app.isAppPaused(false);
    Frame();
}

void EventGame::SetNow(const std::string& utcNow)
{
    _game.clock().Set(Utc(utcNow));
}

bool EventGame::InEvent()
{
    return GameModeContextExtensions::IsGameMode(game(), GameMode::Event);
}

} // namespace brindle::testing
