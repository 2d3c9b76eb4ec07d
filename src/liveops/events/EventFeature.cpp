/*
 * Drives the weekly event from its announcement to its removal, through small systems that run in
 * the order the feature adds them. They react to changes on entities and leave the decisions about
 * the schedule to EventExtensions, so what they share lives in the contexts. A Timer that goes
 * away moves the event on: an announcement turns into a running event, and a running event ends.
 * Entering and leaving the event restaurant are requests placed on the restaurant entity, and
 * EventSwitchEndedSystem settles whatever changed while a switch ran. A resume of the app asks the
 * schedule again.
 */
#include "liveops/events/EventFeature.h"

#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"
#include "liveops/eventrewards/EventRewardSystems.h"
#include "liveops/events/EventExtensions.h"
#include "liveops/events/EventTimeProvider.h"
#include "liveops/eventviews/EventViews.h"
#include "liveops/gamemode/GameModeSwitch.h"
#include "liveops/mine/EventMineFeature.h"
#include "model/Barrier.h"
#include "model/GameModeContextExtensions.h"
#include "model/config/ConfigAssets.h"
#include "model/config/EventConfig.h"
#include "model/config/IEventFeatureConfig.h"
#include "model/config/IServiceConfig.h"
#include "model/config/IWorldConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/services/IPushNotificationService.h"
#include "model/time/DateTimeProvider.h"
#include "model/time/Dates.h"

namespace brindle
{
namespace
{

bool InEvent(GameContext& game)
{
    return GameModeContextExtensions::IsGameMode(game, GameMode::Event);
}

// Puts the weekly schedule in place and starts what it says at start-up, before the game mode is read.
class EventInitializeSystem final : public ecs::IInitializeSystem
{
public:
    explicit EventInitializeSystem(Contexts& contexts) : _game(contexts.game) {}

    void Initialize() override
    {
        // The provider must be in place before the two calls below, which do nothing without one.
        _game.ReplaceEventTimeProvider(std::make_shared<EventTimeProvider>());
        EventExtensions::TryStartUpcomingEvent(_game);
        // Comes second, so that a current event also clears an announcement made just before.
        EventExtensions::TryStartEvent(_game);
    }

private:
    GameContext& _game;
};

// Asks for the flight into the running event's restaurant. A tap while a switch runs, or inside that restaurant
// already, asks for nothing.
class EnterEventRestaurantSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EnterEventRestaurantSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EnterEventRestaurant().Added()), _game(contexts.game)
    {}

private:
    // Checks the running event on the context, not on the entity that carries the tap.
    bool Filter(const GameEntity& e) const override { return e.isEnterEventRestaurant() && _game.isActiveEvent(); }

    void Execute(GameEntity&) override
    {
        // A record reset by hand is made again before its restaurant is entered.
        if (!_game.gameSavegame().Value->EventSavegame)
            EventExtensions::TryStartEvent(_game);
        // Read only after the call above, which may have created, replaced or stopped the running
        // event.
        GameEntity* active = _game.activeEventEntity();
        GameEntity* restaurant = _game.restaurantIdEntity();
        // A ChangeGameMode already on the restaurant is a request still waiting, so a second tap
        // must not add another.
        if (!active || !active->hasEventID() || GameModeSwitch::IsRunning(_game) || !restaurant ||
            restaurant->hasChangeGameMode())
            return;
        // The event type is also the id of the restaurant to fly to, so it serves both for the
        // check and for the request.
        const int type = EventExtensions::GetEventType(_game, active->eventID().Value);
        if (EventExtensions::IsEventType(_game, type))
            return;
        restaurant->AddChangeGameMode(type, GameMode::Event);
    }

    GameContext& _game;
};

