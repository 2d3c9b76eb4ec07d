/*
 * Finds the configuration behind a restaurant id and the chest tier that fits a restaurant. An id
 * splits into a city index and an index inside that city; the world config supplies the reference
 * and ConfigAssets loads it.
 */
#include "economy/restaurant/CityConfigExtensions.h"

#include "generated/GameContext.h"
#include "model/GameModeContextExtensions.h"
#include "model/RestaurantExtensions.h"
#include "model/config/CityConfig.h"
#include "model/config/ConfigAssets.h"
#include "model/config/EventConfig.h"
#include "model/config/IRestaurantRewardsConfig.h"
#include "model/config/IWorldConfig.h"

#include <stdexcept>

namespace brindle
{

const CityConfig& CityConfigExtensions::GetCityConfigWithRestaurantId(GameContext& context, int restaurantId)
{
    // A city index outside the list throws from at(), and a negative one becomes huge in the cast
    // and throws too.
    return ConfigAssets::Shared().Get(
        context.worldConfig().Value->Cities().at(std::size_t(IdHelper::GetCityIdx(restaurantId))));
}

const CityConfig& CityConfigExtensions::GetCurrentCityConfig(GameContext& context)
{
    if (!context.hasRestaurantId())
        throw std::runtime_error("No restaurant id is set");
    return GetCityConfigWithRestaurantId(context, context.restaurantId().Value);
}

bool CityConfigExtensions::IsLastRestaurant(GameContext& context, int restaurantId)
{
    const CityConfig& city = GetCityConfigWithRestaurantId(context, restaurantId);
    // With 5 restaurants only index 4 is the last; an index past the end gives false.
    return IdHelper::GetRestaurantIdx(restaurantId) + 1 == int(city.Restaurants.size());
}

const RestaurantConfig& CityConfigExtensions::GetRestaurantConfig(GameContext& context, int restaurantId)
{
    // Only the index part of the id counts here. Past the end of the city at() throws, so ask
    // IsLastRestaurant before going one further.
    return ConfigAssets::Shared().Get(
        GetCurrentCityConfig(context).Restaurants.at(std::size_t(IdHelper::GetRestaurantIdx(restaurantId))));
}

const LazyRef<RestaurantConfig>& CityConfigExtensions::GetRestaurantConfigRef(GameContext& context, int restaurantId)
{
    const IWorldConfig& world = *context.worldConfig().Value;
    // In an event the id is a plain index into Events() and is not split into city and restaurant.
    if (GameModeContextExtensions::IsGameMode(context, GameMode::Event))
        return ConfigAssets::Shared().Get(world.Events().at(std::size_t(restaurantId))).Restaurant;
    return GetCityConfigWithRestaurantId(context, restaurantId)
        .Restaurants.at(std::size_t(IdHelper::GetRestaurantIdx(restaurantId)));
}

RestaurantRewardsData RestaurantRewardsExtensions::GetRewards(GameContext& context, const RestaurantConfig& config,
                                                              int id)
{
    const auto& tiers = context.restaurantRewardsConfig().Value->Rewards();
    const int dishes = int(config.Items.size());
    // Each tier is a copy, so clearing its chests leaves the config alone. The first fit wins, so
    // tiers must stand in rising order: with limits 4 and 8, 6 dishes take the second.
    for (RestaurantRewardsData tier : tiers)
    {
        if (tier.StationCountMax >= dishes)
        {
            if (id <= 0)
                tier.SmallChests = 0;
            return tier;
        }
    }
    // More dishes than the highest limit fall back to the last tier; an empty list makes at()
    // throw.
    return tiers.at(tiers.size() - 1);
}

} // namespace brindle
