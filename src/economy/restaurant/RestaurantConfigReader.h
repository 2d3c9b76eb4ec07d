#pragma once

#include "model/config/CityConfig.h"
#include "model/config/RestaurantConfig.h"

#include <memory>
#include <string>

namespace brindle
{

class ConfigAssets;
class RestaurantLayoutConfig;
class TransportConfig;
class WorkerConfig;
struct SceneryConfig;

// Reads the authored restaurants, dishes, workers, transports and cities from their JSON files. A key that the record
// does not have, a value of the wrong kind or a missing key throws, naming the file and the key.
namespace RestaurantConfigReader
{
std::shared_ptr<const RestaurantConfig> ReadRestaurant(const std::string& text, const std::string& path);
// With the assets at hand a restaurant that gives its pacing gets its tables derived at once, from its dishes and
// its floor plan.
std::shared_ptr<const RestaurantConfig> ReadRestaurant(const std::string& text, const std::string& path,
                                                       ConfigAssets* assets);
std::shared_ptr<const RestaurantUpgradeConfig> DeriveUpgrades(const RestaurantConfig& config, ConfigAssets& assets,
                                                              const std::string& path);
// The most passengers that the layout's docks can hold at once: a full load of the largest transport each takes.
int MostPassengers(const RestaurantLayoutConfig& layout, ConfigAssets& assets);
// The shared pacing curves ("ClimbProducts": [[cap, product], …] and the row counts) and the themed titles.
std::shared_ptr<const PacingCurve> ReadCurve(const std::string& text, const std::string& path);
std::shared_ptr<const PacingTitles> ReadTitles(const std::string& text, const std::string& path);
std::shared_ptr<const ItemConfig> ReadItem(const std::string& text, const std::string& path);
std::shared_ptr<const CityConfig> ReadCity(const std::string& text, const std::string& path);
// The workers of one kind of area, with their default look ("Look": item ids by bone, hair and clothing colours).
std::shared_ptr<const WorkerConfig> ReadWorker(const std::string& text, const std::string& path);
std::shared_ptr<const TransportConfig> ReadTransport(const std::string& text, const std::string& path);
// A restaurant's upgrade tables. Every table may be left out; the station lists are objects of "Rows".
std::shared_ptr<const RestaurantUpgradeConfig> ReadUpgrades(const std::string& text, const std::string& path);
// The colours, landmarks and street life round a restaurant ("Colours" by part, "Pieces", "Rows").
std::shared_ptr<const SceneryConfig> ReadScenery(const std::string& text, const std::string& path);

// Lets the assets read them all.
void Register(ConfigAssets& assets);
} // namespace RestaurantConfigReader

} // namespace brindle
