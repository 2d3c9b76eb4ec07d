/*
 * Reports progress in the normal game mode to the tracking service and carries out the debug
 * page's jump and max-out. The reactive systems share a base: a subclass's filter picks the change
 * and asks Reporting, then its Execute calls Report, which fills the common data and sends it. The
 * cheats touch flags that these systems watch, so they can cause reports too. A jump leaves at
 * once and enters later, and its second step waits on the engine in between.
 */
#include "economy/progress/ProgressTrackingFeature.h"

#include "economy/currency/CoinExtension.h"
#include "economy/restaurant/CityConfigExtensions.h"
#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "generated/Contexts.h"
#include "model/GameConsole.h"
#include "model/GameModeContextExtensions.h"
#include "model/IBalancing.h"
#include "model/RestaurantExtensions.h"
#include "model/Runtime.h"
#include "model/config/CityConfig.h"
#include "model/config/ConfigAssets.h"
#include "model/config/IWorldConfig.h"
#include "model/savegame/Savegame.h"
#include "model/time/DateTimeProvider.h"
#include "services/tracking/TrackingService.h"

#include <fmt/format.h>

#include <chrono>

namespace brindle
{

std::string ProgressTrackingExtensions::FormatDate(DateTime date)
{
    using namespace std::chrono;
    const std::int64_t days = date.Ticks / DateTime::TicksPerDay;
    // Whole minutes of the day, with the seconds cut off: 13:05:59 leaves 785, which prints as 13
    // and 05.
    const std::int64_t minutes = date.Ticks % DateTime::TicksPerDay / (60 * DateTime::TicksPerSecond);
    // Ticks count from DateTime's own start and sys_days from 1970-01-01, so the epoch's day
    // number comes off first.
    const year_month_day calendar{sys_days{} +
                                  std::chrono::days(days - DateTime::UnixEpochTicks / DateTime::TicksPerDay)};
    return fmt::format("{:04}-{:02}-{:02}-{:02}-{:02}", int(calendar.year()), unsigned(calendar.month()),
                       unsigned(calendar.day()), minutes / 60, minutes % 60);
}

// Fills what the reports share; the caller adds the station and the flags. The restaurant id is
// read unchecked, so it must be set beforehand, as Reporting ensures for the systems.
ProgressEventData ProgressTrackingExtensions::CreateProgressEventData(Contexts& contexts,
                                                                      const std::string& gameVersion)
{
    GameContext& game = contexts.game;
    ProgressEventData data;
    data.RestaurantId = game.restaurantId().Value;
    data.CurrentDate = FormatDate(DateTimeProvider::UtcNow());
    // Without an install savegame the install fields keep their defaults and the rest is still
    // filled.
    if (game.hasInstallSavegame() && game.installSavegame().Value)
    {
        data.InstallDate = FormatDate(game.installSavegame().Value->FirstOpenUtc);
        data.InstallVersion = game.installSavegame().Value->InstallVersion;
    }
    data.CurrentVersion = gameVersion;
    return data;
}

namespace
{

// A report, in the chain only and only while there is a tracker to take it.
class ProgressSystem : public ecs::ReactiveSystem<GameEntity>
{
public:
    ProgressSystem(Contexts& contexts, std::string version, ecs::Trigger trigger)
        : ReactiveSystem(contexts.game, std::move(trigger)), _contexts(contexts), _version(std::move(version))
    {}

protected:
    // Belongs in the subclass filters, so that Report can use the restaurant id and the tracker
    // without asking again.
    bool Reporting() const
    {
        return GameModeContextExtensions::IsGameMode(_contexts.game, GameMode::Normal) &&
               _contexts.service.hasTrackingService() && _contexts.game.hasRestaurantId();
    }

    // The arguments tell the milestones apart: a restaurant unlock sends 0, false, false; station
    // 2 unlocked sends 2, true, false; station 2 at its last level sends 2, false, true.
    void Report(int stationId, bool unlock, bool max)
    {
        ProgressEventData data = ProgressTrackingExtensions::CreateProgressEventData(_contexts, _version);
        data.StationId = stationId;
        data.IsUnlock = unlock;
        data.IsMax = max;
        TrackingExtensions::Tracking(_contexts.service).TrackProgression(data);
    }

