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
    // The most guests on foot before any table opens: the first and those of the guest rows.
    std::optional<int> WalkersBeforeTables;
    // The guests on foot that each table brings, in the order the tables open.
    std::vector<int> TableGuests;
    // A full load of passengers at every dock.
    int Passengers = 0;
    // The area that the restaurant names for the player's own character, or -1 for the plan's own choice.
    int PlayerCharacterAreaId = -1;
};

namespace LayoutCheck
{

// What the layout needs whatever restaurant uses it: areas, floors, stations, seats, paths, rails and the road.
std::vector<LayoutProblem> Check(const RestaurantLayoutConfig& layout);
// What the restaurant needs of it on top: a station per dish, plants only where dishes are harvested, a table per
// table upgrade, a seat for every guest whichever tables are open, listed in the order the tables unlock, and an area
// open from the start for the player's own character.
std::vector<LayoutProblem> CheckFor(const RestaurantLayoutConfig& layout, const RestaurantFacts& restaurant);

} // namespace LayoutCheck

} // namespace brindle
