#pragma once

namespace brindle
{

// The names of the events that the trackers send.
namespace TrackingEvents
{
inline constexpr const char* RewardedImpression = "rewarded_impression";
inline constexpr const char* RewardedCantLoad = "rewarded_cant_load";
inline constexpr const char* RewardedNotInitialized = "rewarded_not_initialized";
inline constexpr const char* RewardedCancelled = "rewarded_cancelled";
inline constexpr const char* RewardedFailedToDisplay = "rewarded_failed";
inline constexpr const char* InterstitialImpression = "interstitial_impression";
inline constexpr const char* CurrencyReceived = "zq_currency_received";
inline constexpr const char* CurrencySpent = "zq_currency_spent";
inline constexpr const char* EventRestaurantProgress = "EventRestaurantProgress";
inline constexpr const char* Progress = "progress";
inline constexpr const char* RestaurantUnlocked = "restaurant_unlocked";
} // namespace TrackingEvents

// What the trackers name the ad mediation, as the platform of every ad and the source of its revenue.
inline constexpr const char* MediationPlatformName = "house_mediation";

// Declares no members: the events carry their parameters themselves.
struct TrackingEventParams
{};

} // namespace brindle
