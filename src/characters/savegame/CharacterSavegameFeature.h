#pragma once

#include "ecs/Systems.h"

#include <memory>

namespace brindle
{

class Contexts;

// Copies the owned items' levels, experience, notifications and removal, and the player's name, into the character
// savegame in the frame of the change.
class CharacterSavegameFeature final : public ecs::Feature
{
public:
    explicit CharacterSavegameFeature(Contexts& contexts);
};

// Builds an entity for every saved item at start. A level outside the table is clamped into it; a record whose id
// the catalogue lacks is logged and kept, without an entity, so that a later catalogue can bring it back.
std::unique_ptr<ecs::ISystem> MakeCharacterEquipmentSavegameLoadSystem(Contexts& contexts);
// Keeps each item's worn flag in its record.
std::unique_ptr<ecs::ISystem> MakeCharacterEquipmentSavegameWriteSystem(Contexts& contexts);
// Tells the player once, on entering a restaurant, how many gems an old savegame's chests were refunded.
std::unique_ptr<ecs::ISystem> MakeCharacterMigrationPopupSystem(Contexts& contexts);

// The Ui template of the refund notice.
inline constexpr const char* CharacterMigrationPopupView = "CharacterMigrationPopupUiView";

} // namespace brindle
