#pragma once

#include "engine/math/Color.h"
#include "model/config/equipment/CharacterEquipmentSettings.h"
#include "model/config/equipment/EquipmentTypes.h"

#include <array>
#include <string>
#include <vector>

namespace brindle
{

// The player's default look and the colours that mark each rarity.
struct EquipmentProxyConfig
{
    // What the player's own item is before anything else is owned.
    static constexpr const char* DefaultPlayerEquipment = "EquipmentItems/Hat_Cashier";

    CharacterEquipmentSettings PlayerDefaults;
    std::array<Color, 4> RarityColors{};

    const Color& RarityColor(Rarity rarity) const { return RarityColors.at(std::size_t(rarity)); }
};

// The skin colours that the player can pick.
struct CharacterColorPalette
{
    std::vector<Color> SkinColors;
};

} // namespace brindle
