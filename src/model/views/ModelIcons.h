#pragma once

#include "engine/Engine.h"
#include "engine/render/Graphics.h"

#include <map>
#include <memory>
#include <string>

namespace brindle
{

class Material;
class MeshRenderer;
class Model;
class SceneObject;
class Sprite;
struct ItemConfig;
struct RestaurantConfig;

// Pictures rendered from models, each made once under its key and kept for the engine's life, so that an icon and the
// thing it shows always agree.
class ModelIcons final : public IEngineService
{
public:
    explicit ModelIcons(Engine& engine) : _engine(engine) {}

    // The engine's icons, made the first time they are asked for.
    static ModelIcons& Of(Engine& engine);

    // The picture under key, rendering model square at size pixels the first time.
    std::shared_ptr<Sprite> Get(const std::string& key, const Model& model, int size,
                                std::shared_ptr<Material> material, const IconStyle& style);

    // A dish's picture: rendered from its model when it has one, else its own icon file, else none.
    static std::shared_ptr<Sprite> Dish(Engine& engine, const ItemConfig& item);
    // A restaurant's picture: its own icon file when it names one, else its first dish's picture, else none.
    static std::shared_ptr<Sprite> Restaurant(Engine& engine, const RestaurantConfig& restaurant);

    // How many pictures have been rendered so far.
    int Rendered() const { return _rendered; }

private:
    Engine& _engine;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> _icons;
    int _rendered = 0;
};

// A square card, size wide, that shows a picture set as its renderer's `_Texture`, unlit and with its clear parts
// clear. It stands upright facing local -y, just in front of a sign's face there.
MeshRenderer& PlacePictureCard(SceneObject& parent, float size);

} // namespace brindle
