/*
 * Computes prices, dish values, cooking times and tiers from closed formulas over a dish index and
 * a level, storing no results between calls. Levels are counted from 0 and compared with the tier
 * tables as level + 1. The tier found by TierOf gives both the bounds of the current level range
 * and the doubling in TierMulti, which GetItemValue combines with the profit multiplier from the
 * stat tree. Chain restaurants also scale their prices by city; event restaurants share one set of
 * constants and differ in cooking time alone.
 */
#include "economy/balancing/Balancing.h"

#include "economy/stats/StatTreeExtensions.h"
#include "generated/Contexts.h"
#include "model/RestaurantExtensions.h"

#include <cmath>

namespace brindle
{

namespace
{

// The formulas are written for exact arithmetic: single-precision constants are widened from their float value,
// and every product is taken in the order shown.

// The largest tier whose shown level has been reached, walking the table as the tiers were first written.
int TierOf(std::span<const int> levels, int level)
{
    // The table must ascend and start at 0. With 0, 10, 25, level 8 is shown as 9 and stays in
    // tier 0, while level 9 is shown as 10 and enters tier 1. A level past the last entry stays in
    // the last tier.
    const int shown = level + 1;
    const int n = int(levels.size());
    for (int i = 0; i < n; ++i)
    {
        if (levels[std::size_t(i)] == shown)
            return i;
        if (shown < levels[std::size_t(i)])
            return i - 1;
    }
    return n - 1;
}

// In the last tier there is no next level, so that tier's own level comes back; callers that
// divide by the distance between two tiers meet a zero there.
int NextTierLevel(std::span<const int> levels, int tier)
{
    return tier + 1 < int(levels.size()) ? levels[std::size_t(tier + 1)] : levels[std::size_t(tier)];
}

// 2^tier, as twice half of it.
double DoubledTierMulti(int tier)
{
    // Tier 0 has a half of 0.5 and so gives 1; tier 3 gives 4 + 4 = 8.
    const double half = std::pow(2.0, double(tier - 1));
    return half + half;
}

double Power(double base, int exponent)
{
    return std::pow(base, double(exponent));
}

// Asked anew on each call, so a dish's value follows the stat tree without any refresh here.
double ItemProfit(Contexts* contexts, int itemType)
{
    return StatTreeExtensions::GetTotalMultiplier(contexts->game, StatType::ItemProfit, StatLayerType::Station,
                                                  itemType);
}

} // namespace

Balancing::Balancing(int restaurantId, Contexts& contexts)
    : _restaurantIdx(IdHelper::GetRestaurantIdx(restaurantId)),
      _cityIdx(IdHelper::GetCityIdx(restaurantId)),
      _contexts(&contexts)
{}

int Balancing::GetTier(int level) const
{
    return TierOf(_tierLevels, level);
}

// The shown level at which the current tier began: level 30 is shown as 31, lies in tier 2 and
// gives 25, while GetNextTierLevel gives 50.
int Balancing::GetPreviousTierLevel(int level) const
{
    return _tierLevels.at(std::size_t(GetTier(level)));
}

int Balancing::GetNextTierLevel(int level) const
{
    return NextTierLevel(_tierLevels, GetTier(level));
}

// An index outside the six slots throws std::out_of_range through at().
int Balancing::GetSlotUnlockTier(int index) const
{
    return _slotUnlockTiers.at(std::size_t(index));
}

double Balancing::GetItemPrepTime(int itemType) const
{
    return double(5 * itemType + 5);
}

double Balancing::GetItemPrepTimeBase(int itemType) const
{
    return double(5 * itemType + 5);
}

// Computed in float and widened only at the end; doing it in double would shift the prices
// slightly. City 2 gives about 1.69 and city 15 about 1.1 * 39.37 = 43.31.
double Balancing::CityPriceMultiplier(int cityIdx)
{
    // Beyond city 14 the growth slows, continuing from 1.3^14 = 39.373745.
    const float multiplier =
        cityIdx <= 14 ? std::pow(1.3f, float(cityIdx)) : std::pow(1.1f, float(cityIdx - 14)) * 39.373745f;
    return double(multiplier);
}

// Dish 2 in city 0 costs 10^2 * 5 = 500 in the restaurant with index 1, and 50^2 * 5 = 12500 in
// the others.
double Balancing::UnlockPrice(int restaurantId, int itemType)
{
    const double base = IdHelper::GetRestaurantIdx(restaurantId) == 1 ? 10.0 : 50.0;
    return (Power(base, itemType) * 5.0) * CityPriceMultiplier(IdHelper::GetCityIdx(restaurantId));
}

// Index 1 has the smaller base and index 0 the steeper growth; the rest take 50 and 1.2. At level
// 0 in city 0, dish 1 costs 30 for index 1 and 150 elsewhere.
double Balancing::UpgradePrice(int restaurantId, int itemType, int level)
{
    const int index = IdHelper::GetRestaurantIdx(restaurantId);
    const double base = index == 1 ? 10.0 : 50.0;
    const double growth = index == 0 ? double(1.26f) : double(1.2f);
    return ((Power(base, itemType) * 3.0) * Power(growth, level)) *
           CityPriceMultiplier(IdHelper::GetCityIdx(restaurantId));
}

double Balancing::GetCityPriceMultiplier() const
{
    return CityPriceMultiplier(_cityIdx);
}

double Balancing::GetUnlockPrice(int itemType) const
{
    // Puts the id together again for the static function to split, so the factor must match
    // IdHelper's scheme: city 3 and index 2 make 3002.
    return UnlockPrice(_cityIdx * 1000 + _restaurantIdx, itemType);
}

double Balancing::GetUpgradePrice(int itemType, int level) const
{
    return UpgradePrice(_cityIdx * 1000 + _restaurantIdx, itemType, level);
}

double Balancing::TierMulti(int level) const
{
    return DoubledTierMulti(GetTier(level));
}

double Balancing::GetItemValue(int itemType, int level) const
{
    const double base = _restaurantIdx == 1 ? 10.0 : 40.0;
    // The first dish grows faster over its first four levels, from a lower start.
    const bool early = level <= 3 && itemType == 0;
    const double growth = early ? double(1.17f) : double(1.08f);
    const double start = early ? 6.0 : 8.0;
    // For dish 0 in tier 0, before the profit multiplier, level 3 gives 6 * 1.17^3, about 9.61,
    // and level 4 gives 8 * 1.08^4, about 10.88, so the change of curve causes no drop.
    return ItemProfit(_contexts, itemType) *
           (((Balancing::TierMulti(level) * start) * Power(base, itemType)) * Power(growth, level));
}

// Dish 2 with perDish 10 and first 13 takes 10 * 2 + 13 = 33 seconds.
EventBalancing::EventBalancing(Contexts& contexts, int perDish, int first)
    : _contexts(&contexts), _perDish(perDish), _first(first)
{}

int EventBalancing::GetTier(int level) const
{
    return TierOf(_tierLevels, level);
}

int EventBalancing::GetPreviousTierLevel(int level) const
{
    return _tierLevels.at(std::size_t(GetTier(level)));
}

int EventBalancing::GetNextTierLevel(int level) const
{
    return NextTierLevel(_tierLevels, GetTier(level));
}

int EventBalancing::GetSlotUnlockTier(int index) const
{
    return _slotUnlockTiers.at(std::size_t(index));
}

double EventBalancing::GetItemPrepTime(int itemType) const
{
    return double(_perDish * itemType + _first);
}

double EventBalancing::GetItemPrepTimeBase(int itemType) const
{
    return double(_perDish * itemType + _first);
}

double EventBalancing::GetUnlockPrice(int itemType) const
{
    return Power(800.0, itemType) * 5.0;
}

double EventBalancing::GetUpgradePrice(int itemType, int level) const
{
    return (Power(800.0, itemType) * 3.0) * Power(double(1.12f), level);
}

double EventBalancing::TierMulti(int level) const
{
    return DoubledTierMulti(GetTier(level));
}

double EventBalancing::GetItemValue(int itemType, int level) const
{
    // The qualified call keeps this class's own tier table even if a derived class overrides
    // TierMulti. Dish 1 at level 0 gives 5 * 640 = 3200 before the profit multiplier.
    return ItemProfit(_contexts, itemType) *
           (((EventBalancing::TierMulti(level) * 5.0) * Power(640.0, itemType)) * Power(double(1.08f), level));
}

// Asks a tenth more than that upgrade costs. A balancing must be set in the context, so this works
// only while a restaurant is entered.
double BalancingExtensions::GetNextRestaurantPrice(GameContext& context, int highestItemType, int maxLevel)
{
    return context.balancing().Value->GetUpgradePrice(highestItemType, maxLevel) * 1.1;
}

} // namespace brindle
