#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;
class GameContext;
class GameEntity;
struct UpgradeData;

// The restaurant's one-time upgrades: rebuilt on every entry from the authored tables, numbered by price, re-applied
// from the record's list of bought numbers, and turned into their effects when bought.
class RestaurantUpgradesFeature final : public ecs::Feature
{
public:
    explicit RestaurantUpgradesFeature(Contexts& contexts);
};

namespace RestaurantUpgradeExtensions
{
// An upgrade of the live restaurant, priced in cash at the row's price times the city's price multiplier.
GameEntity& CreateUpgrade(GameContext& context, const UpgradeData& data);
} // namespace RestaurantUpgradeExtensions

} // namespace brindle
