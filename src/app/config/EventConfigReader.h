#pragma once

#include <memory>
#include <string>

namespace brindle
{

class ConfigAssets;
class EventConfig;

// Reads the authored weekly events: restaurant, reward tiers, weekly looks, overlay and tunes.
namespace EventConfigReader
{
std::shared_ptr<const EventConfig> ReadEvent(const std::string& text, const std::string& path);
void Register(ConfigAssets& assets);
} // namespace EventConfigReader

} // namespace brindle
