#pragma once

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "model/AssetRef.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace brindle
{

class GameAssets;
class SceneObject;

// The game's models: text files under assets/models/, painted from models/palette.txt and meshed once, with the two
// materials that everything in the world is drawn with.
class ModelLibrary final : public IEngineService
{
public:
    explicit ModelLibrary(GameAssets& assets);

    // The engine's library, made over its GameAssets the first time it is asked for.
    static ModelLibrary& Of(Engine& engine);

    // By name under models/ ("machines/Griddle") or by path ("models/cars/van.txt"). A missing file or a fault in
    // it throws std::runtime_error naming the file.
    const Model& Get(std::string_view name);
    const Model& Get(const AssetRef<Model>& asset);

    // Everything that is not a character.
    const std::shared_ptr<Material>& World() const { return _world; }
    // The template of every character's own material: parts painted $_SkinColor, $_HairColor or $_ClothingColor take
    // their colours from it, and a character's copy carries that character's colours.
    const std::shared_ptr<Material>& Character() const { return _character; }

    // The model's objects under parent: the parts that paint a character's colours with the character material, the
    // others with the world's.
    SceneObject& Place(SceneObject& parent, std::string_view name);

private:
    GameAssets& _assets;
    Palette _palette;
    std::map<std::string, std::unique_ptr<Model>, std::less<>> _models;
    std::shared_ptr<Material> _world;
    std::shared_ptr<Material> _character;
};

// The template that places one model: registers `name` once, building the model `model` into the view's object.
void RegisterModelTemplate(Engine& engine, const std::string& name, const std::string& model);

} // namespace brindle

namespace brindle
{

// Registers every model of a folder under models/ as a template of its own name ("equipment/Hat_Chef"), unless a
// template of that name is there already.
void RegisterModelTemplates(Engine& engine, std::string_view folder);

} // namespace brindle
