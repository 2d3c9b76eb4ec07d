/*
 * Starts, announces and stops the weekly event by comparing the schedule with what the Game
 * context holds. The schedule is the event time provider; a running or announced event is an
 * entity with an id and an end date, and the player's progress sits in the savegame's record,
 * apart from that entity. A start brings the record in line with the schedule's id before it makes
 * the entity. Leaving the event restaurant is only requested here, as a ChangeGameMode on the
 * restaurant entity.
 */
#include "liveops/events/EventExtensions.h"

#include "engine/Engine.h"
#include "generated/Contexts.h"
#include "liveops/gamemode/GameModeSwitch.h"
#include "model/GameModeContextExtensions.h"
#include "model/IEventTimeProvider.h"
#include "model/Runtime.h"
#include "model/config/ConfigAssets.h"
#include "model/config/EventConfig.h"
#include "model/config/IWorldConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/time/DateTimeProvider.h"
#include "model/time/Dates.h"

#include <chrono>

namespace brindle
{
namespace
{

void Log(std::string_view text)
{
    if (Engine* engine = FindEngineOf(Contexts::sharedInstance()))
        engine->Console().Log(text);
}

// "2026-01-08 00:00:00", read in the date's own kind.
std::string DateText(DateTime date)
{
    const std::int64_t days = date.Ticks / Dates::TicksPerDay;
    // sys_days counts from 1970-01-01 and the ticks from an earlier day, hence the shift: day
    // 719,163 becomes 1, which is 1970-01-02.
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days - 719'162}}};
    const TimeSpan time{date.Ticks % Dates::TicksPerDay};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(ymd.year()), unsigned(ymd.month()),
                       unsigned(ymd.day()), Dates::Hours(time), Dates::Minutes(time), Dates::Seconds(time));
}

// Null until a schedule is set. The callers then start nothing, and the stop checks take it as no
// event scheduled.
IEventTimeProvider* Provider(GameContext& context)
{
    return context.hasEventTimeProvider() ? context.eventTimeProvider().Value.get() : nullptr;
}

BrindlecourtSavegame& GameRecord(GameContext& context)
{
    return *context.gameSavegame().Value;
}

} // namespace

