#pragma once

#include "model/config/equipment/EquipmentTypes.h"

#include <map>
#include <vector>

namespace brindle
{

// The experience an item needs to go from one level to the next, per rarity.
class EquipmentItemLevelXpData
{
public:
    struct CardXpLevelDataItem
    {
        int Level = 0;
        int CommonXp = 0;
        int RareXp = 0;
        int EpicXp = 0;
        int LegendaryXp = 0;
    };

    EquipmentItemLevelXpData() = default;
    // Throws std::invalid_argument for a level that comes twice, or for no rows.
    explicit EquipmentItemLevelXpData(std::vector<CardXpLevelDataItem> rows);

    const std::vector<CardXpLevelDataItem>& Rows() const { return _data; }
    // The highest level; throws std::out_of_range for a value outside the rarities.
    int GetMaxLevel(Rarity rarity) const;
    // The experience needed to leave the level, capped at the highest level.
    int GetRequiredXp(int level, Rarity rarity) const;
    // The experience spent on every level below this one.
    int GetCumulativeXp(int level, Rarity rarity) const;
    // Adds experience and levels up while it lasts; experience beyond the highest level is dropped.
    void GetNewLevelAndXp(int currentLevel, int currentXp, int addedXp, Rarity rarity, int& newLevel, int& newXp) const;

private:
    const std::map<int, int>& Column(Rarity rarity) const;

    std::vector<CardXpLevelDataItem> _data;
    std::map<int, int> _requiredXpPerLevelCommon;
    std::map<int, int> _requiredXpPerLevelRare;
    std::map<int, int> _requiredXpPerLevelEpic;
    std::map<int, int> _requiredXpPerLevelLegendary;
};

// The profit factor of an item per rarity and level: element i is level i + 1.
class EquipmentItemProfitBoostLevelData
{
public:
    std::vector<double> CommonMultipliers;
    std::vector<double> RareMultipliers;
    std::vector<double> EpicMultipliers;
    std::vector<double> LegendaryMultipliers;

    // Throws std::out_of_range for a level outside the list or a value outside the rarities.
    double GetIncreaseFactor(int level, Rarity rarity) const;
    const std::vector<double>& List(Rarity rarity) const;
};

} // namespace brindle
