#pragma once

#include "ecs/Systems.h"

#include <string>

namespace brindle
{

class Contexts;
class GameContext;

// The shop: its lock, its tutorial, and the gem packs, instant cash and boosts it sells.
class ShopFeature final : public ecs::Feature
{
public:
    explicit ShopFeature(Contexts& contexts);
};

// Sells gems for real money: each pack rides on its in-app product, which is its own reward.
class ShopGemsFeature final : public ecs::Feature
{
public:
    explicit ShopGemsFeature(Contexts& contexts);
};

// Sells the cash that the restaurant would earn while idle for a pack's seconds, for gems; the first pack is given
// away once as a tutorial.
class ShopInstantCashFeature final : public ecs::Feature
{
public:
    explicit ShopInstantCashFeature(Contexts& contexts);
};

// Sells timed sales boosts for gems that outlive restaurant changes and restarts, and stand still during ads and
// store purchases.
class ShopBoostsFeature final : public ecs::Feature
{
public:
    explicit ShopBoostsFeature(Contexts& contexts);
};

// Sells one unlocked equipment chest of each type for gems, granted through its chest reward.
class ShopChestsFeature final : public ecs::Feature
{
public:
    explicit ShopChestsFeature(Contexts& contexts);
};

namespace ShopExtensions
{
// "chest_small" for type 0, "chest_big" for type 1; any other type throws std::out_of_range.
std::string ChestSinkName(int chestType);
// "boost_small" for id 0, "boost_big" for id 1; any other id throws std::out_of_range.
std::string BoostSinkName(int id);
} // namespace ShopExtensions

} // namespace brindle
