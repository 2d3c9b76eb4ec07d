#pragma once

#include "model/config/RestaurantRewardsData.h"

#include <vector>

namespace brindle
{

// The chests granted for restaurant progress.
class IRestaurantRewardsConfig
{
public:
    virtual ~IRestaurantRewardsConfig() = default;

    virtual const std::vector<RestaurantRewardsData>& Rewards() const = 0;
};

} // namespace brindle
