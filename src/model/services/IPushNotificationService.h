#pragma once

#include "engine/math/Color.h"
#include "model/DateTime.h"

#include <memory>
#include <optional>
#include <string>

namespace brindle
{

// One local notification, filled by its caller.
class IPushNotification
{
public:
    virtual ~IPushNotification() = default;
    virtual void Group(const std::string& value) = 0;
    virtual void Title(const std::string& value) = 0;
    virtual void Text(const std::string& value) = 0;
    virtual void SmallIcon(const std::string& value) = 0;
    virtual void LargeIcon(const std::string& value) = 0;
    virtual void Color(std::optional<brindle::Color> value) = 0;
    // A UTC time.
    virtual void FireTime(DateTime value) = 0;
};

// Local notifications, held by the Service context.
class IPushNotificationService
{
public:
    virtual ~IPushNotificationService() = default;
    virtual void Initialize(const std::string& channelId, const std::string& channelName,
                            const std::string& channelDescription) = 0;
    // Throws std::invalid_argument for no notification, std::logic_error for one of another service.
    virtual void SendPushNotification(const std::shared_ptr<IPushNotification>& pushNotification,
                                      const std::string& channelId) = 0;
    virtual void StopAllPushNotifications() = 0;
    virtual std::shared_ptr<IPushNotification> CreatePushNotification() = 0;
};

} // namespace brindle
