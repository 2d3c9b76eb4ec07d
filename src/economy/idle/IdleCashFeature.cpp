/*
 * Turns the time a player was away into cash that can be collected. The production system keeps a
 * rate per second up to date; when a restaurant receives an offline time span, IdleCashSystem adds
 * it to the stored seconds in the savegame and offers an IdleCash amount, which opens the popup. A
 * Collect flag on that entity pays it out and empties the store, and a Claim flag multiplies it
 * first. The systems pass work to each other through components on the idle cash entity, so each
 * filter checks that the cash is still there. The reminder system stands apart and reacts to the
 * app being paused or resumed.
 */
#include "economy/idle/IdleCashFeature.h"

#include "economy/currency/CoinExtension.h"
#include "economy/restaurant/RestaurantSavegameExtensions.h"
#include "economy/stats/StatTreeExtensions.h"
#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "framework/popups/PopupExtensions.h"
#include "generated/Contexts.h"
#include "model/GameConsole.h"
#include "model/GameModeContextExtensions.h"
#include "model/IBalancing.h"
#include "model/Runtime.h"
#include "model/config/IIdleConfig.h"
#include "model/config/IServiceConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/services/IPushNotificationService.h"
#include "model/time/DateTimeProvider.h"
#include "model/time/Dates.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace brindle
{

double IdleCashCalculator::CalculateIdleCashProduction(GameContext& context)
{
    const IBalancing& balancing = *context.balancing().Value;
    const double idleMultiplier = context.idleConfig().Value->IdleMultiplier();
    double rate = 0.0;
    for (const GameEntity& station :
         context.GetGroup(GameMatcher::AllOf(GameMatcher::StationIdx(), GameMatcher::Level())))
    {
        const int index = station.stationIdx().Value;
        rate += balancing.GetItemValue(index, station.level().Value) * (1.0 / balancing.GetItemPrepTimeBase(index)) *
                idleMultiplier;
    }
    return rate;
}

namespace
{

constexpr const char* Placement = "idle_cash_boost";

IdleSavegame& IdleRecord(GameContext& game)
{
    // Held by reference, so that a record made here is stored in the savegame itself and is found
    // again by the next call.
    auto& record = RestaurantSavegameExtensions::GetCurrentRestaurantSavegame(game).IdleSavegame;
    if (!record)
        record = std::make_shared<IdleSavegame>();
    return *record;
}

// "u": 2026-01-05 12:00:00Z.
std::string UniversalSortable(DateTime date)
{
    using namespace std::chrono;
    // Whole days give the calendar date and the rest gives the time of day: a rest of 45296 s
    // becomes 12:34:56. The calendar type counts from 1970, so the days up to the Unix epoch are
    // taken off first.
    const std::int64_t days = date.Ticks / DateTime::TicksPerDay;
    const std::int64_t rest = date.Ticks % DateTime::TicksPerDay / DateTime::TicksPerSecond;
    const year_month_day calendar{sys_days{} +
                                  std::chrono::days(days - DateTime::UnixEpochTicks / DateTime::TicksPerDay)};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}Z", int(calendar.year()), unsigned(calendar.month()),
                       unsigned(calendar.day()), rest / 3600, rest / 60 % 60, rest % 60);
}

// The rate follows every bought station, level and bonus, since the dish values carry the profit bonuses.
class IdleCashProductionSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit IdleCashProductionSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Level().Added(), GameMatcher::EnterRestaurant().Added(),
                                         GameMatcher::Apply().Added()}),
          _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return (e.hasLevel() || e.hasEnterRestaurant() || e.isApply()) && _game.hasRestaurantId() &&
               _game.hasBalancing();
    }

    void Execute(std::span<GameEntity* const>) override
    {
        // The rate is summed afresh from all stations, so one run covers a whole batch of changes
        // and the entities passed in do not matter.
        const double rate = IdleCashCalculator::CalculateIdleCashProduction(_game);
        if (rate > 0)
        {
            _game.ReplaceIdleCashProduction(rate);
            _game.idleCashProductionEntity()->isCleanupOnExit(true);
        }
        else if (_game.hasIdleCashProduction())
            _game.RemoveIdleCashProduction();
    }

    GameContext& _game;
};

