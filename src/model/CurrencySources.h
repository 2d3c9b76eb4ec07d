#pragma once

// The names under which gems and cash received and gems spent are reported.
namespace brindle
{

namespace CurrencySources
{
inline constexpr const char* IdleCharacterInvited = "idle_character_invited";
inline constexpr const char* RewardedGift = "rewarded_gift";
inline constexpr const char* StationUpgrade = "station_upgrade";
inline constexpr const char* EventReward = "event_reward";
inline constexpr const char* OfferPurchase = "offer_purchase";
inline constexpr const char* GemPackage = "gem_package_purchase";
inline constexpr const char* Cheat = "cheat";
inline constexpr const char* InstantCashReward = "instant_cash_reward";
inline constexpr const char* IdleCash = "idle_cash";
inline constexpr const char* Sale = "sale";
} // namespace CurrencySources

// The shop adds the pack's size or index to these.
namespace GemSinks
{
inline constexpr const char* Boost = "boost";
inline constexpr const char* Chest = "chest";
inline constexpr const char* InstantCash = "instant_cash";
inline constexpr const char* UpgradeArtifact = "upgrade_artifact";
inline constexpr const char* ResetSkills = "reset_skills";
} // namespace GemSinks

} // namespace brindle
