/*
 * Fills the Game context with its configuration components. For each authored type, RequireConfig
 * turns the type's AssetName into a path through ConfigPath, reads and parses the text, constructs
 * the object from a ConfigReader and refuses leftover keys; the setter then receives the shared
 * pointer. Once everything is stored, the two equipment configurations are checked against each
 * other and against the item assets.
 */
#include "app/config/ConfigInitializeSystem.h"

#include "app/config/AuthoredConfigs.h"
#include "app/config/ConfigLoading.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"

#include <fmt/format.h>

namespace brindle
{

std::string ConfigPath(std::string_view assetName)
{
    // An AssetName of "ShopConfig" would give "config/ShopConfig.json"; the same text then opens
    // the reader's error messages about that file.
    return fmt::format("config/{}.json", assetName);
}

void ConfigInitializeSystem::Initialize()
{
    const GameAssets& assets = GameAssets::Of(EngineOf(_contexts));
    GameContext& game = _contexts.game;
    game.SetCurrencyConfig(RequireConfig<AuthoredCurrencyConfig>(assets));
    game.SetWorldConfig(RequireConfig<AuthoredWorldConfig>(assets));
    game.SetRestaurantRewardsConfig(RequireConfig<AuthoredRestaurantRewardsConfig>(assets));
    game.SetServiceConfig(RequireConfig<AuthoredServiceConfig>(assets));
    game.SetEventBadgeConfig(RequireConfig<AuthoredEventBadgeConfig>(assets));
    game.SetRemoteConfig(RequireConfig<AuthoredRemoteConfig>(assets));
    game.SetRestaurantIconConfig(RequireConfig<AuthoredRestaurantIconConfig>(assets));
    game.SetCustomerConfig(RequireConfig<AuthoredCustomerConfig>(assets));
    game.SetAudioConfig(RequireConfig<AuthoredAudioConfig>(assets));
    game.SetShopConfig(RequireConfig<AuthoredShopConfig>(assets));
    game.SetActiveSkillConfig(RequireConfig<AuthoredActiveSkillConfig>(assets));
    game.SetEquipmentConfig(RequireConfig<AuthoredEquipmentConfig>(assets));
    game.SetStationConfig(RequireConfig<AuthoredStationConfig>(assets));
    game.SetCarConfig(RequireConfig<AuthoredCarConfig>(assets));
    game.SetRewardedGiftConfig(RequireConfig<AuthoredRewardedGiftConfig>(assets));
    game.SetEventFeatureConfig(RequireConfig<AuthoredEventFeatureConfig>(assets));
    game.SetAdBoostConfig(RequireConfig<AuthoredAdBoostConfig>(assets));
    game.SetIdleConfig(RequireConfig<AuthoredIdleConfig>(assets));
    game.SetEquipmentChestConfig(RequireConfig<AuthoredEquipmentChestConfig>(assets));
    game.SetMainCanvasConfig(RequireConfig<AuthoredMainCanvasConfig>(assets));
    // This must come after both equipment setters, since it reads the two components back from the
    // context.
    CheckEquipmentContent(*game.equipmentConfig().Value, *game.equipmentChestConfig().Value, assets);
}

} // namespace brindle
