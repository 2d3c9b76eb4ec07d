#include "app/Game.h"

#include "app/SceneRoot.h"
#include "economy/restaurant/RestaurantConfigReader.h"
#include "engine/Engine.h"
#include "engine/io/FileStore.h"
#include "engine/scene/SceneObject.h"
#include "model/GameAssets.h"
#include "model/config/ConfigAssets.h"
#include "platform/ads/AdMediation.h"

namespace brindle
{

SceneObject& StartGame(Engine& engine, std::unique_ptr<IFileStore> assets)
{
    if (!engine.Find<GameAssets>())
        engine.Install(std::make_unique<GameAssets>(std::move(assets)));
    if (!engine.Find<ConfigAssets>())
    {
        // The restaurants, dishes and cities that the configuration names, read from the same files.
        auto& configs = engine.Install(std::make_unique<ConfigAssets>(
            [&files = engine.Get<GameAssets>()](const std::string& path) { return files.Read(path); }));
        RestaurantConfigReader::Register(configs);
    }
    if (!engine.Find<IAdMediation>())
        engine.Install<IAdMediation>(std::make_unique<LocalAdMediation>(engine.Console(), engine.Time()));
    if (!engine.Templates().Contains(SceneRoot::TemplateName))
        engine.Templates().Register(std::string(SceneRoot::TemplateName), BuildSceneRoot);
    return engine.Scene().Instantiate(Template(SceneRoot::TemplateName));
}

SceneObject& StartGame(Engine& engine, const std::filesystem::path& assetFolder)
{
    return StartGame(engine, std::make_unique<DirectoryFileStore>(assetFolder));
}

} // namespace brindle
