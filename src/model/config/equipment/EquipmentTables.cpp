/*
 * Implements the equipment lookups: names and categories of the enums, the item catalogue, and the
 * experience and profit tables. The tables are checked and indexed when they are built from rows,
 * and their queries then only read. Values outside an enum are turned away with std::out_of_range
 * before they can index an array, which matters because a cast can give an enum any number.
 */
#include "model/config/equipment/EquipmentItemLevelXpData.h"
#include "model/config/equipment/EquipmentItemsData.h"
#include "model/config/equipment/EquipmentTypes.h"

#include <fmt/format.h>

#include <stdexcept>

namespace brindle
{

namespace
{

// Guards the four-element arrays below that are indexed by rarity; a fifth rarity needs this bound
// and each of those arrays extended.
void RequireRarity(Rarity rarity)
{
    if (int(rarity) < 0 || int(rarity) > 3)
        throw std::out_of_range(fmt::format("rarity: {} is no rarity", int(rarity)));
}

} // namespace

AttachmentCategory EquipmentTypes::CategoryOf(AttachmentBone bone)
{
    switch (bone)
    {
    case AttachmentBone::Body: return AttachmentCategory::Body;
    case AttachmentBone::Head:
    case AttachmentBone::Hair:
    case AttachmentBone::Hat: return AttachmentCategory::Head;
    case AttachmentBone::Hand:
    case AttachmentBone::Tool: return AttachmentCategory::Hand;
    }
    // Reached only by a value that matches no case. With no default label, compilers that warn
    // about unhandled enumerators can point out a newly added bone.
    throw std::out_of_range(fmt::format("attachmentBone: {} is no bone", int(bone)));
}

std::string_view EquipmentTypes::Name(Rarity rarity)
{
    RequireRarity(rarity);
    static constexpr std::string_view names[] = {"Common", "Rare", "Epic", "Legendary"};
    return names[int(rarity)];
}

std::string_view EquipmentTypes::Name(AttachmentBone bone)
{
    // Called only for its exception; the category is dropped. It keeps a value outside the bones
    // from indexing the array, whose order must follow the bones' numeric values.
    CategoryOf(bone);
    static constexpr std::string_view names[] = {"Body", "Head", "Hair", "Hat", "Hand", "Tool"};
    return names[int(bone)];
}

std::string_view EquipmentTypes::Name(AttachmentCategory category)
{
    switch (category)
    {
    case AttachmentCategory::Body: return "Body";
    case AttachmentCategory::Head: return "Head";
    case AttachmentCategory::Hand: return "Hand";
    }
    throw std::out_of_range(fmt::format("category: {} is no category", int(category)));
}

EquipmentItemsData::EquipmentItemsData(std::vector<EquipmentItemData> items) : _items(std::move(items))
{
    // Positions are stored, not pointers, so a copied catalogue's index refers to the copy's own
    // items.
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (!_itemsDict.emplace(_items[i].Id, i).second)
            throw std::invalid_argument(fmt::format("The item {} is in the catalogue twice", _items[i].Id));
}

const EquipmentItemsData::EquipmentItemData* EquipmentItemsData::Find(const std::string& id) const
{
    const auto found = _itemsDict.find(id);
    // The pointer leads into the catalogue's own vector, so it must not outlive the catalogue.
    return found == _itemsDict.end() ? nullptr : &_items[found->second];
}

const EquipmentItemsData::EquipmentItemData& EquipmentItemsData::Get(const std::string& id) const
{
    if (const EquipmentItemData* item = Find(id))
        return *item;
    throw std::out_of_range(fmt::format("The item catalogue has no item {}", id));
}

EquipmentItemLevelXpData::EquipmentItemLevelXpData(std::vector<CardXpLevelDataItem> rows) : _data(std::move(rows))
{
    // GetMaxLevel reads the last key of a column, which needs at least one row.
    if (_data.empty())
        throw std::invalid_argument("The experience table has no rows");
    for (const CardXpLevelDataItem& row : _data)
    {
        // All four columns receive the same levels in step, so checking the first for duplicates
        // covers the other three.
        if (!_requiredXpPerLevelCommon.emplace(row.Level, row.CommonXp).second)
            throw std::invalid_argument(fmt::format("The experience table has level {} twice", row.Level));
        _requiredXpPerLevelRare.emplace(row.Level, row.RareXp);
        _requiredXpPerLevelEpic.emplace(row.Level, row.EpicXp);
        _requiredXpPerLevelLegendary.emplace(row.Level, row.LegendaryXp);
    }
}

const std::map<int, int>& EquipmentItemLevelXpData::Column(Rarity rarity) const
{
    RequireRarity(rarity);
    const std::map<int, int>* columns[] = {&_requiredXpPerLevelCommon, &_requiredXpPerLevelRare,
                                           &_requiredXpPerLevelEpic, &_requiredXpPerLevelLegendary};
    return *columns[int(rarity)];
}

int EquipmentItemLevelXpData::GetMaxLevel(Rarity rarity) const
{
    // A std::map is sorted by key, so its last entry is the highest level, whatever order the rows
    // came in.
    return Column(rarity).rbegin()->first;
}

int EquipmentItemLevelXpData::GetRequiredXp(int level, Rarity rarity) const
{
    const auto& column = Column(rarity);
    // With levels 1 to 5, asking for 9 reads row 5. Only the top is capped: a level below the
    // first row, or in a gap, throws.
    const auto found = column.find(std::min(level, GetMaxLevel(rarity)));
    if (found == column.end())
        throw std::out_of_range(fmt::format("The experience table has no level {}", level));
    return found->second;
}

// With 10, 20 and 40 for levels 1 to 3, level 3 gives 10 + 20 = 30. Any level above 3 gives 70, as
// the top row then counts too.
int EquipmentItemLevelXpData::GetCumulativeXp(int level, Rarity rarity) const
{
    int sum = 0;
    for (const auto& [rowLevel, xp] : Column(rarity))
        if (rowLevel < level)
            sum += xp;
    return sum;
}

void EquipmentItemLevelXpData::GetNewLevelAndXp(int currentLevel, int currentXp, int addedXp, Rarity rarity,
                                                int& newLevel, int& newXp) const
{
    const int maxLevel = GetMaxLevel(rarity);
    int xp = currentXp + addedXp;
    int level = currentLevel;
    // With 10, 20 and 40 for levels 1 to 3, level 1 holding 5 and gaining 12 has 17, pays 10 and
    // ends at level 2 with 7. Gaining 30 instead, it pays 10 and 20, reaches level 3, and the
    // remaining 5 becomes 0. The top level's own row is never charged.
    while (level < maxLevel && xp >= GetRequiredXp(level, rarity))
    {
        xp -= GetRequiredXp(level, rarity);
        ++level;
    }
    // Written last, so an exception from a lookup leaves the caller's variables as they were.
    newLevel = level;
    newXp = level >= maxLevel ? 0 : xp;
}

const std::vector<double>& EquipmentItemProfitBoostLevelData::List(Rarity rarity) const
{
    RequireRarity(rarity);
    const std::vector<double>* lists[] = {&CommonMultipliers, &RareMultipliers, &EpicMultipliers,
                                          &LegendaryMultipliers};
    return *lists[int(rarity)];
}

double EquipmentItemProfitBoostLevelData::GetIncreaseFactor(int level, Rarity rarity) const
{
    const auto& list = List(rarity);
    // Level 1 is element 0. Level 0 has to be refused here, since it would pass the size test and
    // then give index -1.
    if (level < 1 || std::size_t(level) > list.size())
        throw std::out_of_range(fmt::format("The {} profit list has no level {}", EquipmentTypes::Name(rarity), level));
    return list[std::size_t(level - 1)];
}

} // namespace brindle
