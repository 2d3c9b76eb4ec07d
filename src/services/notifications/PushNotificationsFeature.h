/*
 * Declares the notification service in two layers behind one interface, and the feature that
 * starts it. PushNotificationService is the outer layer and creates the inner
 * AndroidPushNotificationService when it is initialised; both work on the same
 * ILocalNotifications, which neither owns. An AndroidPushNotification carries its content in a
 * record that the inner service reads when the note is sent.
 */
#pragma once

#include "ecs/Systems.h"
#include "model/services/IPushNotificationService.h"

namespace brindle
{

class Contexts;
class ILocalNotifications;
// Only declared here, which is enough for a unique_ptr member as long as the constructor and
// destructor of its owner are defined where the type is complete.
struct NotificationRecord;

// Sets up the notification service and cancels what an earlier run left scheduled.
class PushNotificationsFeature final : public ecs::Feature
{
public:
    explicit PushNotificationsFeature(Contexts& contexts);
};

// A notification of the device's local-notification service.
class AndroidPushNotification final : public IPushNotification
{
public:
    AndroidPushNotification();
    ~AndroidPushNotification() override;

    void Group(const std::string& value) override;
    void Title(const std::string& value) override;
    void Text(const std::string& value) override;
    void SmallIcon(const std::string& value) override;
    void LargeIcon(const std::string& value) override;
    void Color(std::optional<brindle::Color> value) override;
    void FireTime(DateTime value) override;

    // Public because the service reads it when sending. Set in the constructor and dereferenced
    // unchecked afterwards, so it must not be reset or moved from.
    std::unique_ptr<NotificationRecord> PushNote;
};

// Sends only notes of the class AndroidPushNotification, which its CreatePushNotification makes;
// another implementation of IPushNotification is refused with an exception.
class AndroidPushNotificationService final : public IPushNotificationService
{
public:
    explicit AndroidPushNotificationService(ILocalNotifications& notifications) : _notifications(notifications) {}

    void Initialize(const std::string& channelId, const std::string& channelName,
                    const std::string& channelDescription) override;
    void SendPushNotification(const std::shared_ptr<IPushNotification>& pushNotification,
                              const std::string& channelId) override;
    void StopAllPushNotifications() override;
    std::shared_ptr<IPushNotification> CreatePushNotification() override;

private:
    // Not owned: it must outlive this service.
    ILocalNotifications& _notifications;
};

// What the game calls; Initialize makes the platform's service underneath.
class PushNotificationService final : public IPushNotificationService
{
public:
    explicit PushNotificationService(ILocalNotifications& notifications) : _notifications(notifications) {}

    void Initialize(const std::string& channelId, const std::string& channelName,
                    const std::string& channelDescription) override;
    void SendPushNotification(const std::shared_ptr<IPushNotification>& pushNotification,
                              const std::string& channelId) override;
    void StopAllPushNotifications() override;
    std::shared_ptr<IPushNotification> CreatePushNotification() override;

private:
    // Throws logic_error until Initialize has been called.
    IPushNotificationService& Platform() const;

    // Kept from construction until Initialize, which passes it on to the inner service.
    ILocalNotifications& _notifications;
    std::unique_ptr<IPushNotificationService> _platformService;
};

} // namespace brindle
