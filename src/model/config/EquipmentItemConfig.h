#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Template.h"
#include "model/AssetRef.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brindle
{

class Sprite;

// The bone an item is worn on; stored as a whole number.
enum class AttachmentBone : std::int32_t
{
    Body = 0,
    Head = 1,
    Hair = 2,
    Hat = 3,
    Hand = 4,
    Tool = 5,
};

// One equipment item's own asset, loaded by its item id ("EquipmentItems/Hat_Chef").
struct EquipmentItemConfig
{
    std::string DisplayName;
    // What is attached to the bone while the item is worn.
    Template ViewTemplate;
    brindle::AttachmentBone AttachmentBone = brindle::AttachmentBone::Body;
    // Bones emptied while the item is worn.
    std::vector<brindle::AttachmentBone> HideAttachments;
    AssetRef<Sprite> Icon;
};

// A character's default look: six item ids (empty for nothing on that bone) and three colours. A hair or body colour
// that is all zero sets no colour.
struct CharacterEquipmentSettings
{
    std::string BodyId;
    std::string HeadId;
    std::string HairId;
    std::string HatId;
    std::string HandId;
    std::string ToolId;
    Color BodyColor{0, 0, 0, 0};
    Color SkinColor{0, 0, 0, 0};
    Color HairColor{0, 0, 0, 0};
};

// The looks that every character shares: the player's defaults, and the colour that marks each rarity.
struct EquipmentProxyConfig
{
    // What the player's own item is before anything else is owned.
    static constexpr const char* DefaultPlayerEquipment = "EquipmentItems/Hat_Cashier";

    CharacterEquipmentSettings PlayerDefaults;
    // By rarity, from Common up.
    std::array<Color, 4> RarityColors{};
};

} // namespace brindle
