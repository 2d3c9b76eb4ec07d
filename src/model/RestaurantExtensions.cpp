/*
 * Marks new entities to go with the live restaurant, and resolves its config references to loaded
 * assets. The lookups go through ConfigAssets::Shared, so an engine with that service must be
 * bound to the shared contexts, whichever context is passed in.
 */
#include "model/RestaurantExtensions.h"

#include "generated/GameContext.h"
#include "generated/UiContext.h"
#include "model/config/ConfigAssets.h"
#include "model/config/RestaurantConfig.h"
#include "model/layout/PlayerArea.h"
#include "model/layout/RestaurantLayoutConfig.h"

namespace brindle
{

GameEntity& RestaurantExtensions::CreateRestaurantEntity(GameContext& context)
{
    GameEntity& entity = context.CreateEntity();
    entity.isCleanupOnExit(true);
    return entity;
}

UiEntity& RestaurantExtensions::CreateRestaurantEntity(UiContext& context)
{
    UiEntity& entity = context.CreateEntity();
    entity.isCleanupOnExit(true);
    return entity;
}

const ItemConfig& RestaurantConfigExtensions::GetItemConfig(GameContext& context, int itemType)
{
    // A negative item type becomes a huge std::size_t, so at rejects it too.
    return ConfigAssets::Shared().Get(context.restaurantConfig().Value->Items.at(std::size_t(itemType)));
}

const RestaurantLayoutConfig& RestaurantConfigExtensions::GetLayoutConfig(GameContext& context)
{
    return ConfigAssets::Shared().Get(context.restaurantConfig().Value->Layout);
}

int RestaurantConfigExtensions::GetPlayerAreaIdx(GameContext& context)
{
    if (!context.hasRestaurantConfig())
        return -1;
    const RestaurantConfig& config = *context.restaurantConfig().Value;
    // A negative id needs the floor plan to resolve it; without a layout name there is none to
    // load, and the id is returned unchanged.
    if (config.PlayerCharacterAreaId >= 0 || config.Layout.Name.empty())
        return config.PlayerCharacterAreaId;
    return PlayerAreaOf(GetLayoutConfig(context), config.PlayerCharacterAreaId);
}

} // namespace brindle
