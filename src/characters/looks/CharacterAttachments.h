#pragma once

#include "model/config/EquipmentItemConfig.h"

#include <string>
#include <vector>

namespace brindle
{

class GameEntity;

// Sets a character's look components: its defaults, an item put on (with the bones it hides) and the player's
// defaults back where an item comes off. None of them checks that the entity is a character.
namespace GameEntityExtensions
{
// The six ids (empty ones too) and the skin colour; the hair and clothing colours only when they are not all zero.
void SetDefaultEquipment(GameEntity& character, const CharacterEquipmentSettings& settings);
// Empties every bone the item hides, then puts the item on its bone. A tool also shows the plain hand that holds it.
void AddAttachment(GameEntity& e, const std::string& id, const EquipmentItemConfig& config);
void HideAttachments(GameEntity& player, const std::vector<AttachmentBone>& hideAttachments);
// The player's default on the item's own bone and on every bone it hid; the item's asset is loaded by its id.
void RestoreDefaultAttachmentForItem(GameEntity& player, const std::string& itemId,
                                     const EquipmentProxyConfig& equipmentConfig);
// A tool's bone gets the default tool back and an empty hand.
void RestoreBone(GameEntity& player, const EquipmentProxyConfig& equipmentConfig, AttachmentBone attachmentBone);
} // namespace GameEntityExtensions

} // namespace brindle
