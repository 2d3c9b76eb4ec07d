#pragma once

#include <string>
#include <vector>

namespace brindle
{

// Earnings while the game is closed, and their notifications.
class IIdleConfig
{
public:
    virtual ~IIdleConfig() = default;

    virtual int MinIdleDuration() const = 0;
    virtual int MaxIdleDuration() const = 0;
    virtual float IdleMultiplier() const = 0;
    virtual float IdleRewardedMultiplier() const = 0;

    // Push Notifications
    virtual const std::vector<std::string>& PushNotificationMessages() const = 0;
    virtual int PushNotificationCooldown() const = 0;
};

} // namespace brindle
