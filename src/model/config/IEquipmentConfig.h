/*
 * Gathers the equipment tables, the character palette and invite settings, and two plain numbers
 * behind one read-only interface. The tables come back by const reference, so forward declarations
 * suffice and this header does not pull in their definitions.
 */
#pragma once

namespace brindle
{

class EquipmentItemsData;
class EquipmentItemLevelXpData;
class EquipmentItemProfitBoostLevelData;
struct EquipmentProxyConfig;
struct CharacterColorPalette;
struct CharacterInviteConfig;

// The equipment items, their levels, boosts and salvage, and character invites.
class IEquipmentConfig
{
public:
    virtual ~IEquipmentConfig() = default;

    virtual float DefaultCharacterPreviewAngle() const = 0;
    virtual const EquipmentProxyConfig& Config() const = 0;
    // The brindle:: qualifier is needed because the method has the same name as its return type
    // and would hide it inside the class.
    virtual const brindle::CharacterColorPalette& CharacterColorPalette() const = 0;
    virtual const brindle::EquipmentItemsData& EquipmentItemsData() const = 0;
    virtual const brindle::EquipmentItemLevelXpData& EquipmentItemLevelXpData() const = 0;
    virtual const brindle::EquipmentItemProfitBoostLevelData& EquipmentItemProfitBoostLevelData() const = 0;
    virtual float SalvageMultiplier() const = 0;
    virtual const brindle::CharacterInviteConfig& CharacterInviteConfig() const = 0;
};

} // namespace brindle