// Once a switch has ended: an event restaurant whose event stopped or changed meanwhile is left, and back in the
// chain the schedule is asked again, for the week that could not start while its predecessor's restaurant was live.
class EventSwitchEndedSystem final : public ecs::IExecuteSystem
{
public:
    explicit EventSwitchEndedSystem(Contexts& contexts) : _game(contexts.game) {}

private:
    void Execute() override
    {
        // Asked on every run, but the rest happens only when a switch is reported as ended.
        if (!GameModeSwitch::TakeEnded(_game))
            return;
        if (InEvent(_game))
        {
            GameEntity* active = _game.activeEventEntity();
            // Compares the type of the running event with the id of the restaurant now live. If
            // the switch led to restaurant 1 and the running event is now of type 2, or none runs,
            // the player is sent back.
            const bool current =
                active && active->hasEventID() && _game.hasRestaurantId() &&
                EventExtensions::GetEventType(_game, active->eventID().Value) == _game.restaurantId().Value;
            if (!current)
                EventExtensions::ExitEvent(_game);
            // Nothing is started from inside an event restaurant. Leaving it is a switch too, and
            // its end comes back here in the chain.
            return;
        }
        // The event is tried before the announcement, which is skipped once one runs.
        EventExtensions::TryStartEvent(_game);
        EventExtensions::TryStartUpcomingEvent(_game);
    }

    GameContext& _game;
};

// Opens the event to the player on entering a restaurant far enough along the chain, or any event restaurant.
class UnlockEventFeature final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit UnlockEventFeature(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EnterRestaurant().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasEnterRestaurant(); }

    void Execute(GameEntity& e) override
    {
        // In the event the restaurant's id is an event type and says nothing about progress, so
        // the mode alone decides there. In the chain, an UnlockLevel of 5 opens the event at
        // restaurant 5 and beyond, not at 4. The flag is only ever set here, so a later visit to
        // an early restaurant does not close the event again.
        if (e.enterRestaurant().Value >= _game.eventFeatureConfig().Value->UnlockLevel() || InEvent(_game))
            _game.isEventFeatureUnlocked(true);
    }

    GameContext& _game;
};

// A replaced schedule asks again what runs; the first one does not.
class StartEventOnTimeProviderChangeSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit StartEventOnTimeProviderChangeSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EventTimeProvider().Removed()), _game(contexts.game)
    {}

private:
    // Passes only when a new provider has taken the old one's place, as a re-check without any
    // would stop the running event.
    bool Filter(const GameEntity&) const override { return _game.hasEventTimeProvider(); }
    // Takes the whole batch at once, so the schedule is asked a single time however many entities
    // changed. After StartDebugEvent the id already matches, and the event it started is kept.
    void Execute(std::span<GameEntity* const>) override { EventExtensions::RecheckEvents(_game); }

    GameContext& _game;
};

// At the end of the announcement the event starts. A countdown that ends a moment before the start, as frame times
// may make it, is armed again for what is left, so that the start does not wait for the next resume.
class StartEventFromUpcomingSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit StartEventFromUpcomingSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Timer().Removed()), _game(contexts.game)
    {}

private:
    // The timer must still be gone when the system runs, which leaves out one that was set again
    // in the meantime.
    bool Filter(const GameEntity& e) const override { return e.isUpcomingEvent() && !e.hasTimer(); }

    void Execute(GameEntity& e) override
    {
        if (e.hasEndDate())
        {
            // For an announcement the end date is the event's start. With 0.02 seconds left the
            // timer is set to 0.02 and its end leads here again; at 0 or below the event starts.
            const double left = Dates::TotalSeconds(e.endDate().Value - DateTimeProvider::UtcNow());
            if (left > 0)
            {
                e.ReplaceTimer(left);
                return;
            }
        }
        // The announcement goes even when the schedule then names no current event, in which case
        // TryStartEvent returns before its own clean-up.
        e.isDestroyed(true);
        EventExtensions::TryStartEvent(_game);
    }

    GameContext& _game;
};

