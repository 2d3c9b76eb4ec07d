#pragma once

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace brindle
{

class IFileStore;

struct NotificationChannel
{
    std::string Id;
    std::string Name;
    std::string Description;
    // The platform's default importance.
    int Importance = 3;
};

// One local notification, as the platform keeps it.
struct NotificationRecord
{
    std::string Group;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    std::optional<brindle::Color> Color;
    UtcTime FireTime{};
};

// The device's local notifications: channels, and notifications scheduled on them.
class ILocalNotifications : public IEngineService
{
public:
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Returns the notification's id.
    virtual int Send(const NotificationRecord& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
};

// Local notifications kept in a file of the data folder, where the desktop has no notification centre of its own.
class FileNotifications final : public ILocalNotifications
{
public:
    static constexpr const char* FileName = "notifications.json";

    explicit FileNotifications(IFileStore& files);

    struct Scheduled
    {
        int Id = 0;
        std::string ChannelId;
        NotificationRecord Notification;
    };

    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const NotificationRecord& notification, const std::string& channelId) override;
    void CancelAll() override;

    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    const std::vector<Scheduled>& ScheduledNotifications() const { return _scheduled; }

private:
    void Load();
    void Save();

    IFileStore& _files;
    std::vector<NotificationChannel> _channels;
    std::vector<Scheduled> _scheduled;
    int _lastId = 0;
};

} // namespace brindle
