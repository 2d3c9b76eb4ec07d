/*
 * Fills the debug page with an editable event id and buttons that call EventCheats on the game
 * context.
 */
#include "liveops/events/EventCheatContainer.h"

#include "engine/Engine.h"
#include "generated/Contexts.h"
#include "liveops/events/EventCheats.h"
#include "model/Runtime.h"

namespace brindle
{

EventCheatContainer::EventCheatContainer(Contexts& contexts) : AbstractCheatContainer(contexts)
{
    Integer(
        "EventId", 10, [this] { return EventId; }, [this](int value) { EventId = value; }, 0.0f);
    Action("ResetEvent", 20, [this] {
        // A refused reset changes nothing, so the reason goes to the console when an engine is
        // found.
        if (!EventCheats::ResetEvent(gameContext()))
            if (Engine* engine = FindEngineOf(this->contexts()))
                engine->Console().LogWarning("The event's record is kept while its restaurant is played");
    });
    // Reads EventId at the press, not when the page is built, so the value set last is the one
    // run.
    Action("StartDebugEvent", 30, [this] { EventCheats::StartDebugEvent(gameContext(), EventId); });
    Action("ResetBadges", 40, [this] { EventCheats::ResetBadges(gameContext()); });
    Action("UnlockAllBadges", 50, [this] { EventCheats::UnlockAllBadges(gameContext()); });
}

} // namespace brindle
