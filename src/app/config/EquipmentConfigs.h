#pragma once

#include "app/config/ConfigReader.h"
#include "model/config/EquipmentItemConfig.h"
#include "model/config/IEquipmentChestConfig.h"
#include "model/config/IEquipmentConfig.h"
#include "model/config/equipment/CharacterInviteConfig.h"
#include "model/config/equipment/EquipmentChestConfigData.h"
#include "model/config/equipment/EquipmentItemLevelXpData.h"
#include "model/config/equipment/EquipmentItemsData.h"
#include "model/config/equipment/EquipmentProxyConfig.h"

#include <memory>
#include <string_view>

namespace brindle
{

class ConfigAssets;
class GameAssets;

class AuthoredEquipmentConfig final : public IEquipmentConfig
{
public:
    static constexpr std::string_view AssetName = "EquipmentConfig";
    explicit AuthoredEquipmentConfig(ConfigReader& reader);

    float DefaultCharacterPreviewAngle() const override { return _defaultCharacterPreviewAngle; }
    const EquipmentProxyConfig& Config() const override { return _config; }
    const brindle::CharacterColorPalette& CharacterColorPalette() const override { return _palette; }
    const brindle::EquipmentItemsData& EquipmentItemsData() const override { return _items; }
    const brindle::EquipmentItemLevelXpData& EquipmentItemLevelXpData() const override { return _levels; }
    const brindle::EquipmentItemProfitBoostLevelData& EquipmentItemProfitBoostLevelData() const override
    {
        return _profits;
    }
    float SalvageMultiplier() const override { return _salvageMultiplier; }
    const brindle::CharacterInviteConfig& CharacterInviteConfig() const override { return _invites; }

private:
    float _defaultCharacterPreviewAngle;
    EquipmentProxyConfig _config;
    brindle::CharacterColorPalette _palette;
    brindle::EquipmentItemsData _items;
    brindle::EquipmentItemLevelXpData _levels;
    brindle::EquipmentItemProfitBoostLevelData _profits;
    float _salvageMultiplier;
    brindle::CharacterInviteConfig _invites;
};

class AuthoredEquipmentChestConfig final : public IEquipmentChestConfig
{
public:
    static constexpr std::string_view AssetName = "EquipmentChestConfig";
    explicit AuthoredEquipmentChestConfig(ConfigReader& reader);

    const EquipmentChestConfigData& Data() const override { return _data; }

private:
    EquipmentChestConfigData _data;
};

// Throws std::runtime_error, naming the file and what is wrong, where the equipment content cannot carry the game:
// an item without its asset, model or name, a boost on a stat that has no node or text for its scope, a table that
// cannot level an item up, chests that name unknown items, or a chest score with too few characters to invite.
void CheckEquipmentContent(const IEquipmentConfig& equipment, const IEquipmentChestConfig& chests,
                           const GameAssets& assets);

} // namespace brindle
