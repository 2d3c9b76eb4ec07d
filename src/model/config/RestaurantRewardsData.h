#pragma once

namespace brindle
{

// The chests granted once a restaurant's stations reach a count.
struct RestaurantRewardsData
{
    int StationCountMax = 0;
    int SmallChests = 0;
};

} // namespace brindle
