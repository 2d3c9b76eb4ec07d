#pragma once

#include "model/layout/RestaurantLayoutConfig.h"

#include <memory>
#include <string>

namespace brindle
{

class ConfigAssets;
class Scene;

// Floor plans as the game loads them: read from their text, turned into markers and baked, as the layout tool does.
namespace LayoutAssets
{

// Throws FloorPlan::Error naming the file and the line or tile. The markers are built in the scene and gone again
// before it returns.
std::shared_ptr<const RestaurantLayoutConfig> Read(const std::string& text, const std::string& path, Scene& scene);

// Lets the assets read floor plans, building their markers in the scene.
void Register(ConfigAssets& assets, Scene& scene);

} // namespace LayoutAssets

} // namespace brindle
