/*
 * Turns the text of one event config into an EventConfig. Register hands ReadEvent to ConfigAssets
 * as the reader for that type; ReadEvent takes the top-level keys in turn and passes ReadTier and
 * ReadAssets to Records for the two lists. Each nested object opened here is closed with Finish
 * once its last key has been read.
 */
#include "app/config/EventConfigReader.h"

#include "app/config/ConfigReader.h"
#include "model/config/ConfigAssets.h"
#include "model/config/EventConfig.h"

#include <stdexcept>

namespace brindle
{
namespace
{

// Has is asked first, so a written 0 goes through reader.Int while an absent key gives a
// default-constructed result.
SN<int> OptionalInt(ConfigReader& reader, const char* key)
{
    return reader.Has(key) ? SN<int>(reader.Int(key)) : SN<int>();
}

// Only the presence of a goal counts; its value is kept as written.
SN<bool> OptionalGoal(ConfigReader& reader, const char* key)
{
    return reader.Has(key) ? SN<bool>(reader.Bool(key)) : SN<bool>();
}

EventRewardTier ReadTier(ConfigReader& reader)
{
    EventRewardTier tier;
    tier.StationId = OptionalInt(reader, "StationId");
    tier.StationLevel = OptionalInt(reader, "StationLevel");
    tier.UnlockAllStations = OptionalGoal(reader, "UnlockAllStations");
    tier.MaxAllStations = OptionalGoal(reader, "MaxAllStations");
    ConfigReader prize = reader.Object("Reward");
    tier.Reward.GemCount = OptionalInt(prize, "GemCount");
    tier.Reward.BadgeId = OptionalInt(prize, "BadgeId");
    // Without this key ChestReward stays as EventRewardTier sets it up; with it, type and count
    // are both read without a Has check.
    if (prize.Has("ChestReward"))
    {
        ConfigReader chests = prize.Object("ChestReward");
        tier.Reward.ChestReward = {.ChestType = chests.Int("ChestType"), .ChestCount = chests.Int("ChestCount")};
        chests.Finish();
    }
    prize.Finish();
    return tier;
}

EventAssets ReadAssets(ConfigReader& reader)
{
    return {.Icon = reader.Asset<Sprite>("Icon"), .Name = reader.String("Name"), .Color = reader.Colour("Color")};
}

} // namespace

namespace EventConfigReader
{

std::shared_ptr<const EventConfig> ReadEvent(const std::string& text, const std::string& path)
{
    ConfigReader reader(path, text);
    auto event = std::make_shared<EventConfig>();
    event->Restaurant = {reader.String("Restaurant"), reader.Where("Restaurant")};
    event->RewardTiers = reader.Records<EventRewardTier>("RewardTiers", ReadTier);
    event->EventAssets = reader.Records<EventAssets>("EventAssets", ReadAssets);
    // An event needs at least one look, so an empty list throws with its place in the text;
    // RewardTiers has no such check.
    if (event->EventAssets.empty())
        throw std::runtime_error(reader.Where("EventAssets") + ": empty");
    event->OverlayView = Template(reader.String("OverlayView"));
    event->MusicTracks = reader.Assets<AudioClip>("MusicTracks");
    reader.Finish();
    return event;
}

void Register(ConfigAssets& assets)
{
    assets.SetReader<EventConfig>(ReadEvent);
}

} // namespace EventConfigReader

} // namespace brindle
