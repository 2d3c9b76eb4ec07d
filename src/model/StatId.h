#pragma once

#include "model/Hash.h"

#include <cstddef>
#include <cstdint>

namespace brindle
{

// The quantity that a stat-tree node and its bonuses scale.
enum class StatType : int
{
    SaleMultiplier = 0,
    TipChanceMultiplier = 1,
    TipValueMultiplier = 2,
    StationCookingSpeedMultiplier = 3,
    CustomerWalkingSpeedMultiplier = 4,
    AttendingTimeMultiplier = 5,
    PerfectDishChanceMultiplier = 6,
    PerfectDishValueMultiplier = 7,
    AdBoostDurationMultiplier = 8,
    AdBoostMultiplierMultiplier = 9,
    IdleDurationMultiplier = 10,
    IdleValueMultiplier = 11,
    StartingCash = 12,
    InvestorGemChanceMultiplier = 13,
    InvestorGemValueMultiplier = 14,
    InvestorCashValueMultiplier = 15,
    TipAutoCollectDuration = 16,
    WorkerWalkingSpeedMultiplier = 17,
    InstantCookChanceMultiplier = 18,
    OrderBoost = 19,
    ItemProfit = 20,
    CostReduction = 21,
    SkillDuration = 22,
    SkillCooldown = 23,
    WorkerCookingSpeedMultiplier = 24,
    WorkerItemProfit = 25,
};

// The level of the stat tree that a node belongs to.
enum class StatLayerType : std::uint8_t
{
    Restaurant = 0,
    Area = 1,
    Station = 2,
    Worker = 3,
    Skill = 4,
};

// Names a stat-tree node, and the node that a bonus counts for. LayerIdx is 0 on the restaurant layer, else the
// area, station or worker index, or the active skill's value.
struct StatId
{
    brindle::StatType StatType = brindle::StatType::SaleMultiplier;
    StatLayerType LayerType = StatLayerType::Restaurant;
    int LayerIdx = 0;

    constexpr bool operator==(const StatId&) const = default;
};

template <>
struct Hash<StatId>
{
    std::size_t operator()(const StatId& id) const noexcept
    {
        // Unsigned, so that the 32-bit arithmetic wraps instead of overflowing.
        const std::uint32_t h = (std::uint32_t(id.StatType) * 397u) ^ std::uint32_t(id.LayerType);
        return (h * 397u) ^ std::uint32_t(id.LayerIdx);
    }
};

} // namespace brindle