namespace EventExtensions
{

void TryStartEvent(GameContext& context)
{
    IEventTimeProvider* provider = Provider(context);
    if (!provider)
        return;
    const auto data = provider->TryGetCurrentEventData();
    if (!data)
        return;
    // The announcement goes as soon as an event is current, even if the start is put off or
    // refused further down.
    if (GameEntity* upcoming = context.upcomingEventEntity())
        upcoming->isDestroyed(true);

    BrindlecourtSavegame& savegame = GameRecord(context);
    if (!savegame.EventSavegame || savegame.EventSavegame->EventID != data->EventID)
    {
        // The old week's restaurant may still be live, or a switch under way: its record must not be swapped under
        // it. The old event goes now; the new one starts once the game is back in the chain.
        if (GameModeContextExtensions::IsGameMode(context, GameMode::Event) || GameModeSwitch::IsRunning(context))
        {
            StopEvent(context);
            return;
        }
        savegame.EventSavegame = EventSavegameExtensions::CreateEventSavegame(context, data->EventID);
        savegame.LastGameMode = GameMode::Normal;
    }

    if (GameEntity* active = context.activeEventEntity())
    {
        // Keeping the entity keeps its tier and end date; a new one would begin at tier -1 again.
        if (active->hasEventID() && active->eventID().Value == data->EventID)
            return;
        StopEvent(context);
    }

    // The record decides whether the event is over: with 3 tiers, 3 collected rewards make no
    // entity, while 2 let the event start.
    if (savegame.EventSavegame->CollectedRewards.size() == GetEventConfig(context, data->EventID).RewardTiers.size())
    {
        Log("Event already completed");
        return;
    }

    GameEntity& e = context.CreateEntity();
    e.isActiveEvent(true);
    e.AddEventID(data->EventID);
    e.AddEndDate(data->EndTime);
    e.isShowRemainingSeconds(true);
    // No badge yet. GetCurrentBadgeIcon gives null for it.
    e.AddEventTier(-1);
    Log(fmt::format("Starting Event: {}", data->EventID));
}

void TryStartUpcomingEvent(GameContext& context)
{
    IEventTimeProvider* provider = Provider(context);
    if (context.isActiveEvent() || context.isUpcomingEvent() || !provider)
        return;
    const auto data = provider->TryGetNextEventAnnouncementTime();
    if (!data)
        return;
    GameEntity& e = context.CreateEntity();
    e.isUpcomingEvent(true);
    e.AddEventID(data->EventID);
    Log("Announcement End date: " + DateText(data->EndTime));
    // The end of the announcement is the start of the event; the countdown and the push
    // notification both rely on this.
    e.AddEndDate(data->EndTime);
    e.isShowRemainingSeconds(true);
}

void StopEvent(GameContext& context)
{
    GameEntity* active = context.activeEventEntity();
    if (!active)
        return;
    // The flag comes off at once, so that activeEventEntity no longer finds this entity when
    // TryStartEvent goes on to create the next event.
    active->isActiveEvent(false);
    active->isDestroyed(true);
    if (GameModeContextExtensions::IsGameMode(context, GameMode::Event))
        ExitEvent(context);
}

void TryStopEvent(GameContext& context)
{
    GameEntity* active = context.activeEventEntity();
    if (!active)
        return;
    IEventTimeProvider* provider = Provider(context);
    const auto data = provider ? provider->TryGetCurrentEventData() : std::nullopt;
    // Only the very same id keeps the event; another week, no data or no provider stops it.
    if (data && active->hasEventID() && active->eventID().Value == data->EventID)
        return;
    StopEvent(context);
}

void TryStopUpcomingEvent(GameContext& context)
{
    if (!context.isUpcomingEvent())
        return;
    IEventTimeProvider* provider = Provider(context);
    if (!provider || !provider->TryGetNextEventAnnouncementTime())
        context.isUpcomingEvent(false);
}

void ExitEvent(GameContext& context)
{
    // A switch under way ends in a restaurant of its own; the end of the switch leaves the event's if it must.
    GameEntity* restaurant = context.restaurantIdEntity();
    if (GameModeSwitch::IsRunning(context) || !restaurant || restaurant->hasChangeGameMode())
        return;
    // The target comes from the chain's own restaurant record, which is kept beside the event's,
    // so the player returns to the chain's current restaurant.
    restaurant->AddChangeGameMode(GameRecord(context).RestaurantSavegame->RestaurantId, GameMode::Normal);
}

void RecheckEvents(GameContext& context)
{
    // Stops come before starts, so that an outdated event or announcement does not hold back its
    // successor. The announcement comes last, as it is made only where no event runs.
    TryStopEvent(context);
    TryStopUpcomingEvent(context);
    TryStartEvent(context);
    TryStartUpcomingEvent(context);
}

int EventTypesLenght(GameContext& context)
{
    return int(context.worldConfig().Value->Events().size());
}

int GetEventType(GameContext& context, int eventId)
{
    if (eventId <= LastEventIdBeforeVersion21)
        return 0;
    // The types take turns: with 4 of them, event 26 gives 27 % 4 = 3 and event 27 gives 28 % 4 =
    // 0. The world config must hold at least one type, as a remainder by zero is undefined.
    return (eventId + 1) % EventTypesLenght(context);
}

const EventConfig& GetEventConfig(GameContext& context, int eventId)
{
    const auto& events = context.worldConfig().Value->Events();
    return ConfigAssets::Shared().Get(events.at(std::size_t(GetEventType(context, eventId))));
}

int GetCurrentEventId(GameContext& context)
{
    if (GameEntity* upcoming = context.upcomingEventEntity(); upcoming && upcoming->hasEventID())
        return upcoming->eventID().Value;
    if (GameEntity* active = context.activeEventEntity(); active && active->hasEventID())
        return active->eventID().Value;
    // 0 falls under the first type, so GetCurrentEventConfig still returns a config when no event
    // is there.
    return 0;
}

const EventConfig& GetCurrentEventConfig(GameContext& context)
{
    return GetEventConfig(context, GetCurrentEventId(context));
}

bool IsEventType(GameContext& context, int eventType)
{
    return GameModeContextExtensions::IsEventType(context, eventType);
}

} // namespace EventExtensions

namespace EventSavegameExtensions
{

std::shared_ptr<EventSavegame> CreateEventSavegame(GameContext& context, int eventId)
{
    auto record = std::make_shared<EventSavegame>();
    record->EventID = eventId;
    // The event type doubles as the id of the event's restaurant; entering it and the check after
    // a switch both count on that.
    record->RestaurantSavegame = RestaurantSavegameExtensions::CreateRestaurantSavegame(
        EventExtensions::GetEventType(context, eventId), DateTimeProvider::UtcNow());
    // An event restaurant's upgrades are open from its start.
    record->RestaurantSavegame->UpgradesUnlocked = true;
    return record;
}

} // namespace EventSavegameExtensions

} // namespace brindle
