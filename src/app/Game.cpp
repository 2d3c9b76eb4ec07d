/*
 * Brings an engine from bare host services to a placed root object. StartGame first installs the
 * asset and configuration readers, then registers templates, then adds the local ad, service and
 * store page providers, and instantiates the root last. Several steps first look for what they
 * would add, so whatever the caller installed beforehand is kept. The order matters: later steps
 * fetch GameAssets from the engine and read files through it.
 */
#include "app/Game.h"

#include "app/GameTemplates.h"
#include "app/SceneRoot.h"
#include "app/config/EventConfigReader.h"
#include "characters/invite/WorkerRemoveParticlesView.h"
#include "characters/looks/EquipmentItemConfigReader.h"
#include "characters/rig/CharacterTemplates.h"
#include "characters/screens/CharacterScreens.h"
#include "economy/currency/CoinExtension.h"
#include "economy/restaurant/RestaurantConfigReader.h"
#include "engine/Engine.h"
#include "engine/io/FileStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/kit/TextSprites.h"
#include "framework/rateus/StorePage.h"
#include "framework/views/EntityViews.h"
#include "liveops/eventviews/EventViews.h"
#include "model/GameAssets.h"
#include "model/config/ConfigAssets.h"
#include "platform/LocalProviders.h"
#include "platform/ads/AdMediation.h"
#include "services/ServiceProviders.h"
#include "services/internet/InternetConnectionFeature.h"
#include "simulation/views/SimulationTemplates.h"
#include "world/layout/LayoutAssets.h"
#include "world/views/WorldTemplates.h"

namespace brindle
{
namespace
{

// The pictures of the texts' inline tags, by their numbers; a number without a picture shows nothing.
std::shared_ptr<SpriteSheet> InlineSpriteSheet(GameAssets& assets)
{
    std::vector<std::pair<int, std::string_view>> pictures{
        {InlineSprites::NormalCoin, "icons/currency/cash.svg"},
        {InlineSprites::EventCoin, "icons/currency/event-coin.svg"},
        {InlineSprites::Gem, "icons/currency/gem.svg"},
        {InlineSprites::AdWatch, "icons/currency/ad-watch.svg"},
        {InlineSprites::AdTicket, "icons/currency/ad-ticket.svg"},
        {InlineSprites::SmallChest, "characters/chests/SmallChest.svg"},
        {InlineSprites::BigChest, "characters/chests/BigChest.svg"},
    };
    auto sheet = std::make_shared<SpriteSheet>();
    for (const auto& [index, path] : pictures)
    {
        // The list grows to reach the number at hand: if it holds one entry and the number is 3,
        // it becomes four long, and the skipped entries stay empty unless a later picture fills
        // them.
        if (int(sheet->Sprites.size()) <= index)
            sheet->Sprites.resize(std::size_t(index) + 1);
        sheet->Sprites[std::size_t(index)] = assets.Sprite(path);
    }
    return sheet;
}

} // namespace

SceneObject& StartGame(Engine& engine, std::unique_ptr<IFileStore> assets)
{
    // If the engine already has GameAssets, the store passed in is dropped unused and content
    // comes from the installed one.
    if (!engine.Find<GameAssets>())
        engine.Install(std::make_unique<GameAssets>(std::move(assets)));
    // The reading function below keeps a reference to GameAssets, which must therefore be
    // installed first and outlive any read made through it.
    if (!engine.Find<ConfigAssets>())
    {
        // The restaurants, dishes, workers, cities and floor plans that the configuration names, read from the same
        // files.
        auto& configs = engine.Install(std::make_unique<ConfigAssets>(
            [&files = engine.Get<GameAssets>()](const std::string& path) { return files.Read(path); }));
        RestaurantConfigReader::Register(configs);
        EventConfigReader::Register(configs);
        LayoutAssets::Register(configs, engine.Scene());
        EquipmentItemConfigReader::Register(configs);
    }
    EntityViews::Install(engine);
    if (!engine.Find<kit::TextSprites>())
        engine.Install(std::make_unique<kit::TextSprites>(
            [&assets = engine.Get<GameAssets>()] { return InlineSpriteSheet(assets); }));
    RegisterGameTemplates(engine);
    // What the restaurant is made of: characters, floor and furniture, stations and transports.
    RegisterCharacterTemplates(engine);
    RegisterCharacterFeatureTemplates(engine);
    RegisterCharacterScreenTemplates(engine);
    RegisterWorldTemplates(engine);
    RegisterSimulationTemplates(engine);
    // A mediation installed by the host skips this whole block, so no "mediation" entry is joined
    // to the local providers either.
    if (!engine.Find<IAdMediation>())
    {
        // The cast is valid because the object behind the interface was created as a
        // LocalAdMediation in this very statement.
        auto& mediation = static_cast<LocalAdMediation&>(
            engine.Install<IAdMediation>(std::make_unique<LocalAdMediation>(engine.Console(), engine.Time())));
        // Development tools tell it by name how to answer.
        const auto apply = [&mediation](std::string_view outcome) {
            // Anything but "silent" counts as ready, an unknown name included.
            mediation.SetOutcome(outcome == "silent" ? LocalAdMediation::Outcome::Silent
                                                     : LocalAdMediation::Outcome::Ready);
        };
        auto& providers = LocalProviders::Of(engine);
        providers.Join("mediation", {"ready", "silent"}, apply);
        // Applied once directly, so that the mediation starts with the outcome the providers hold
        // for it now.
        apply(providers.Outcome("mediation"));
    }
    // A house ad suspends the game, while its own countdown and button go on.
    const auto store = engine.Get<GameAssets>().Read("services/LocalStore.json");
    // Checked before the text is dereferenced below. The exception leaves StartGame before the
    // root object is placed, though the services and templates added so far stay on the engine.
    if (!store)
        throw std::runtime_error("The local store's file is missing: services/LocalStore.json");
    // The root is looked up at the time of each call, because it does not exist yet when this
    // function is handed over; without a root the request is ignored.
    InstallLocalServiceProviders(engine, {.LocalStoreJson = *store, .SuspendGame = [&engine](bool suspend) {
                                              if (SceneObject* root = engine.Scene().Find(SceneRoot::TemplateName))
                                                  root->Require<SceneRoot>().Suspend(suspend);
                                          }});
    if (!engine.Find<StorePage>())
        engine.Install(std::make_unique<StorePage>([&engine] { RateUsWrapper::Rate(engine); }));
    EventViews::RegisterTemplates(engine);
    // A root template registered earlier under this name wins, which lets a caller start the game
    // with a different root.
    if (!engine.Templates().Contains(SceneRoot::TemplateName))
        engine.Templates().Register(std::string(SceneRoot::TemplateName), BuildSceneRoot);
    // Comes last, so that the services and templates set up above are in place when the root is
    // built.
    return engine.Scene().Instantiate(Template(SceneRoot::TemplateName));
}

SceneObject& StartGame(Engine& engine, const std::filesystem::path& assetFolder)
{
    return StartGame(engine, std::make_unique<DirectoryFileStore>(assetFolder));
}

} // namespace brindle
