#pragma once

#include "generated/Contexts.h"
#include "model/config/equipment/CharacterEquipmentSettings.h"
#include "model/config/equipment/EquipmentItemConfig.h"
#include "model/config/equipment/EquipmentProxyConfig.h"

#include <string>
#include <vector>

namespace brindle
{

// The look ids and colours of a character, which its views turn into models and tints.
namespace GameEntityExtensions
{
// The six look ids, then the skin colour, then hair and clothing colours unless all zero.
void SetDefaultEquipment(GameEntity& character, const CharacterEquipmentSettings& settings);
// Empties the bones the item hides, then puts it on its own bone; a tool comes with the plain hand that holds it.
void AddAttachment(GameEntity& character, const std::string& id, const EquipmentItemConfig& config);
void HideAttachments(GameEntity& character, const std::vector<AttachmentBone>& bones);
// Puts the player's default look back on the item's bone and on every bone it hid.
void RestoreDefaultAttachmentForItem(GameContext& context, GameEntity& character, const std::string& itemId);
void RestoreBone(GameEntity& character, const EquipmentProxyConfig& config, AttachmentBone bone);
} // namespace GameEntityExtensions

} // namespace brindle
