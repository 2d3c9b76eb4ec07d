#pragma once

#include "platform/ads/AdMediation.h"

#include <string>

namespace brindle
{

// The game's analytics and attribution tracker, held by the Service context.
class ITracker
{
public:
    virtual ~ITracker() = default;
    // One ad-revenue event, with what the ad mediation reported.
    virtual void TrackAdRevenuePaid(const AdInfo& adInfo) = 0;
    // Gems that the player received from a source, or spent at a sink, in whole gems.
    virtual void TrackCurrencyReceived(const std::string& currencyName, int amount, const std::string& sourceName) = 0;
    virtual void TrackCurrencySpent(const std::string& currencyName, int amount, const std::string& sinkName) = 0;
};

} // namespace brindle
