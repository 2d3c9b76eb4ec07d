/*
 * Changes the event's savegame records or its schedule directly, on behalf of the debug page.
 */
#include "liveops/events/EventCheats.h"

#include "generated/Contexts.h"
#include "liveops/events/EventExtensions.h"
#include "liveops/events/EventTimeProvider.h"
#include "liveops/gamemode/GameModeSwitch.h"
#include "model/GameModeContextExtensions.h"
#include "model/savegame/BrindlecourtSavegame.h"

namespace brindle::EventCheats
{

bool ResetEvent(GameContext& context)
{
    if (GameModeContextExtensions::IsGameMode(context, GameMode::Event) || GameModeSwitch::IsRunning(context))
        return false;
    // The running event's entity stays; the next TryStartEvent with a current event finds no
    // record and makes a new one.
    context.gameSavegame().Value->EventSavegame = nullptr;
    return true;
}

void StartDebugEvent(GameContext& context, int eventId)
{
    // The new schedule goes in first, because TryStartEvent asks it which event runs.
    context.ReplaceEventTimeProvider(std::make_shared<DebugEventTimeProvider>(eventId));
    EventExtensions::TryStartEvent(context);
}

void ResetBadges(GameContext& context)
{
    context.gameSavegame().Value->EventCompletionSavegame = std::make_shared<EventCompletionSavegame>();
}

void UnlockAllBadges(GameContext& context)
{
    context.ReplaceUnlockedBadges({});
}

} // namespace brindle::EventCheats
