#pragma once

namespace brindle
{

// The placements of the rewarded ads, sent along with each ad.
namespace AdPlacements
{
inline constexpr const char* RewardedGift = "rewarded_gift";
inline constexpr const char* AdBoost = "ad_boost";
inline constexpr const char* IdleCashBoost = "idle_cash_boost";
} // namespace AdPlacements

} // namespace brindle
