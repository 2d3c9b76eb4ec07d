#pragma once

#include "model/config/CityConfig.h"
#include "model/config/RestaurantConfig.h"

#include <memory>
#include <string>

namespace brindle
{

class ConfigAssets;

// Reads the authored restaurants, dishes and cities from their JSON files. A key that the record does not have, a
// value of the wrong kind or a missing key throws, naming the file and the key.
namespace RestaurantConfigReader
{
std::shared_ptr<const RestaurantConfig> ReadRestaurant(const std::string& text, const std::string& path);
std::shared_ptr<const ItemConfig> ReadItem(const std::string& text, const std::string& path);
std::shared_ptr<const CityConfig> ReadCity(const std::string& text, const std::string& path);
// A restaurant's upgrade tables. Every table may be left out; the station lists are objects of "Rows".
std::shared_ptr<const RestaurantUpgradeConfig> ReadUpgrades(const std::string& text, const std::string& path);
// Lets the assets read the four.
void Register(ConfigAssets& assets);
} // namespace RestaurantConfigReader

} // namespace brindle
