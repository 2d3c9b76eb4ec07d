#include "model/RestaurantExtensions.h"

#include "generated/GameContext.h"
#include "generated/UiContext.h"
#include "model/RestaurantConfig.h"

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

const RestaurantLayoutConfig& RestaurantConfigExtensions::GetLayoutConfig(GameContext& context)
{
    return context.restaurantConfig().Value->Layout.Get();
}

const ItemConfig& RestaurantConfigExtensions::GetItemConfig(GameContext& context, int itemType)
{
    return context.restaurantConfig().Value->Items.at(std::size_t(itemType)).Get();
}

} // namespace brindle
