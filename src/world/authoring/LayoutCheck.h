#pragma once

#include "model/layout/RestaurantLayoutConfig.h"

#include <optional>
#include <string>
#include <vector>

namespace brindle
{

// Something in a layout that would stall the restaurant or stop it with an error, and the tile where it is.
struct LayoutProblem
{
    std::optional<Vector2Int> Tile;
    std::string Reason;
};

// What a restaurant that uses a layout asks of it; what is not known yet is not checked.
struct RestaurantFacts
{
    // Per dish, in the order of the restaurant's dishes: the k-th station makes the k-th dish.
    std::vector<bool> Harvested;
    // Per dish, or none when the machines are not known.
    std::vector<bool> PlantMachine;
    std::optional<int> TableUpgrades;
    // The most customers on foot at once: the first, those that upgrades and tables add, and every passenger.
    std::optional<int> MostPedestrians;
};

namespace LayoutCheck
{

// What the layout needs whatever restaurant uses it: areas, floors, stations, seats, paths, rails and the road.
std::vector<LayoutProblem> Check(const RestaurantLayoutConfig& layout);
// What the restaurant needs of it on top: a station per dish, plants only where dishes are harvested, a table per
// table upgrade and a seat per customer, listed in the order the tables unlock.
std::vector<LayoutProblem> CheckFor(const RestaurantLayoutConfig& layout, const RestaurantFacts& restaurant);

} // namespace LayoutCheck

} // namespace brindle
