#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Makes the rate-us prompt once, hidden, when the application starts.
class RateUsFeature final : public ecs::Feature
{
public:
    explicit RateUsFeature(Contexts& contexts);
};

// Asks for the prompt at the fixed moments of progress, and records in the savegame that the player chose to rate.
class GameRateUsFeature final : public ecs::Feature
{
public:
    explicit GameRateUsFeature(Contexts& contexts);
};

namespace RateUsRule
{
// Whether buying the station of this index in the restaurant of this id asks for a rating: the second station of
// the third restaurant of the first two cities, or of the fifth restaurant of the first and fourth cities.
bool AsksAt(int restaurantId, int stationIdx);
} // namespace RateUsRule

} // namespace brindle