// On resume, brings event and announcement in line with the schedule, since either may have run
// out or come due during the pause.
class StartOrStopEventFromPauseSystem final : public ecs::ReactiveSystem<AppEntity>
{
public:
    explicit StartOrStopEventFromPauseSystem(Contexts& contexts)
        : ReactiveSystem(contexts.app, AppMatcher::AppPaused().Removed()), _contexts(contexts)
    {}

private:
    bool Filter(const AppEntity&) const override { return !_contexts.app.isAppPaused(); }
    void Execute(std::span<AppEntity* const>) override { EventExtensions::RecheckEvents(_contexts.game); }

    Contexts& _contexts;
};

// Announces the next event at start-up and after each resume. It repeats what the initialisation
// and the re-check before it have asked, and changes nothing while an event runs or is announced
// already.
class UpcomingEventSystem final : public ecs::ReactiveSystem<AppEntity>, public ecs::IInitializeSystem
{
public:
    explicit UpcomingEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.app, AppMatcher::AppPaused().Removed()), _contexts(contexts)
    {}

    void Initialize() override { EventExtensions::TryStartUpcomingEvent(_contexts.game); }

private:
    bool Filter(const AppEntity&) const override { return !_contexts.app.isAppPaused(); }
    void Execute(std::span<AppEntity* const>) override { EventExtensions::TryStartUpcomingEvent(_contexts.game); }

    Contexts& _contexts;
};

// The running event's end. In its restaurant the player sees the time-up block and leaves from there.
class EventRunOutOfTimeSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EventRunOutOfTimeSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Timer().Removed()), _contexts(contexts)
    {}

private:
    // The same Timer serves announcements too, so the flag tells which of the two systems handles
    // its end.
    bool Filter(const GameEntity& e) const override { return e.isActiveEvent() && !e.hasTimer(); }

    void Execute(GameEntity& e) override
    {
        // Outside the restaurant nobody is playing the event, so its entity can go at once.
        if (!InEvent(_contexts.game))
        {
            e.isDestroyed(true);
            return;
        }
        GameEntity& block = EventViews::CreateTimeUpBlock(_contexts);
        // The block refers to the event's entity, which therefore has to outlive this call.
        block.AddFullScreenTutorialUi(GameEntityRef(e));
        block.isCleanupOnExit(true);
        // Only marks the event as over. It stays the active one until
        // EventFinishDeleteActiveEventSystem sees the player enter a restaurant in the normal
        // mode.
        e.isFinished(true);
    }

    Contexts& _contexts;
};

// Schedules the start notification at each pause during the announcement.
class EventPushNotificationSystem final : public ecs::ReactiveSystem<AppEntity>
{
public:
    explicit EventPushNotificationSystem(Contexts& contexts)
        : ReactiveSystem(contexts.app, AppMatcher::AppPaused().AddedOrRemoved()), _contexts(contexts)
    {}

private:
    bool Filter(const AppEntity&) const override
    {
        GameContext& game = _contexts.game;
        GameEntity* upcoming = game.upcomingEventEntity();
        // The system wakes on pause and on resume, but only the pause passes. While an event runs
        // there is no start to tell of.
        return _contexts.app.isAppPaused() && upcoming && upcoming->hasEndDate() && !game.isActiveEvent() &&
               _contexts.service.hasPushNotificationService();
    }

    void Execute(std::span<AppEntity* const>) override
    {
        GameContext& game = _contexts.game;
        // Filter has made sure of the announcement and its end date, so neither is checked again.
        const DateTime start = game.upcomingEventEntity()->endDate().Value;
        // The start may have come while the announcement still stands; a fire time in the past
        // would be no use.
        if (start <= DateTimeProvider::UtcNow())
            return;
        const auto& config = *game.eventFeatureConfig().Value;
        auto& service = *_contexts.service.pushNotificationService().Value;
        auto note = service.CreatePushNotification();
        note->Title(config.PushNoteTitle());
        note->FireTime(start);
        note->SmallIcon("icon_0");
        note->LargeIcon("icon_1");
        note->Text(config.PushNoteText());
        service.SendPushNotification(note, game.serviceConfig().Value->ChannelID());
    }

