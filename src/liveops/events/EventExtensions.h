#pragma once

#include "model/ComponentTypes.h"
#include "model/GameModeContextExtensions.h"

namespace brindle
{

class EventConfig;
class GameContext;
struct EventSavegame;

// The weekly event's lifecycle and lookups, over the Game context.
namespace EventExtensions
{
// Events up to this id all are of the first type, with their looks in plain turn.
inline constexpr int LastEventIdBeforeVersion21 = 25;

// Starts the schedule's current event, replacing the savegame's record when the week changed.
void TryStartEvent(GameContext& context);
// Announces the schedule's next event while none runs or is announced.
void TryStartUpcomingEvent(GameContext& context);
// Stops the running event unless the schedule still runs it.
void TryStopEvent(GameContext& context);
// Takes the announcement away when the schedule no longer announces it.
void TryStopUpcomingEvent(GameContext& context);
// Stops the running event and, inside its restaurant, goes back to the chain.
void StopEvent(GameContext& context);
// Asks to go back to the chain's restaurant. Nothing while a switch of mode runs or one is asked for already.
void ExitEvent(GameContext& context);
// The re-check after a pause or a change of schedule.
void RecheckEvents(GameContext& context);

int EventTypesLenght(GameContext& context);
int GetEventType(GameContext& context, int eventId);
const EventConfig& GetEventConfig(GameContext& context, int eventId);
// The announced event's id, else the running one's, else 0.
int GetCurrentEventId(GameContext& context);
const EventConfig& GetCurrentEventConfig(GameContext& context);
// In the event mode, playing this type's restaurant.
bool IsEventType(GameContext& context, int eventType);
} // namespace EventExtensions

namespace EventSavegameExtensions
{
std::shared_ptr<EventSavegame> CreateEventSavegame(GameContext& context, int eventId);
} // namespace EventSavegameExtensions

} // namespace brindle
