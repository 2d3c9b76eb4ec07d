#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// The player character's equipment, chests, item upgrades, the character tutorial and invited helpers. Its place in
// the game's list is after the stat tree and active skills and before the stats calculation, so that a bonus changed
// here is totalled in the same frame.
class CharacterFeature final : public ecs::Feature
{
public:
    explicit CharacterFeature(Contexts& contexts);
};

// The Ui template name of the equipment screen, whose entity exists from the start.
inline constexpr const char* EquipmentInventoryView = "Character Equipment Inventory UiView";

} // namespace brindle
