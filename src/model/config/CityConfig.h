#pragma once

#include "engine/scene/Template.h"
#include "model/AssetRef.h"
#include "model/config/LazyRef.h"
#include "model/config/RestaurantConfig.h"

#include <string>
#include <vector>

namespace brindle
{

// One city of the chain: its name, its scenery and its restaurants in the order they are bought.
class CityConfig
{
public:
    std::string Name;
    AssetRef<Sprite> CityIcon;
    Template CityDecoration;
    // A restaurant's position here is its index in the city.
    std::vector<LazyRef<RestaurantConfig>> Restaurants;
};

} // namespace brindle