// An event that has finished pays nothing more for its time away.
class IdleCashEventEndSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit IdleCashEventEndSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::IdleCash().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        const GameEntity* event = _game.activeEventEntity();
        return e.hasIdleCash() && GameModeContextExtensions::IsGameMode(_game, GameMode::Event) && event &&
               event->isFinished();
    }

    void Execute(GameEntity& e) override
    {
        // The popup, reward and collect systems all filter on IdleCash, so once it is removed none
        // of them accepts this entity any more.
        e.RemoveIdleCash();
        e.isDestroyed(true);
    }

    GameContext& _game;
};

// Adds the time away to what is stored and offers the stored time, up to its cap, as idle cash.
class IdleCashSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit IdleCashSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::OfflineTimeSpan().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // Without a production rate or a live restaurant savegame the time away is left out of the
        // store.
        return e.hasOfflineTimeSpan() && e.hasRestaurantId() && _game.hasIdleCashProduction() &&
               RestaurantSavegameExtensions::IsLiveRestaurantSavegame(_game);
    }

    void Execute(GameEntity& restaurant) override
    {
        const IIdleConfig& config = *_game.idleConfig().Value;
        IdleSavegame& record = IdleRecord(_game);
        std::int64_t stored = record.StoredIdleDuration;
        // The fraction of a second is dropped, as the store counts whole seconds.
        const auto away = std::int64_t(Dates::TotalSeconds(restaurant.offlineTimeSpan().Value));
        const std::int64_t least = config.MinIdleDuration();
        // A short absence counts only on top of a store that is already past the minimum. With a
        // minimum of 60 s, 40 s away on an empty store is lost, while 40 s on a stored 100 s makes
        // 140 s.
        if (away > least || stored > least)
        {
            stored += away;
            record.StoredIdleDuration = stored;
        }
        if (stored <= least)
            return;
        const double durationMultiplier = StatTreeExtensions::GetTotalMultiplier(
            _game, StatType::IdleDurationMultiplier, StatLayerType::Restaurant, 0);
        // The cap limits what is offered, not what is stored. With a longest time of 7200 s and a
        // multiplier of 1.5, a stored 15000 s is offered as 10800 s, and the record keeps 15000.
        const std::int64_t duration = std::min(stored, std::int64_t(durationMultiplier * config.MaxIdleDuration()));
        const double valueMultiplier =
            StatTreeExtensions::GetTotalMultiplier(_game, StatType::SaleMultiplier, StatLayerType::Restaurant, 0) *
            StatTreeExtensions::GetTotalMultiplier(_game, StatType::IdleValueMultiplier, StatLayerType::Restaurant, 0);
        // Worked out from the whole stored time, so it replaces an uncollected offer instead of
        // being added to it. A rate of 2 over 10800 s with a value multiplier of 1.5 gives 32400.
        // This comes before the next steps because they need the entity that carries the amount.
        _game.ReplaceIdleCash(valueMultiplier * (_game.idleCashProduction().Value * double(duration)));
        GameEntity& idle = *_game.idleCashEntity();
        idle.ReplaceAdPlacement(Placement);
        // The popup reads the capped duration from the same entity to show it against the longest
        // possible time.
        idle.ReplaceIdleDuration(duration);
    }

    GameContext& _game;
};

// Opens the panel once for a batch. The panel looks up the idle cash entity itself, so nothing is
// handed over.
class IdleCashPopupSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit IdleCashPopupSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::IdleCash().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasIdleCash(); }
    void Execute(std::span<GameEntity* const>) override { UiContextExtensions::OpenIdleCashPanel(_contexts); }

    Contexts& _contexts;
};

