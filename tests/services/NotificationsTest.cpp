/*
 * Sends a reminder through the push notification service and follows it into the file behind the
 * device's notifications, then starts a second game on that file to see the reminder cancelled. A
 * second test covers what the service refuses to send.
 */
#include "services/ServiceGame.h"

#include "engine/io/FileStore.h"
#include "generated/Contexts.h"
#include "model/services/IPushNotificationService.h"
#include "platform/notifications/LocalNotifications.h"

#include <gtest/gtest.h>

namespace brindle::testing
{
namespace
{

// Its setters do nothing, because what counts is its type: it meets the interface without having
// been made by the service's CreatePushNotification.
class ForeignNotification final : public IPushNotification
{
public:
    void Group(const std::string&) override {}
    void Title(const std::string&) override {}
    void Text(const std::string&) override {}
    void SmallIcon(const std::string&) override {}
    void LargeIcon(const std::string&) override {}
    void Color(std::optional<brindle::Color>) override {}
    void FireTime(DateTime) override {}
};

TEST(Notifications, AReminderIsKeptUntilTheNextStartCancelsIt)
{
    std::string kept;
    {
        ServiceGame game;
        auto& service = *game.Game().service.pushNotificationService().Value;
        auto reminder = service.CreatePushNotification();
        reminder->Title("The tills are full!");
        // One hour after the epoch, given in ticks. The file holds milliseconds, so 3600 seconds
        // must appear there as 3600000.
        reminder->FireTime(DateTime{DateTime::UnixEpochTicks + 3600 * DateTime::TicksPerSecond, DateTimeKind::Utc});
        reminder->SmallIcon("icon_0");
        reminder->LargeIcon("icon_1");
        service.SendPushNotification(reminder, "idle");
        // Read while the first game is still alive, so the reminder has to be written when it is
        // sent and not at shutdown.
        kept = game.Files().Read(FileNotifications::FileName).value_or("");
        EXPECT_NE(kept.find("The tills are full!"), std::string::npos);
        EXPECT_NE(kept.find(R"("FireTimeMs": 3600000)"), std::string::npos);
        auto& device = game.Host().Get<ILocalNotifications>();
        ASSERT_EQ(static_cast<FileNotifications&>(device).Channels().size(), 1u);
        EXPECT_EQ(static_cast<FileNotifications&>(device).Channels().front().Name, "Idle earnings");
    }
    ServiceGame game({.Files = {{FileNotifications::FileName, kept}}});
    auto& device = static_cast<FileNotifications&>(game.Host().Get<ILocalNotifications>());
    // The cancelling belongs to the start itself, so no frame is stepped before looking.
    EXPECT_TRUE(device.ScheduledNotifications().empty());
}

TEST(Notifications, RefusesNoNotificationAndOneOfAnotherKind)
{
    ServiceGame game;
    auto& service = *game.Game().service.pushNotificationService().Value;
    EXPECT_THROW(service.SendPushNotification(nullptr, "idle"), std::invalid_argument);
    // This check also accepts invalid_argument, which derives from logic_error; the one for null
    // above takes nothing broader.
    EXPECT_THROW(service.SendPushNotification(std::make_shared<ForeignNotification>(), "idle"), std::logic_error);
}

} // namespace
} // namespace brindle::testing
