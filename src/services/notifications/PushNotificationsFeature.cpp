/*
 * Two start-up systems set the notification service up: the first stores a PushNotificationService
 * in the service context, the second initialises it from the service config and cancels what is
 * still scheduled. The game's calls go to that outer service, which forwards them to the
 * AndroidPushNotificationService that its Initialize creates. A note comes from
 * CreatePushNotification, is filled through its setters into a NotificationRecord, and is handed
 * with a channel id to ILocalNotifications. Before Initialize has run, sending, stopping and
 * creating all throw.
 */
#include "services/notifications/PushNotificationsFeature.h"

#include "engine/Engine.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"
#include "model/config/IServiceConfig.h"
#include "model/time/DateTimeProvider.h"
#include "platform/notifications/LocalNotifications.h"

namespace brindle
{

// The record is made with the note, so the setters and the send can dereference PushNote without a
// check.
AndroidPushNotification::AndroidPushNotification() : PushNote(std::make_unique<NotificationRecord>()) {}
// Defined here and not in the header, because unique_ptr needs the complete NotificationRecord to
// delete it and the header only forward-declares it.
AndroidPushNotification::~AndroidPushNotification() = default;

void AndroidPushNotification::Group(const std::string& value)
{
    PushNote->Group = value;
}
void AndroidPushNotification::Title(const std::string& value)
{
    PushNote->Title = value;
}
void AndroidPushNotification::Text(const std::string& value)
{
    PushNote->Text = value;
}
void AndroidPushNotification::SmallIcon(const std::string& value)
{
    PushNote->SmallIcon = value;
}
void AndroidPushNotification::LargeIcon(const std::string& value)
{
    PushNote->LargeIcon = value;
}
void AndroidPushNotification::Color(std::optional<brindle::Color> value)
{
    PushNote->Color = value;
}
void AndroidPushNotification::FireTime(DateTime value)
{
    // The one setter that converts its value: code that reads the record gets what ToClock made of
    // the time, not the DateTime passed in.
    PushNote->FireTime = DateTimeProvider::ToClock(value);
}

void AndroidPushNotificationService::Initialize(const std::string& channelId, const std::string& channelName,
                                                const std::string& channelDescription)
{
    _notifications.RegisterChannel({channelId, channelName, channelDescription, 3});
}

void AndroidPushNotificationService::SendPushNotification(const std::shared_ptr<IPushNotification>& pushNotification,
                                                          const std::string& channelId)
{
    // Checked apart from the cast, since dynamic_cast gives null for a null pointer too: a missing
    // note throws invalid_argument, a note of another class logic_error.
    if (!pushNotification)
        throw std::invalid_argument("pushNotification");
    // The interface has only setters for the content, so the concrete class is needed to reach the
    // record.
    const auto* notification = dynamic_cast<const AndroidPushNotification*>(pushNotification.get());
    if (!notification)
        throw std::logic_error("Incorrect Notification Type");
    _notifications.Send(*notification->PushNote, channelId);
}

void AndroidPushNotificationService::StopAllPushNotifications()
{
    _notifications.CancelAll();
}

std::shared_ptr<IPushNotification> AndroidPushNotificationService::CreatePushNotification()
{
    return std::make_shared<AndroidPushNotification>();
}

// The way to the inner service for every call but Initialize, so a call that comes too early
// throws instead of dereferencing null.
IPushNotificationService& PushNotificationService::Platform() const
{
    if (!_platformService)
        throw std::logic_error("The notification service has not been initialised");
    return *_platformService;
}

void PushNotificationService::Initialize(const std::string& channelId, const std::string& channelName,
                                         const std::string& channelDescription)
{
    // The same implementation on every platform: the desktop's keeps its notifications in a file.
    _platformService = std::make_unique<AndroidPushNotificationService>(_notifications);
    // A second Initialize replaces the inner service. Notes made earlier can still be sent, as
    // each owns its record and keeps no link to the service that made it.
    _platformService->Initialize(channelId, channelName, channelDescription);
}

void PushNotificationService::SendPushNotification(const std::shared_ptr<IPushNotification>& pushNotification,
                                                   const std::string& channelId)
{
    Platform().SendPushNotification(pushNotification, channelId);
}

void PushNotificationService::StopAllPushNotifications()
{
    Platform().StopAllPushNotifications();
}

std::shared_ptr<IPushNotification> PushNotificationService::CreatePushNotification()
{
    return Platform().CreatePushNotification();
}

namespace
{

class InitializePushNotificationFrameworkSystem final : public ecs::IInitializeSystem
{
public:
    explicit InitializePushNotificationFrameworkSystem(Contexts& contexts) : _contexts(contexts) {}

    void Initialize() override
    {
        _contexts.service.ReplacePushNotificationService(
            std::make_shared<PushNotificationService>(EngineOf(_contexts).Get<ILocalNotifications>()));
    }

private:
    Contexts& _contexts;
};

// Needs both the service config and the notification service in their contexts, as it dereferences
// the two without a check.
class InitializePushNotificationSystem final : public ecs::IInitializeSystem
{
public:
    explicit InitializePushNotificationSystem(Contexts& contexts) : _contexts(contexts) {}

    void Initialize() override
    {
        const IServiceConfig& config = *_contexts.game.serviceConfig().Value;
        auto& service = *_contexts.service.pushNotificationService().Value;
        service.Initialize(config.ChannelID(), config.ChannelName(), config.ChannelDescription());
        // Has to follow Initialize, because StopAllPushNotifications goes through Platform().
        service.StopAllPushNotifications();
    }

private:
    Contexts& _contexts;
};

} // namespace

PushNotificationsFeature::PushNotificationsFeature(Contexts& contexts) : Feature("PushNotificationsFeature")
{
    // The order counts: the second system reads the service that the first one stores.
    Add<InitializePushNotificationFrameworkSystem>(contexts);
    Add<InitializePushNotificationSystem>(contexts);
}

} // namespace brindle
