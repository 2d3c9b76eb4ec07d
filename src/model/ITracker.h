#pragma once

#include <string>

namespace brindle
{

// Where analytics and attribution events go.
class ITracker
{
public:
    virtual ~ITracker() = default;

    // Gems that the player received from a source, or spent at a sink; whole gems.
    virtual void TrackCurrencyReceived(const std::string& currencyName, int amount, const std::string& sourceName) = 0;
    virtual void TrackCurrencySpent(const std::string& currencyName, int amount, const std::string& sinkName) = 0;
};

} // namespace brindle
