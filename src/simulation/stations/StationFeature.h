#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// The stations' progression: restored from the restaurant's record, bought, levelled, their tiers and the slots that
// each tier opens, their prices with the skill's reduction, the gem of a new tier, which of them show, the speed
// skill's mark, and the grow cycle of harvested dishes.
class StationFeature final : public ecs::Feature
{
public:
    explicit StationFeature(Contexts& contexts);
};

// Opens the station popup on a tap on a station or its slot, and closes it on any other tap or an unlock.
class StationUpgradeFeature final : public ecs::Feature
{
public:
    explicit StationUpgradeFeature(Contexts& contexts);
};

} // namespace brindle
