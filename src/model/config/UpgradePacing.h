#pragma once

#include "model/config/LazyRef.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace brindle
{

// How quickly a restaurant's upgrade tables let it climb, shared by many restaurants: the product of the climbing
// all-dish rows by the station's level cap, and where the other kinds of rows stand on the way up.
struct PacingCurve
{
    // (level cap, product) points; between them the product is read off a straight line in log product.
    std::vector<std::pair<int, double>> ClimbProducts;
    // The price of the first opening row, once the city's multiplier is on it, and the factor to the next.
    double OpeningPrice = 15.0;
    double OpeningStep = 8.0 / 3.0;
    // Every row's multiplier or speed-up, by kind.
    float StationProfitMultiplier = 2.0f;
    float CookSpeedIncrease = 0.5f;
    float WorkerSpeedIncrease = 0.5f;
    // How many rows of each kind a station or an area gets.
    int StationProfitRows = 2;
    int CookSpeedRows = 2;
    int WorkerRowsPerArea = 2;
    int CustomerRows = 3;
    int CarRows = 2;
};

// Upgrade titles by theme; a restaurant reads its theme's list from its own starting place.
struct PacingTitles
{
    std::map<std::string, std::vector<std::string>> Themes;
};

// What a restaurant file says of its upgrade tables when it derives them rather than naming written ones.
struct UpgradePacing
{
    LazyRef<PacingCurve> Curve;
    LazyRef<PacingTitles> Titles;
    // The place in the world that the tables are made for: the city's price multiplier and the stations' prices
    // follow from it. The asset check holds it to the restaurant's real place.
    int RestaurantId = 0;
    std::string Theme;
    // Where in the theme's titles this restaurant starts, so that neighbours of one theme read differently.
    int TitleOffset = 0;
    // Scales the curve's climbing product for this restaurant alone: above 1 it plays faster.
    double Ease = 1.0;
};

} // namespace brindle
