#pragma once

#include "model/AssetRef.h"

#include <string>
#include <vector>

namespace brindle
{

class Sprite;

// One chest type: how many items it gives and how likely each rarity is.
struct EquipmentChestData
{
    int Id = 0;
    int EquipmentAmount = 0;
    // Cumulative bounds by rarity, from Common up: a draw below Chances[k] gives rarity k.
    std::vector<double> Chances;
    AssetRef<Sprite> ChestIcon;
    AssetRef<Sprite> ChestIconOpen;
};

// The chest types, in type order, and the fixed contents of the first normal chests.
struct EquipmentChestConfigData
{
    std::vector<EquipmentChestData> Chests;
    // List k is what the normal chest holds when k normal chests were opened before it.
    std::vector<std::vector<std::string>> SeededNormalChests;

    // The item that the character tutorial asks the player to wear. Throws std::out_of_range without seeded chests.
    const std::string& TutorialItem() const { return SeededNormalChests.at(0).at(0); }
};

} // namespace brindle
