#pragma once

#include "model/ComponentTypes.h"

#include <functional>
#include <string>

namespace brindle
{

class IServiceConfig;

// Rewarded videos, interstitials and banners, held by the Service context.
class IAdService
{
public:
    using ReadyChanged = std::function<void(bool)>;

    virtual ~IAdService() = default;

    // Reports whether a rewarded ad is ready, and loads one when none is.
    virtual void LoadNextRewardedAd() = 0;
    virtual void Initialize(ReadyChanged sdkInitialized, ReadyChanged rewardedAdsReady, ReadyChanged bannerAdsReady,
                            ReadyChanged interstitialAdsReady, const IServiceConfig& config) = 0;
    // `receiveReward` is called once: at once, or when the ad has ended.
    virtual void WatchRewardedAd(const std::string& placement, std::function<void(RewardedResult)> receiveReward) = 0;
    virtual void WatchInterstitialAd(std::function<void(bool)> onSuccess) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // Drops every registration with the mediation and the readiness callback; nothing reaches the game afterwards.
    virtual void Dispose() = 0;
};

// The name of a rewarded ad's outcome, as logged ("Success").
std::string_view RewardedResultName(RewardedResult result);

} // namespace brindle
