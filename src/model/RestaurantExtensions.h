#pragma once

namespace brindle
{

class GameContext;
class GameEntity;
class UiContext;
class UiEntity;
struct ItemConfig;
struct RestaurantConfig;
class RestaurantLayoutConfig;

// Restaurant ids: city index × 1000 + the restaurant's index in its city; in an event, the event type.
namespace IdHelper
{
inline constexpr int BaseCityId = 1000;
inline int GetCityIdx(int restaurantId)
{
    return restaurantId / BaseCityId;
}
inline int GetRestaurantIdx(int restaurantId)
{
    return restaurantId % BaseCityId;
}
} // namespace IdHelper

namespace RestaurantExtensions
{
// An entity of the live restaurant, destroyed when the restaurant is left.
GameEntity& CreateRestaurantEntity(GameContext& context);
UiEntity& CreateRestaurantEntity(UiContext& context);
} // namespace RestaurantExtensions

namespace RestaurantConfigExtensions
{
// The live restaurant's dish of this type, loaded on first use. Throws std::out_of_range for an item type that the
// restaurant does not have.
const ItemConfig& GetItemConfig(GameContext& context, int itemType);
// The live restaurant's floor plan, loaded on first use.
const RestaurantLayoutConfig& GetLayoutConfig(GameContext& context);
// The area of the player's own character and of invited helpers (`PlayerAreaOf`), or -1 without a restaurant or a
// floor plan, where the last area is taken.
int GetPlayerAreaIdx(GameContext& context);
} // namespace RestaurantConfigExtensions

} // namespace brindle
