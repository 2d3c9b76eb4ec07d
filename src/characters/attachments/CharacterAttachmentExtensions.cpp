/*
 * Changes a character's look by writing ids and colours onto its entity; no model is touched here.
 * Adding an item empties the bones it hides and then fills its own, and taking it off writes the
 * player's defaults back to those same bones. The functions keep no record of what else is worn,
 * so on a swap the old item has to be restored before the new one is added.
 */
#include "characters/attachments/CharacterAttachmentExtensions.h"

#include "characters/equipment/EquipmentExtensions.h"
#include "model/config/IEquipmentConfig.h"

#include <fmt/format.h>

#include <stdexcept>

namespace brindle
{

namespace
{

// Alpha counts as well, so opaque black (0, 0, 0, 1) sums to 1 and is a real colour; only a value
// with all four parts near zero counts as not set.
bool IsAllZero(const Color& c)
{
    // The single-precision square of 0.00001.
    return c.R * c.R + c.G * c.G + c.B * c.B + c.A * c.A < 9.9999994e-11f;
}

void SetBone(GameEntity& e, AttachmentBone bone, const std::string& id)
{
    switch (bone)
    {
    case AttachmentBone::Body: e.ReplaceCharacterBodyId(id); return;
    case AttachmentBone::Head: e.ReplaceCharacterHeadId(id); return;
    case AttachmentBone::Hair: e.ReplaceCharacterHairId(id); return;
    case AttachmentBone::Hat: e.ReplaceCharacterHatId(id); return;
    case AttachmentBone::Hand: e.ReplaceCharacterHandId(id); return;
    case AttachmentBone::Tool: e.ReplaceCharacterToolId(id); return;
    }
    // Reached only by a number outside the enum, such as one from bad data, since each case above
    // returns.
    throw std::out_of_range(fmt::format("attachmentBone: {} is no bone", int(bone)));
}

} // namespace

void GameEntityExtensions::SetDefaultEquipment(GameEntity& character, const CharacterEquipmentSettings& settings)
{
    character.ReplaceCharacterBodyId(settings.BodyId);
    character.ReplaceCharacterHeadId(settings.HeadId);
    character.ReplaceCharacterHairId(settings.HairId);
    character.ReplaceCharacterHatId(settings.HatId);
    character.ReplaceCharacterHandId(settings.HandId);
    character.ReplaceCharacterToolId(settings.ToolId);
    character.ReplaceCharacterSkinColor(settings.SkinColor);
    // A hair or clothing colour left at zero keeps whatever the character had, while the skin
    // colour is always written.
    if (!IsAllZero(settings.HairColor))
        character.ReplaceCharacterHairColor(settings.HairColor);
    if (!IsAllZero(settings.BodyColor))
        character.ReplaceCharacterClothingColor(settings.BodyColor);
}

void GameEntityExtensions::AddAttachment(GameEntity& character, const std::string& id,
                                         const EquipmentItemConfig& config)
{
    HideAttachments(character, config.HideAttachments);
    // After the hiding, so that a tool whose hide list names the hand still ends with the hand
    // that holds it. The item's own bone comes last for the same reason.
    if (config.AttachmentBone == AttachmentBone::Tool)
        character.ReplaceCharacterHandId("EquipmentItems/Hand");
    SetBone(character, config.AttachmentBone, id);
}

void GameEntityExtensions::HideAttachments(GameEntity& character, const std::vector<AttachmentBone>& bones)
{
    for (AttachmentBone bone : bones)
        SetBone(character, bone, "");
}

void GameEntityExtensions::RestoreDefaultAttachmentForItem(GameContext& context, GameEntity& character,
                                                           const std::string& itemId)
{
    const EquipmentItemConfig& item = EquipmentConfigExtensions::GetItemConfig(itemId);
    const EquipmentProxyConfig& config = EquipmentConfigExtensions::Get(context).Config();
    RestoreBone(character, config, item.AttachmentBone);
    for (AttachmentBone bone : item.HideAttachments)
        RestoreBone(character, config, bone);
}

void GameEntityExtensions::RestoreBone(GameEntity& character, const EquipmentProxyConfig& config, AttachmentBone bone)
{
    const CharacterEquipmentSettings& defaults = config.PlayerDefaults;
    switch (bone)
    {
    case AttachmentBone::Body: character.ReplaceCharacterBodyId(defaults.BodyId); return;
    case AttachmentBone::Head: character.ReplaceCharacterHeadId(defaults.HeadId); return;
    case AttachmentBone::Hair: character.ReplaceCharacterHairId(defaults.HairId); return;
    case AttachmentBone::Hat: character.ReplaceCharacterHatId(defaults.HatId); return;
    case AttachmentBone::Hand: character.ReplaceCharacterHandId(defaults.HandId); return;
    // A tool brought its own hand in AddAttachment, so both bones are reset together.
    case AttachmentBone::Tool:
        character.ReplaceCharacterHandId("");
        character.ReplaceCharacterToolId(defaults.ToolId);
        return;
    }
    throw std::out_of_range(fmt::format("attachmentBone: {} is no bone", int(bone)));
}

} // namespace brindle
