#pragma once

#include <vector>

namespace brindle
{

// Chests for a restaurant with at most StationCountMax dishes.
struct RestaurantRewardsData
{
    int StationCountMax = 0;
    int SmallChests = 0;
};

// The chest tiers granted for restaurants, in order of their station counts.
class IRestaurantRewardsConfig
{
public:
    virtual ~IRestaurantRewardsConfig() = default;
    virtual const std::vector<RestaurantRewardsData>& Rewards() const = 0;
};

} // namespace brindle
