#pragma once

#include "generated/Contexts.h"
#include "model/config/equipment/EquipmentTypes.h"

#include <vector>

namespace brindle
{

struct EquipmentChestSavegame;

namespace GameContextExtensions
{
// Grants a chest of the type, stored or opened at once, as CreateChest (model/StationExtensions.h) does.
GameEntity& CreateEquipmentChest(GameContext& context, int id, bool openImmediately);
// The record of the chest type, added when there is none yet.
EquipmentChestSavegame& GetEquipmentChestSavegame(GameContext& context, int chestType);
// Of the stored chests, one of the highest type; null when none is stored.
GameEntity* GetNextStoredChest(GameContext& context);
} // namespace GameContextExtensions

namespace CreateEquipmentChestContentSystem
{
// Draws a rarity: the first whose bound lies above a uniform draw from [0, 1], else Common.
Rarity GetRarity(const std::vector<double>& chances, float draw);
} // namespace CreateEquipmentChestContentSystem

} // namespace brindle
