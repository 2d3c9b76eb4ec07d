#pragma once

#include "generated/Contexts.h"
#include "model/config/EquipmentItemConfig.h"
#include "model/config/equipment/EquipmentItemsData.h"

#include <string>
#include <vector>

namespace brindle
{

class IEquipmentConfig;

// Reaching the equipment configuration and an item's own asset.
namespace EquipmentConfigExtensions
{
const IEquipmentConfig& Get(GameContext& context);
// The item's asset, loaded by its id on first use; throws naming the id when there is none.
const EquipmentItemConfig& GetItemConfig(const std::string& id);
// The catalogue entry, or null.
const EquipmentItemsData::EquipmentItemData* FindItem(GameContext& context, const std::string& id);
} // namespace EquipmentConfigExtensions

namespace GameContextExtensions
{
// Grants a new item: its record joins the character savegame and its entity is built. Throws std::out_of_range,
// changing nothing, for an id that the catalogue lacks.
GameEntity& CreateEquipmentItem(GameContext& context, const std::string& id);
// Builds the entity of a record that is already in the savegame; throws for an id that the catalogue lacks.
GameEntity& CreateEquipmentItem(GameContext& context, const std::shared_ptr<EquipmentItemSavegame>& record);
// Gives an item its profit factor (none for the starting item) and one child per catalogue boost.
void AddBoosts(GameContext& context, const std::string& id, GameEntity& item);
// Wears the item, taking off whatever is worn in its category, or takes it off when it is worn.
void ToggleEquipped(GameContext& context, GameEntity& item);
// Every owned item, in the order they were made.
std::vector<GameEntity*> GetEquipmentItems(GameContext& context);
} // namespace GameContextExtensions

namespace EquipmentItemSortExtension
{
// Worn first, then rarer, then by id descending (case-blind letters first), then by level descending; otherwise
// stable.
std::vector<GameEntity*> SortEquipmentItems(std::vector<GameEntity*> items, const IEquipmentConfig& config);
} // namespace EquipmentItemSortExtension

} // namespace brindle
