#pragma once

namespace brindle
{

class GameContext;
struct CityConfig;
struct RestaurantConfig;
struct RestaurantRewardsData;
template <class T>
struct LazyRef;

namespace CityConfigExtensions
{
// The city of a restaurant id, loaded.
const CityConfig& GetCityConfigWithRestaurantId(GameContext& context, int restaurantId);
// The live restaurant's city; throws "No restaurant id is set" between restaurants.
const CityConfig& GetCurrentCityConfig(GameContext& context);
bool IsLastRestaurant(GameContext& context, int restaurantId);
// The restaurant at this id's index in the live restaurant's city: callers ask for the next one of the same city.
const RestaurantConfig& GetRestaurantConfig(GameContext& context, int restaurantId);
// Where a restaurant's configuration is found: in an event, the event of that type; else the chain's city.
const LazyRef<RestaurantConfig>& GetRestaurantConfigRef(GameContext& context, int restaurantId);
} // namespace CityConfigExtensions

namespace RestaurantRewardsExtensions
{
// The chest tier for a restaurant of this many dishes; the very first restaurant gives no small chests.
RestaurantRewardsData GetRewards(GameContext& context, const RestaurantConfig& config, int id);
} // namespace RestaurantRewardsExtensions

} // namespace brindle
