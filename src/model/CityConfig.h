#pragma once

#include "engine/scene/Template.h"
#include "model/LazyRef.h"
#include "model/RestaurantConfig.h"

#include <string>
#include <vector>

namespace brindle
{

// One city of the chain: its name, its scenery and its restaurants in the order they are bought.
struct CityConfig
{
    std::string Name;
    std::string CityIcon;
    Template CityDecoration;
    // A restaurant's position here is its index in the city.
    std::vector<LazyRef<RestaurantConfig>> Restaurants;
};

} // namespace brindle
