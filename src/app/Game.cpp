#include "app/Game.h"

#include "app/SceneRoot.h"
#include "app/ScreenTemplates.h"
#include "economy/restaurant/RestaurantConfigReader.h"
#include "engine/Engine.h"
#include "engine/io/FileStore.h"
#include "engine/scene/SceneObject.h"
#include "framework/rateus/StorePage.h"
#include "framework/views/EntityViews.h"
#include "model/GameAssets.h"
#include "model/config/ConfigAssets.h"
#include "platform/LocalProviders.h"
#include "platform/ads/AdMediation.h"
#include "services/internet/InternetConnectionFeature.h"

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
    EntityViews::Install(engine);
    if (!engine.Find<IAdMediation>())
    {
        auto& mediation = static_cast<LocalAdMediation&>(
            engine.Install<IAdMediation>(std::make_unique<LocalAdMediation>(engine.Console(), engine.Time())));
        // Development tools tell it by name how to answer.
        const auto apply = [&mediation](std::string_view outcome) {
            mediation.SetOutcome(outcome == "silent" ? LocalAdMediation::Outcome::Silent
                                                     : LocalAdMediation::Outcome::Ready);
        };
        auto& providers = LocalProviders::Of(engine);
        providers.Join("mediation", {"ready", "silent"}, apply);
        apply(providers.Outcome("mediation"));
    }
    if (!engine.Find<StorePage>())
        engine.Install(std::make_unique<StorePage>([&engine] { RateUsWrapper::Rate(engine); }));
    RegisterScreenTemplates(engine);
    if (!engine.Templates().Contains(SceneRoot::TemplateName))
        engine.Templates().Register(std::string(SceneRoot::TemplateName), BuildSceneRoot);
    return engine.Scene().Instantiate(Template(SceneRoot::TemplateName));
}

SceneObject& StartGame(Engine& engine, const std::filesystem::path& assetFolder)
{
    return StartGame(engine, std::make_unique<DirectoryFileStore>(assetFolder));
}

} // namespace brindle
