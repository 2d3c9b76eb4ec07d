/*
 * Finds the picture for a dish or a restaurant, and builds the card that shows a picture in the
 * world. Dish and Restaurant try their sources in order and end at null. A picture rendered from a
 * model goes through Get and stays in the engine's one ModelIcons, while an icon file comes
 * straight from GameAssets and is not kept here. PlacePictureCard stands apart from both: its
 * caller still has to set the picture on the renderer it returns.
 */
#include "model/views/ModelIcons.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "model/GameAssets.h"
#include "model/config/ConfigAssets.h"
#include "model/config/RestaurantConfig.h"
#include "model/views/ModelLibrary.h"

namespace brindle
{

ModelIcons& ModelIcons::Of(Engine& engine)
{
    if (ModelIcons* icons = engine.Find<ModelIcons>())
        return *icons;
    return engine.Install(std::make_unique<ModelIcons>(engine));
}

std::shared_ptr<Sprite> ModelIcons::Get(const std::string& key, const Model& model, int size,
                                        std::shared_ptr<Material> material, const IconStyle& style)
{
    // The key alone decides a hit: another model, size or style under a known key still gets the
    // first picture, so whatever changes the look belongs in the key.
    if (auto found = _icons.find(key); found != _icons.end())
        return found->second;
    auto sprite = Sprite::FromTexture(Graphics::Of(_engine).RenderIcon(model, size, std::move(material), style));
    ++_rendered;
    _icons.emplace(key, sprite);
    return sprite;
}

std::shared_ptr<Sprite> ModelIcons::Dish(Engine& engine, const ItemConfig& item)
{
    if (!item.Model.Path.empty())
    {
        ModelLibrary& models = ModelLibrary::Of(engine);
        // Seen from above and a little in front, as a dish on a table is.
        IconStyle style;
        style.Tilt = -42.0f;
        style.Turn = 20.0f;
        style.Margin = 0.06f;
        // Items that share a model path share one picture. The model is fetched even when the
        // picture is already there, and one that cannot be loaded throws instead of falling back
        // to the icon file.
        return Of(engine).Get("dish:" + item.Model.Path, models.Get(item.Model), 256, models.World(), style);
    }
    if (!item.Icon.Path.empty())
        return GameAssets::Of(engine).Sprite(item.Icon);
    return nullptr;
}

std::shared_ptr<Sprite> ModelIcons::Restaurant(Engine& engine, const RestaurantConfig& restaurant)
{
    if (!restaurant.RestaurantIcon.Path.empty())
        return GameAssets::Of(engine).Sprite(restaurant.RestaurantIcon);
    if (restaurant.Items.empty())
        return nullptr;
    // Only the first dish counts: if it has neither model nor icon the result is null, whatever
    // the later dishes have.
    return Dish(engine, ConfigAssets::Shared().Get(restaurant.Items.front()));
}

MeshRenderer& PlacePictureCard(SceneObject& parent, float size)
{
    const float h = size * 0.5f;
    auto mesh = std::make_shared<Mesh>();
    // Height is negative z, and a picture's rows run from the top.
    mesh->SetPositions({{-h, 0.0f, -h}, {h, 0.0f, -h}, {h, 0.0f, h}, {-h, 0.0f, h}});
    mesh->SetNormals(std::vector<Vector3>(4, Vector3{0.0f, -1.0f, 0.0f}));
    mesh->SetUvs({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}});
    // Two triangles that share the diagonal from corner 0 to corner 2. With size 2, h is 1 and the
    // corners lie at -1 and 1 on x and z.
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    auto material = std::make_shared<Material>("Picture");
    material->Blend = BlendMode::Alpha;
    material->Lit = false;
    material->DoubleSided = true;
    SceneObject& card = parent.CreateChild("Picture");
    // Clear of the face it stands on, so that the two never fight over depth.
    card.SetLocalPosition({0.0f, -0.035f, 0.0f});
    return card.Add<MeshRenderer>(std::move(mesh), std::move(material));
}

} // namespace brindle
