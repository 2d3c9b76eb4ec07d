/*
 * Turns a floor plan's text into a layout by building marker objects in the scene and baking them,
 * and gives the configuration assets this conversion as their layout reader.
 */
#include "world/layout/LayoutAssets.h"

#include "engine/scene/SceneObject.h"
#include "generated/GameContext.h"
#include "model/config/ConfigAssets.h"
#include "model/config/RestaurantConfig.h"
#include "world/authoring/FloorPlan.h"
#include "world/authoring/LayoutBaker.h"

namespace brindle::LayoutAssets
{

std::shared_ptr<const RestaurantLayoutConfig> Read(const std::string& text, const std::string& path, Scene& scene)
{
    SceneObject& root = FloorPlan::Build(text, path, scene);
    // The destructor runs after the bake, and also when baking throws.
    struct Remove
    {
        SceneObject& Root;
        ~Remove() { Root.DestroyImmediate(); }
    } remove{root};
    return std::make_shared<const RestaurantLayoutConfig>(LayoutBaker::Bake(root));
}

void Register(ConfigAssets& assets, Scene& scene)
{
    assets.SetReader<RestaurantLayoutConfig>(
        [&scene](const std::string& text, const std::string& path) { return Read(text, path, scene); });
}

} // namespace brindle::LayoutAssets
