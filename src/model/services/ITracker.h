#pragma once

#include "model/DateTime.h"
#include "model/services/TrackingData.h"
#include "platform/ads/AdMediation.h"

#include <string>

namespace brindle
{

class IStoreProduct;

// The game's analytics and attribution tracker, held by the Service context. Callers pass gems only to the currency
// calls, with the amount rounded to the nearest whole number, ties to even.
class ITracker
{
public:
    virtual ~ITracker() = default;

    virtual void TrackRewardedCantLoad() = 0;
    virtual void TrackRewardedNotInitialized() = 0;
    virtual void TrackInterstitialImpression() = 0;
    virtual void TrackRewardedImpression(const AdDisplayInfo& adInfo) = 0;
    virtual void TrackRewardedCancelled(const AdDisplayInfo& adInfo) = 0;
    virtual void TrackRewardedFailedToDisplay(const AdDisplayInfo& adInfo) = 0;
    // One ad-revenue event, with what the ad mediation reported.
    virtual void TrackAdRevenuePaid(const AdDisplayInfo& adInfo) = 0;
    virtual void TrackUserProperty(const std::string& propertyName, const std::string& value) = 0;
    virtual void TrackRemoteConfigActivated() = 0;
    virtual void TrackFirstOpenTime(DateTime time) = 0;
    virtual void TrackInAppPurchase(const IStoreProduct& product) = 0;
    virtual void TrackCurrencyReceived(const std::string& currencyName, int amount, const std::string& sourceName) = 0;
    virtual void TrackCurrencySpent(const std::string& currencyName, int amount, const std::string& sinkName) = 0;
    virtual void TrackEventRestaurantProgress(const EventRestaurantProgressData& restaurantProgressData) = 0;
    virtual void TrackProgression(const ProgressEventData& data) = 0;
    virtual void TrackRestaurantUnlocked(int id) = 0;
};

} // namespace brindle
