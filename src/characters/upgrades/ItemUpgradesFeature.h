#pragma once

#include "ecs/Systems.h"
#include "generated/Contexts.h"

namespace brindle
{

// Items gain levels by salvaging others of their category: the upgrade screen's selection, its preview, applying
// it, and the profit factor that follows an item's level.
class ItemUpgradesFeature final : public ecs::Feature
{
public:
    explicit ItemUpgradesFeature(Contexts& contexts);
};

inline constexpr const char* EquipmentItemUpgradeView = "Equipment Item Upgrade UiView";
inline constexpr const char* EquipmentSalvageGridItemView = "Equipment Salvage Grid Item UiView";

namespace UiContextExtensions
{
// Opens the upgrade screen of the item, with a salvage card for every other item of its category, in list order.
UiEntity& OpenEquipmentItemUpgradeUiView(UiContext& ui, GameContext& game, GameEntity& item);
UiEntity& CreateEquipmentSalvageItemUiView(UiContext& ui, GameEntity& item);
} // namespace UiContextExtensions

namespace UpdateSelectedSalvageItemsSystem
{
// What salvaging the item gives: the salvage multiplier times the experience spent on the levels below its own.
int GetXpValue(GameContext& game, const GameEntity& item);
// The level the item would reach with that much more experience.
int GetNewLevel(GameContext& game, const GameEntity& item, int addedXp);
} // namespace UpdateSelectedSalvageItemsSystem

} // namespace brindle