    Contexts& _contexts;

private:
    std::string _version;
};

// Runs after the unlock has entered its restaurant, so the report names the restaurant just unlocked.
class RestaurantUnlockProgressTrackingSystem final : public ProgressSystem
{
public:
    RestaurantUnlockProgressTrackingSystem(Contexts& contexts, std::string version)
        : ProgressSystem(contexts, std::move(version), GameMatcher::RestaurantUnlock().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // Counts only during an entry, the reverse of the station unlock below, which stays silent
        // then.
        return e.isRestaurantUnlock() && _contexts.game.hasEnterRestaurant() && Reporting();
    }

    // Takes the whole batch, so several unlocks in one pass still give a single report; the
    // restaurant comes from the context, not from the entities.
    void Execute(std::span<GameEntity* const>) override { Report(0, false, false); }
};

// Stations made unlocked by an entry are not news.
class StationUnlockProgressTrackingSystem final : public ProgressSystem
{
public:
    StationUnlockProgressTrackingSystem(Contexts& contexts, std::string version)
        : ProgressSystem(contexts, std::move(version), GameMatcher::Locked().Removed())
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.hasStationIdx() && !e.isLocked() && !_contexts.game.hasEnterRestaurant() && Reporting();
    }

    void Execute(GameEntity& station) override { Report(station.stationIdx().Value, true, false); }
};

// Only a purchase of this frame: a station loaded at its last level is not news either.
class StationMaxProgressTrackingSystem final : public ProgressSystem
{
public:
    StationMaxProgressTrackingSystem(Contexts& contexts, std::string version)
        : ProgressSystem(contexts, std::move(version), GameMatcher::Max().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // CheatMaxRestaurant raises stations without marking them bought, so that raise alone does
        // not pass here.
        return e.hasStationIdx() && e.isMax() && e.isBought() && Reporting();
    }

    void Execute(GameEntity& station) override { Report(station.stationIdx().Value, false, true); }
};

// The pending jump of the debug page, one for the engine that runs the game, so that a new run starts without one.
struct PendingJumpService final : IEngineService
{
    Tween Switch;
};

// Installs the service on first use. The engine owns it, so the reference is good only while the
// engine keeps it.
Tween& PendingJump(Contexts& contexts)
{
    Engine& engine = EngineOf(contexts);
    if (PendingJumpService* service = engine.Find<PendingJumpService>())
        return service->Switch;
    return engine.Install(std::make_unique<PendingJumpService>()).Switch;
}

// The city is checked before it is used as an index, and only then is its config loaded. A city of
// 5 restaurants accepts the indices 0 to 4.
bool RestaurantExists(GameContext& game, int id)
{
    const auto& cities = game.worldConfig().Value->Cities();
    const int city = IdHelper::GetCityIdx(id);
    if (id < 0 || city >= int(cities.size()))
        return false;
    return IdHelper::GetRestaurantIdx(id) <
           int(ConfigAssets::Shared().Get(cities[std::size_t(city)]).Restaurants.size());
}

} // namespace

void RestaurantCheatExtensions::CheatEnterRestaurant(Contexts& contexts, int id)
{
    Tween& pending = PendingJump(contexts);
    if (pending.IsActive())
        return;
    GameContext& game = contexts.game;
    const int last = int(CityConfigExtensions::GetCurrentCityConfig(game).Restaurants.size()) - 1;
    // Integer division drops the index: 1007 splits into 1000 and 7, which wraps to 2 if the live
    // city has 5 restaurants, so the target is 1002. An id of -1 takes the last index, 4. The wrap
    // uses the live city's size even when the id names another city, so the target still has to be
    // checked.
    int index = id - id / CityBaseID * CityBaseID;
    // An empty city makes last -1, and the test on last + 1 then keeps the modulo from dividing by
    // zero.
    if (index < 0)
        index = last;
    else if (last + 1 > 0)
        index %= last + 1;
    const int target = id / CityBaseID * CityBaseID + index;
    // Checked before leaving: an entry that fails would have replaced the record of the chain already.
    if (!RestaurantExists(game, target))
    {
        GameConsole::LogError(fmt::format("There is no restaurant {} to jump to", target));
        return;
    }
    game.isExitRestaurant(true);
    pending.Kill();
    // Kept in the service so that IsActive can turn away a second jump. The target is captured by
    // value but the context by reference, so the context must outlive the delay.
    pending = EngineOf(contexts).Tweens().DelayedCall(
        0.3f, [&game, target] { game.ReplaceEnterRestaurant(target); }, true);
}

