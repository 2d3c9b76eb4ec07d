#pragma once

#include "engine/scene/Template.h"
#include "model/AssetRef.h"
#include "model/config/LazyRef.h"
#include "model/config/UpgradePacing.h"

#include <memory>
#include <optional>

#include <string>
#include <vector>

namespace brindle
{

class Sprite;
class Mesh;
class Model;
class RestaurantUpgradeConfig; // the upgrade lists of one restaurant
class RestaurantLayoutConfig;  // the floor plan of one restaurant
struct SceneryConfig;          // the colours and landmarks round one restaurant

// One dish: what it is called, how it looks and which machine makes it.
struct ItemConfig
{
    // Whether Name is plural, for the upgrade texts.
    bool IsPlural = false;
    std::string Name;
    AssetRef<Sprite> Icon;
    AssetRef<brindle::Mesh> Mesh;
    // What a served or carried dish looks like ("models/dishes/ClamChowder.txt"); without one, a golden stack.
    AssetRef<brindle::Model> Model;
    Template MachineTemplate;
    // Titles of the dish's profit and cooking-speed upgrades, in order.
    std::vector<std::string> ProfitUpgrades;
    std::vector<std::string> SpeedUpgrades;
    // Harvested from a field rather than cooked.
    bool IsHarvestable = false;
};

// One restaurant of the chain or of an event: its dishes, stations, upgrades and floor plan.
struct RestaurantConfig
{
    AssetRef<Sprite> RestaurantIcon;
    std::string RestaurantName;
    // The scenery around the restaurant, and what sets it apart from its neighbours (none keeps the town's look).
    Template DecorationTemplate;
    LazyRef<SceneryConfig> Scenery;
    // The dishes; a dish's position is its item type and the index of the station that makes it.
    std::vector<LazyRef<ItemConfig>> Items;
    // How many levels a station has: its highest level is one less.
    int MaxStationLevel = 0;
    LazyRef<brindle::RestaurantUpgradeConfig> RestaurantUpgradeConfig;
    // In place of written tables: how the tables are derived, and the tables derived from it when the file was read.
    std::optional<UpgradePacing> Pacing;
    std::shared_ptr<const brindle::RestaurantUpgradeConfig> DerivedUpgrades;
    LazyRef<RestaurantLayoutConfig> Layout;
    // The area that the player's own character works in, or -1.
    int PlayerCharacterAreaId = -1;
    bool UseBouncyCharacters = false;
    // Customers take the nearest free order slot rather than the first.
    bool CustomersUseClosestSlots = false;
};

} // namespace brindle
