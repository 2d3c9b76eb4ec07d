#pragma once

#include "platform/ads/AdMediation.h"

namespace brindle
{

// The game's analytics and attribution tracker, held by the Service context.
class ITracker
{
public:
    virtual ~ITracker() = default;
    // One ad-revenue event, with what the ad mediation reported.
    virtual void TrackAdRevenuePaid(const AdInfo& adInfo) = 0;
};

} // namespace brindle
