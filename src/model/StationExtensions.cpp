#include "model/StationExtensions.h"

#include "generated/Contexts.h"
#include "model/RestaurantExtensions.h"

namespace brindle
{

GameEntity* StationExtensions::HighestStation(GameContext& context)
{
    GameEntity* highest = nullptr;
    for (GameEntity& station : context.GetGroup(GameMatcher::AllOf(GameMatcher::StationIdx(), GameMatcher::ItemType())))
        if (!highest || station.itemType().Value > highest->itemType().Value)
            highest = &station;
    return highest;
}

bool StationExtensions::StationReachedLevel(GameContext& context, int stationIdx, int level)
{
    const GameEntity* station = ContextsExtensions::GetEntityWithStationIdx(context, stationIdx);
    return station && station->hasLevel() && station->level().Value >= level;
}

GameEntity& GameContextExtensions::CreateChest(GameContext& context, int chestType, bool openImmediately)
{
    GameEntity& chest = RestaurantExtensions::CreateRestaurantEntity(context);
    chest.isEquipmentChest(true);
    // Locked first, so that a chest opened at once is unlocked as a stored one is, and opens the same way.
    chest.isLocked(true);
    chest.isLocked(!openImmediately);
    chest.AddEquipmentChestType(chestType);
    return chest;
}

} // namespace brindle
