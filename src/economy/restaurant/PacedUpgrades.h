#pragma once

#include "model/config/RestaurantUpgradeConfig.h"
#include "model/config/UpgradePacing.h"

#include <string>
#include <vector>

namespace brindle
{

struct ItemConfig;
class RestaurantLayoutConfig;

// The upgrade tables of a restaurant derived from its pacing, so that a city of restaurants needs no written tables.
// Prices are on one axis from the end of the opening rows to the price of the dearest station's top level, evenly in
// log price; each kind of row has its places on it.
namespace PacedUpgrades
{

// What the floor plan offers to upgrade.
struct Floor
{
    // The areas that have workers, in area order.
    std::vector<int> WorkerAreas;
    int Tables = 0;
    // The seats at each table, in table order, and those at the bars, which are there from the start.
    std::vector<int> TableSeats;
    int BarSeats = 0;
    // Whether guests walk in, and the most passengers that the docks hold at once (the reader fills it in).
    bool Walkers = false;
    int Passengers = 0;
    bool Cars = false;
    // Sub-areas are numbered across the areas; the first is open from the start.
    int SubAreas = 0;
    // Docks that start locked, by their index.
    std::vector<int> LockedDocks;
};

Floor FloorOf(const RestaurantLayoutConfig& layout);

struct Inputs
{
    int RestaurantId = 0;
    int MaxStationLevel = 1;
    const PacingCurve* Curve = nullptr;
    // The theme's titles; none gives numbered titles.
    const std::vector<std::string>* Titles = nullptr;
    int TitleOffset = 0;
    double Ease = 1.0;
    std::vector<const ItemConfig*> Dishes;
    Floor Plan;
};

// The product of the climbing rows for a level cap, read off the curve.
double ClimbProduct(const PacingCurve& curve, int maxStationLevel);
// How many opening rows cancel the city's multiplier, and each one's factor.
int OpeningRows(int cityIdx);
double OpeningMultiplier(int cityIdx);

RestaurantUpgradeConfig Derive(const Inputs& inputs);

} // namespace PacedUpgrades

} // namespace brindle