// A granted video multiplies the idle cash, in place so that nothing reacts to it as a new amount, and collects it.
class IdleCashRewardedSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit IdleCashRewardedSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Claim().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isClaim() && e.hasIdleCash(); }

    void Execute(GameEntity& idle) override
    {
        // Written through the reference rather than with ReplaceIdleCash, which would trigger the
        // popup system again. With a multiplier of 3, an offer of 100 becomes 300 before the
        // Collect flag sends it on to be paid.
        idle.idleCash().Value *= _game.idleConfig().Value->IdleRewardedMultiplier();
        idle.isCollect(true);
    }

    GameContext& _game;
};

// Pays the idle cash and clears the whole stored time, not just the part that was paid.
class IdleCashCollectSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit IdleCashCollectSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Collect().Added()), _game(contexts.game)
    {}

private:
    // The check for the destroyed mark keeps an offer from being paid twice, since Execute sets
    // that mark on its first payment.
    bool Filter(const GameEntity& e) const override { return e.isCollect() && e.hasIdleCash() && !e.isDestroyed(); }

    void Execute(GameEntity& idle) override
    {
        idle.isDestroyed(true);
        CoinExtension::AddCurrencyAmount(_game, CurrencyType::Cash, idle.idleCash().Value, "idle_cash").isReward(true);
        // If 10800 s of a stored 15000 s were paid, the other 4200 s are dropped here, so the next
        // offer starts from an empty store.
        IdleRecord(_game).StoredIdleDuration = 0;
    }

    GameContext& _game;
};

// One reminder while the game is paused; coming back cancels every reminder of the game.
class IdleCashPushNoteSystem final : public ecs::ReactiveSystem<AppEntity>
{
public:
    explicit IdleCashPushNoteSystem(Contexts& contexts)
        : ReactiveSystem(contexts.app, AppMatcher::AppPaused().AddedOrRemoved()), _contexts(contexts)
    {}

private:
    // Both edges of the pause pass, because Execute reads the current state from the context to
    // tell pausing from resuming.
    bool Filter(const AppEntity&) const override { return true; }

    void Execute(std::span<AppEntity* const>) override
    {
        if (!_contexts.service.hasPushNotificationService())
            return;
        IPushNotificationService& service = *_contexts.service.pushNotificationService().Value;
        if (!_contexts.app.isAppPaused())
        {
            service.StopAllPushNotifications();
            return;
        }
        const IIdleConfig& config = *_contexts.game.idleConfig().Value;
        const auto& messages = config.PushNotificationMessages();
        // An empty list has to end here, as the next line picks an element from it.
        if (messages.empty())
            return;
        const std::string& message = messages[std::size_t(EngineOf(_contexts).Random().Range(0, int(messages.size())))];
        const DateTime now = DateTimeProvider::UtcNow();
        const DateTime fireTime = Dates::AddSeconds(now, config.PushNotificationCooldown());
        GameConsole::Log("Now: " + UniversalSortable(now));
        GameConsole::Log("Schedule push notification: " + UniversalSortable(fireTime));
        std::shared_ptr<IPushNotification> note = service.CreatePushNotification();
        note->Title(message);
        note->FireTime(fireTime);
        note->SmallIcon("icon_0");
        note->LargeIcon("icon_1");
        service.SendPushNotification(note, _contexts.game.serviceConfig().Value->ChannelID());
    }

    Contexts& _contexts;
};

} // namespace

// Added in the order in which the work flows: the rate before the offer that uses it, the offer
// before its popup, and the reward before the collection that pays the multiplied amount.
IdleCashFeature::IdleCashFeature(Contexts& contexts) : Feature("IdleCashFeature")
{
    Add<IdleCashProductionSystem>(contexts);
    Add<IdleCashEventEndSystem>(contexts);
    Add<IdleCashSystem>(contexts);
    Add<IdleCashPopupSystem>(contexts);
    Add<IdleCashRewardedSystem>(contexts);
    Add<IdleCashCollectSystem>(contexts);
    Add<IdleCashPushNoteSystem>(contexts);
}

} // namespace brindle
