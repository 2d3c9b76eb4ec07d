#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Chests: stored per restaurant and saved by type, opened highest type first, filled with seeded or drawn items,
// and shown one after another in the chest view.
class CharacterChestFeature final : public ecs::Feature
{
public:
    explicit CharacterChestFeature(Contexts& contexts);
};

// The Ui template of the chest view, whose entity carries the chest being shown.
inline constexpr const char* EquipmentOpenChestView = "EquipmentOpenChestView";

namespace UiContextExtensions
{
// Shows the chest in the chest view, made when there is none.
void OpenEquipmentChestOpenView(UiContext& ui, GameEntity& chest);
} // namespace UiContextExtensions

} // namespace brindle
