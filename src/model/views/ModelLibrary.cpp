/*
 * Loads the game's text models on demand, keeps each parsed one, and builds scene objects from
 * them. Names are first brought to one path form, which is the cache key; the palette has to be
 * read before any model, since parsing takes its colours from it. Place joins a cached model with
 * the two shared materials, and the template functions put that same step behind a name, so that a
 * view can be made without knowing the library.
 */
#include "model/views/ModelLibrary.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "model/CharacterLooks.h"
#include "model/GameAssets.h"

#include <stdexcept>

namespace brindle
{

namespace
{

// Completes a name at whichever end is lacking: "machines/Griddle" becomes
// "models/machines/Griddle.txt", and a full path passes unchanged. Both spellings therefore reach
// the same cache entry.
std::string PathOf(std::string_view name)
{
    std::string path(name);
    if (!path.starts_with("models/"))
        path = "models/" + path;
    if (!path.ends_with(".txt"))
        path += ".txt";
    return path;
}

// One character colour among the mesh's slots is enough; the whole mesh then gets the character
// material.
bool PaintsCharacter(const Mesh& mesh)
{
    for (const std::string& slot : mesh.ColorSlotNames())
        if (slot == CharacterLooks::SkinColor || slot == CharacterLooks::HairColor ||
            slot == CharacterLooks::ClothingColor)
            return true;
    return false;
}

} // namespace

ModelLibrary::ModelLibrary(GameAssets& assets)
    : _assets(assets),
      _world(std::make_shared<Material>("World")),
      _character(std::make_shared<Material>(std::string(CharacterLooks::MaterialName)))
{
    const std::optional<std::string> palette = _assets.Read("models/palette.txt");
    if (!palette)
        throw std::runtime_error("models/palette.txt is missing");
    _palette = Palette::Parse(*palette, "models/palette.txt");
    // What a character shows before its own colours arrive.
    _character->SetColor(CharacterLooks::SkinColor, *_palette.Find("skin"));
    _character->SetColor(CharacterLooks::HairColor, *_palette.Find("hair"));
    _character->SetColor(CharacterLooks::ClothingColor, *_palette.Find("cloth"));
}

ModelLibrary& ModelLibrary::Of(Engine& engine)
{
    if (ModelLibrary* library = engine.Find<ModelLibrary>())
        return *library;
    return engine.Install(std::make_unique<ModelLibrary>(GameAssets::Of(engine)));
}

const Model& ModelLibrary::Get(std::string_view name)
{
    const std::string path = PathOf(name);
    if (auto found = _models.find(path); found != _models.end())
        return *found->second;
    const std::optional<std::string> text = _assets.Read(path);
    if (!text)
        throw std::runtime_error("Model " + path + " could not be loaded!");
    auto model = std::make_unique<Model>(Model::Parse(*text, path, _palette));
    // The map holds pointers, so a returned reference stays good while more models are added, and
    // nothing here removes one. Parsing comes before the insertion: a file that fails to parse
    // leaves no entry, and the next request reads it again.
    return *_models.emplace(path, std::move(model)).first->second;
}

const Model& ModelLibrary::Get(const AssetRef<Model>& asset)
{
    try
    {
        return Get(asset.Path);
    }
    catch (const std::runtime_error& e)
    {
        // The same failure, with the place that named the asset added when it is known, so that a
        // wrong path in a config can be traced to its source.
        throw std::runtime_error(asset.NamedBy.empty() ? std::string(e.what())
                                                       : std::string(e.what()) + " (named by " + asset.NamedBy + ")");
    }
}

SceneObject& ModelLibrary::Place(SceneObject& parent, std::string_view name)
{
    // Everything starts with the world's material; the loop then replaces it on the renderers
    // whose mesh paints a character.
    SceneObject& placed = InstantiateModel(parent, Get(name), _world);
    for (MeshRenderer* renderer : placed.GetAllInChildren<MeshRenderer>(true))
        if (renderer->Mesh() && PaintsCharacter(*renderer->Mesh()))
            renderer->SetMaterial(_character);
    return placed;
}

void RegisterModelTemplate(Engine& engine, const std::string& name, const std::string& model)
{
    if (engine.Templates().Contains(name))
        return;
    // The file is read when the function runs, not at registration, so a missing model goes
    // unnoticed until then. The model name is copied into the function, but the engine is held by
    // reference and must outlive the template.
    engine.Templates().Register(name,
                                [&engine, model](SceneObject& root) { ModelLibrary::Of(engine).Place(root, model); });
}

} // namespace brindle

namespace brindle
{

void RegisterModelTemplates(Engine& engine, std::string_view folder)
{
    for (const std::string& path : GameAssets::Of(engine).List("models/" + std::string(folder)))
        if (path.ends_with(".txt"))
        {
            // The 11 is the 7 characters of "models/" and the 4 of ".txt".
            // "models/equipment/Hat_Chef.txt" has 29, so 18 are kept: "equipment/Hat_Chef".
            const std::string name = path.substr(std::string_view("models/").size(), path.size() - 11);
            RegisterModelTemplate(engine, name, name);
        }
}

} // namespace brindle
