/*
 * Creates station slots, answers questions about the restaurant's stations as a whole, and passes
 * selection from a station on to its slots. The queries run over entity groups and gather the
 * matches in one shared buffer, so no answer is cached between calls.
 */
#include "simulation/stations/StationExtensions.h"

#include "generated/Contexts.h"
#include "model/RestaurantExtensions.h"
#include "model/views/GameViews.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace brindle
{

namespace
{

// One buffer reused by the queries below to save allocations. A second GetEntities into it
// overwrites the first result, so these loops must not be nested or call one another.
std::vector<GameEntity*>& Scratch()
{
    static std::vector<GameEntity*> scratch;
    return scratch;
}

ecs::Group<GameEntity>& Stations(GameContext& context)
{
    return context.GetGroup(GameMatcher::AllOf(GameMatcher::StationIdx()));
}

} // namespace

// Links the slot to its station but does not add it to the station's own slot list, which
// SetSelected walks.
GameEntity& StationExtensions::CreateStationSlot(Contexts& contexts, GameEntity& station, Vector2Int position,
                                                 Vector2Int direction)
{
    GameEntity& slot = RestaurantExtensions::CreateRestaurantEntity(contexts.game);
    slot.AddGridPosition(position);
    slot.AddGridDirection(direction);
    slot.AddAssignedStation(station);
    const std::string style = station.hasSlotStyle() ? station.slotStyle().Value : std::string("Default");
    GameEntityExtensions::AddViewFromTemplate(contexts, slot, Template("StationSlotView" + style));
    slot.isStationSlot(true);
    slot.isNotWalkable(true);
    slot.isClickable(true);
    return slot;
}

// With no stations at all the answer is true.
bool StationExtensions::AllStationsUnlocked(GameContext& context)
{
    for (GameEntity* station : Stations(context).GetEntities(Scratch()))
        if (station->isLocked())
            return false;
    return true;
}

bool StationExtensions::AllStationsMaxed(GameContext& context)
{
    for (GameEntity* station : Stations(context).GetEntities(Scratch()))
        if (!station->isMax())
            return false;
    return true;
}

// Stations at 1, 2 and 4 with 4 locked give 2; none unlocked gives 0.
int StationExtensions::HighestUnlockedStation(GameContext& context)
{
    auto& group = context.GetGroup(
        GameMatcher::AllOf(GameMatcher::ItemType(), GameMatcher::StationIdx()).NoneOf(GameMatcher::Locked()));
    int highest = 0;
    for (GameEntity* station : group.GetEntities(Scratch()))
        highest = std::max(highest, station->stationIdx().Value);
    return highest;
}

void StationExtensions::SetSelected(GameEntity& station, bool value)
{
    station.isSelected(value);
    if (!station.hasStationSlots())
        return;
    for (const GameEntityRef& ref : station.stationSlots().Value)
        if (GameEntity* slot = ref.Entity())
            slot->isSelected(value);
}

} // namespace brindle