void RestaurantCheatExtensions::CheatMaxRestaurant(GameContext& game)
{
    // Gifts wait until the restaurant itself is Max: used on an unfinished one, the cheat leaves
    // them alone.
    if (game.hasRestaurantId() && game.restaurantIdEntity()->isMax())
        for (GameEntity& gift : game.GetGroup(GameMatcher::Gift()).GetEntities())
            gift.isGift(false);
    auto& raised = game.GetGroup(
        GameMatcher::AllOf(GameMatcher::MaxLevel(), GameMatcher::StationIdx()).NoneOf(GameMatcher::Max()));
    for (GameEntity& station : raised.GetEntities())
    {
        station.isLocked(false);
        station.ReplaceLevel(station.maxLevel().Value);
    }
    for (GameEntity& upgrade : game.GetGroup(GameMatcher::RestaurantUpgrade()).GetEntities())
        upgrade.isBought(true);
    // Max follows in the next pass, so this still counts the stations just raised.
    const GameEntity* first = ContextsExtensions::GetEntityWithStationIdx(game, 0);
    if (!first || !first->hasMaxLevel() || !game.hasBalancing())
        return;
    // Pays the tier of station 0's top level for each station raised: a tier of 3 and 4 stations
    // give 12 gems. Once they are all Max, a repeat counts none and adds 0.
    const double gems = double(game.balancing().Value->GetTier(first->maxLevel().Value)) * raised.Count();
    CoinExtension::AddCurrencyAmount(game, CurrencyType::Gems, gems, "cheat");
}

RestaurantCheatContainer::RestaurantCheatContainer(Contexts& contexts) : AbstractCheatContainer(contexts)
{
    Integer(
        "RestaurantId", 0, [this] { return RestaurantId(); }, [this](int value) { RestaurantId(value); });
    Integer(
        "CityId", 1, [this] { return CityId(); }, [this](int value) { CityId(value); });
    Action("MaxRestaurant", 2, [this] { MaxRestaurant(); });
}

int RestaurantCheatContainer::RestaurantId() const
{
    // The typed value shows only while no restaurant is live.
    return gameContext().hasRestaurantId() ? gameContext().restaurantId().Value : _restaurantId;
}

void RestaurantCheatContainer::RestaurantId(int value)
{
    _restaurantId = value;
    RestaurantCheatExtensions::CheatEnterRestaurant(contexts(), value);
}

void RestaurantCheatContainer::CityId(int value)
{
    _cityId = value;
    // The value is an offset, not a city number: from 1002, 1 asks for 2002 and -1 asks for 2.
    RestaurantCheatExtensions::CheatEnterRestaurant(contexts(), gameContext().restaurantId().Value +
                                                                    value * RestaurantCheatExtensions::CityBaseID);
}

void RestaurantCheatContainer::MaxRestaurant()
{
    RestaurantCheatExtensions::CheatMaxRestaurant(gameContext());
}

ProgressTrackingFeature::ProgressTrackingFeature(Contexts& contexts, std::string gameVersion)
    : Feature("ProgressTrackingFeature")
{
    // The version is copied into each system, since moving it into one would take it from the
    // next.
    Add<RestaurantUnlockProgressTrackingSystem>(contexts, gameVersion);
    Add<StationUnlockProgressTrackingSystem>(contexts, gameVersion);
    Add<StationMaxProgressTrackingSystem>(contexts, gameVersion);
}

} // namespace brindle
