/*
 * Keeps the scheduled notifications in memory and mirrors them in one JSON file. The constructor
 * reads the file once; after that Send and CancelAll each rewrite it whole. Channels are not
 * written, so they have to be registered again in each run.
 */
#include "platform/notifications/LocalNotifications.h"

#include "engine/io/FileStore.h"

#include <nlohmann/json.hpp>

namespace brindle
{

FileNotifications::FileNotifications(IFileStore& files) : _files(files)
{
    Load();
}

void FileNotifications::RegisterChannel(const NotificationChannel& channel)
{
    // Registering an id again replaces the earlier channel, which keeps channel ids unique.
    std::erase_if(_channels, [&](const NotificationChannel& c) { return c.Id == channel.Id; });
    _channels.push_back(channel);
}

int FileNotifications::Send(const NotificationRecord& notification, const std::string& channelId)
{
    _scheduled.push_back({++_lastId, channelId, notification});
    Save();
    return _lastId;
}

void FileNotifications::CancelAll()
{
    // _lastId stays as it is, so ids are not reused within a run.
    _scheduled.clear();
    Save();
}

void FileNotifications::Load()
{
    const auto text = _files.Read(FileName);
    if (!text)
        return;
    try
    {
        const auto root = nlohmann::json::parse(*text);
        for (const auto& item : root.at("Scheduled"))
        {
            Scheduled scheduled;
            // Id, ChannelId and FireTimeMs are required: one entry without them throws and drops
            // the whole list. Missing texts only become empty.
            scheduled.Id = item.at("Id").get<int>();
            scheduled.ChannelId = item.at("ChannelId").get<std::string>();
            auto& n = scheduled.Notification;
            n.Group = item.value("Group", "");
            n.Title = item.value("Title", "");
            n.Text = item.value("Text", "");
            n.SmallIcon = item.value("SmallIcon", "");
            n.LargeIcon = item.value("LargeIcon", "");
            if (item.contains("Color"))
            {
                const auto rgba = item.at("Color").get<std::vector<float>>();
                n.Color = brindle::Color{rgba.at(0), rgba.at(1), rgba.at(2), rgba.at(3)};
            }
            n.FireTime = UtcTime(std::chrono::milliseconds(item.at("FireTimeMs").get<std::int64_t>()));
            // Carries the numbering on from the file: with ids 3 and 7 loaded, the next Send
            // returns 8.
            _lastId = std::max(_lastId, scheduled.Id);
            _scheduled.push_back(std::move(scheduled));
        }
    }
    catch (const nlohmann::json::exception&)
    {
        // A damaged file stands for no notifications: the next change writes it whole again.
        _scheduled.clear();
    }
}

void FileNotifications::Save()
{
    nlohmann::ordered_json scheduled = nlohmann::ordered_json::array();
    for (const auto& [id, channel, n] : _scheduled)
    {
        // ordered_json writes the keys in the order given here. A key renamed here must be renamed
        // in Load too.
        nlohmann::ordered_json item{{"Id", id},
                                    {"ChannelId", channel},
                                    {"Group", n.Group},
                                    {"Title", n.Title},
                                    {"Text", n.Text},
                                    {"SmallIcon", n.SmallIcon},
                                    {"LargeIcon", n.LargeIcon},
                                    {"FireTimeMs", std::int64_t(n.FireTime.time_since_epoch().count())}};
        // Left out when unset, which Load reads back as no colour.
        if (n.Color)
            item["Color"] = {n.Color->R, n.Color->G, n.Color->B, n.Color->A};
        scheduled.push_back(std::move(item));
    }
    _files.Write(FileName, nlohmann::ordered_json{{"Scheduled", scheduled}}.dump(1));
}

} // namespace brindle
