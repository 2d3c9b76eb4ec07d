#pragma once

#include "model/ComponentTypes.h"
#include "model/config/EquipmentItemConfig.h"

#include <array>
#include <string_view>

namespace brindle
{

// How rare an item is; higher is rarer.
enum class Rarity : int
{
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
};

inline constexpr std::array<Rarity, 4> AllRarities = {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary};

namespace EquipmentTypes
{
// Body for the body; Head for head, hair and hat; Hand for hands and tools. Throws std::out_of_range for a value
// outside the bones.
AttachmentCategory CategoryOf(AttachmentBone bone);
// "Common", "Rare", "Epic", "Legendary". Throws std::out_of_range for another value.
std::string_view Name(Rarity rarity);
std::string_view Name(AttachmentBone bone);
std::string_view Name(AttachmentCategory category);
} // namespace EquipmentTypes

} // namespace brindle
