#pragma once

#include "engine/math/Color.h"
#include "model/config/EquipmentItemConfig.h"

#include <vector>

namespace brindle
{

// The skin colours that the player can pick.
struct CharacterColorPalette
{
    std::vector<Color> SkinColors;
};

} // namespace brindle