    Contexts& _contexts;
};

// A panel made earlier opens when a new event starts.
class EventPanelOpenSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EventPanelOpenSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::ActiveEvent().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity&) const override
    {
        // All three must hold when the event starts: a panel made later, or a feature unlocked
        // later, does not open through this system.
        return _game.isActiveEvent() && _game.isEventFeatureUnlocked() && _game.isEventPanel();
    }
    void Execute(std::span<GameEntity* const>) override { _game.eventPanelEntity()->isOpen(true); }

    GameContext& _game;
};

// A finished event goes once the player is back in the chain.
class EventFinishDeleteActiveEventSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EventFinishDeleteActiveEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EnterRestaurant().Added()), _game(contexts.game)
    {}

private:
    // The mode matters as well as the entry: a finished event must not vanish when the restaurant
    // entered is an event's.
    bool Filter(const GameEntity& e) const override
    {
        GameEntity* active = _game.activeEventEntity();
        return e.hasEnterRestaurant() && active && active->isFinished() &&
               GameModeContextExtensions::IsGameMode(_game, GameMode::Normal);
    }
    void Execute(std::span<GameEntity* const>) override { _game.activeEventEntity()->isDestroyed(true); }

    GameContext& _game;
};

// Puts the restaurant's config on the event's own entity as the event starts, so it is loaded for
// the running event's type and goes with that entity.
class LoadEventRestaurantConfigSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit LoadEventRestaurantConfigSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::ActiveEvent().Added()), _game(contexts.game)
    {}

private:
    // TryStartEvent sets the flag before the id, but this is asked later, when both are on the
    // entity.
    bool Filter(const GameEntity& e) const override { return e.isActiveEvent() && e.hasEventID(); }

    void Execute(GameEntity& e) override
    {
        const EventConfig& config = EventExtensions::GetEventConfig(_game, e.eventID().Value);
        e.ReplaceEventRestaurantConfig(ConfigAssets::Shared().Load(config.Restaurant));
    }

    GameContext& _game;
};

} // namespace

// The order counts. The schedule is set up first, the systems that start or stop events come next,
// and those that react to a new event, such as the panel, the tiers and the restaurant's config,
// stand after them to meet it in the same pass.
EventFeature::EventFeature(Contexts& contexts) : Feature("EventFeature")
{
    Add<EventInitializeSystem>(contexts);
    Add<EnterEventRestaurantSystem>(contexts);
    // These systems go into the barrier after the game, not into this feature, so the barrier must
    // exist before the feature is built.
    EventViews::AddOverlaySetup(*contexts.app.afterGameBarrier().Value, contexts);
    EventViews::AddBadgePopupSystems(*contexts.app.afterGameBarrier().Value, contexts);
    Add<EventSwitchEndedSystem>(contexts);
    Add<UnlockEventFeature>(contexts);
    Add<StartEventOnTimeProviderChangeSystem>(contexts);
    Add<StartEventFromUpcomingSystem>(contexts);
    Add<StartOrStopEventFromPauseSystem>(contexts);
    Add<UpcomingEventSystem>(contexts);
    Add<EventRunOutOfTimeSystem>(contexts);
    Add<EventPushNotificationSystem>(contexts);
    Add<EventPanelOpenSystem>(contexts);
    EventRewardSystems::AddTierSystems(*this, contexts);
    // Stands after the tier systems, so that they still see the finished event before it is marked
    // for removal.
    Add<EventFinishDeleteActiveEventSystem>(contexts);
    Add<LoadEventRestaurantConfigSystem>(contexts);
    EventRewardSystems::AddTrackingSystem(*this, contexts);
    Add<EventMineFeature>(contexts);
}

} // namespace brindle
