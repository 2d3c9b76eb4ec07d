#pragma once

#include "model/ComponentTypes.h"
#include "model/config/equipment/EquipmentTypes.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace brindle
{

// The item catalogue: every item that can be owned, with its rarity and its extra boosts, in authored order.
class EquipmentItemsData
{
public:
    using Boost = EquipmentItemBoost;

    struct EquipmentItemData
    {
        std::string Id;
        brindle::Rarity Rarity = brindle::Rarity::Common;
        std::vector<Boost> Boosts;
    };

    EquipmentItemsData() = default;
    // Throws std::invalid_argument for an id that comes twice.
    explicit EquipmentItemsData(std::vector<EquipmentItemData> items);

    // In authored order.
    const std::vector<EquipmentItemData>& Items() const { return _items; }
    // The entry, or null.
    const EquipmentItemData* Find(const std::string& id) const;
    // Throws std::out_of_range naming the id when the catalogue has no such item.
    const EquipmentItemData& Get(const std::string& id) const;
    bool Contains(const std::string& id) const { return Find(id) != nullptr; }

private:
    std::vector<EquipmentItemData> _items;
    std::unordered_map<std::string, std::size_t> _itemsDict;
};

} // namespace brindle
