/*
 * Writes a character's look ids and colours onto its entity. AddAttachment puts an item on and
 * RestoreDefaultAttachmentForItem undoes it, both working from the same item config: its own bone
 * and the bones it hides. SetBone and DefaultOf are the two tables between a bone and its
 * component or default, and tools get extra handling because they also change the hand.
 */
#include "characters/looks/CharacterAttachments.h"

#include "generated/GameEntity.h"
#include "model/CharacterLooks.h"
#include "model/config/ConfigAssets.h"

#include <stdexcept>

namespace brindle
{

namespace
{

// Below this squared length a colour counts as unset: the single-precision square of 0.00001.
constexpr float AllZero = 9.9999994e-11f;

bool IsAllZero(const Color& c)
{
    // Alpha counts too, so opaque black (0, 0, 0, 1) sums to 1 and is a set colour, while (0, 0,
    // 0, 0) is not.
    return c.R * c.R + c.G * c.G + c.B * c.B + c.A * c.A < AllZero;
}

// Writes the id as given: an empty one stays on the entity as an empty component, and the
// component is not removed.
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
    // Reached only by a value outside the six enumerators, such as a number cast to the enum.
    throw std::out_of_range("attachmentBone: " + std::to_string(int(bone)));
}

// The result refers into the settings passed in, so it must not outlive them.
const std::string& DefaultOf(const CharacterEquipmentSettings& defaults, AttachmentBone bone)
{
    switch (bone)
    {
    case AttachmentBone::Body: return defaults.BodyId;
    case AttachmentBone::Head: return defaults.HeadId;
    case AttachmentBone::Hair: return defaults.HairId;
    case AttachmentBone::Hat: return defaults.HatId;
    case AttachmentBone::Hand: return defaults.HandId;
    case AttachmentBone::Tool: return defaults.ToolId;
    }
    throw std::out_of_range("attachmentBone: " + std::to_string(int(bone)));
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
    // A colour left unset in the settings keeps whatever colour the entity already has.
    if (!IsAllZero(settings.HairColor))
        character.ReplaceCharacterHairColor(settings.HairColor);
    if (!IsAllZero(settings.BodyColor))
        character.ReplaceCharacterClothingColor(settings.BodyColor);
}

void GameEntityExtensions::AddAttachment(GameEntity& e, const std::string& id, const EquipmentItemConfig& config)
{
    // Hiding comes first: an item that lists its own bone among the hidden ones would otherwise
    // erase itself.
    HideAttachments(e, config.HideAttachments);
    if (config.AttachmentBone == AttachmentBone::Tool)
    {
        e.ReplaceCharacterHandId(std::string(CharacterLooks::PlainHand));
        e.ReplaceCharacterToolId(id);
        return;
    }
    SetBone(e, config.AttachmentBone, id);
}

void GameEntityExtensions::HideAttachments(GameEntity& player, const std::vector<AttachmentBone>& hideAttachments)
{
    for (const AttachmentBone bone : hideAttachments)
        SetBone(player, bone, {});
}

void GameEntityExtensions::RestoreDefaultAttachmentForItem(GameEntity& player, const std::string& itemId,
                                                           const EquipmentProxyConfig& equipmentConfig)
{
    const std::shared_ptr<const EquipmentItemConfig> item =
        ConfigAssets::Shared().Load(LazyRef<EquipmentItemConfig>{itemId, {}});
    RestoreBone(player, equipmentConfig, item->AttachmentBone);
    // Runs after the item's own bone, so the later write wins: for a tool that hides Hand, the
    // hand is first emptied and then gets the default HandId.
    for (const AttachmentBone bone : item->HideAttachments)
        RestoreBone(player, equipmentConfig, bone);
}

void GameEntityExtensions::RestoreBone(GameEntity& player, const EquipmentProxyConfig& equipmentConfig,
                                       AttachmentBone attachmentBone)
{
    const CharacterEquipmentSettings& defaults = equipmentConfig.PlayerDefaults;
    if (attachmentBone == AttachmentBone::Tool)
    {
        // Takes away the plain hand that AddAttachment gave with the tool; the HandId of the
        // defaults is not used here.
        player.ReplaceCharacterHandId({});
        player.ReplaceCharacterToolId(defaults.ToolId);
        return;
    }
    SetBone(player, attachmentBone, DefaultOf(defaults, attachmentBone));
}

} // namespace brindle
