/*
 * Declares read-only access to the ad boost's three numbers, which an implementation must supply.
 */
#pragma once

namespace brindle
{

// The rewarded-ad boost.
class IAdBoostConfig
{
public:
    virtual ~IAdBoostConfig() = default;

    virtual float Multiplier() const = 0;
    virtual double BoostDuration() const = 0;
    virtual double MaxBoostDuration() const = 0;
};

} // namespace brindle
