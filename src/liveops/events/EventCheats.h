#pragma once

namespace brindle
{

class GameContext;

// The debug page's actions on the weekly event, for the "Event" page of the debug options.
namespace EventCheats
{
// Drops the event's record; refused (false) inside the event restaurant, whose progress lives in it.
bool ResetEvent(GameContext& context);
// Runs this event id for seven days from now, with no announcement.
void StartDebugEvent(GameContext& context, int eventId);
void ResetBadges(GameContext& context);
void UnlockAllBadges(GameContext& context);
} // namespace EventCheats

} // namespace brindle
