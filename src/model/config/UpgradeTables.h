#pragma once

#include "model/config/ConfigAssets.h"
#include "model/config/RestaurantConfig.h"
#include "model/config/RestaurantUpgradeConfig.h"

#include <memory>
#include <stdexcept>

namespace brindle
{

// A restaurant's upgrade tables: those derived from its pacing, or the written ones it names; null when it has none.
inline std::shared_ptr<const RestaurantUpgradeConfig> UpgradeTablesOf(ConfigAssets& assets,
                                                                      const RestaurantConfig& config)
{
    if (config.DerivedUpgrades)
        return config.DerivedUpgrades;
    if (config.Pacing)
        throw std::logic_error(config.RestaurantName +
                               " gives its pacing but was read without the assets to derive it");
    if (config.RestaurantUpgradeConfig.Name.empty())
        return nullptr;
    return assets.Load(config.RestaurantUpgradeConfig);
}

} // namespace brindle
