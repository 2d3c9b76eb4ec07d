#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brindle
{

class Engine;

// What the game tells about the device when the player writes to support, and what the debug options copy.
namespace DeviceInfo
{
// Five labelled values in this order: the application's version, the operating system, the device's name and model,
// and the system language's name in English.
std::vector<std::pair<std::string, std::string>> Entries(Engine& engine);
// The language of a locale such as "de_CH.UTF-8" by its English name; "Unknown" for one this does not know.
std::string LanguageName(std::string_view locale);
} // namespace DeviceInfo

} // namespace brindle
