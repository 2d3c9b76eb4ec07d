#include "economy/restaurantbuy/RestaurantBuyFeature.h"

#include "economy/balancing/Balancing.h"
#include "economy/restaurant/CityConfigExtensions.h"
#include "economy/restaurant/RestaurantSavegameExtensions.h"
#include "economy/restaurantbuy/RestaurantBuyViews.h"
#include "economy/restaurantbuy/RestaurantUnlockSystems.h"
#include "ecs/ReactiveSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/EntityViewCreationService.h"
#include "generated/Contexts.h"
#include "model/GameModeContextExtensions.h"
#include "model/RestaurantExtensions.h"
#include "model/RestaurantSystems.h"
#include "model/StationExtensions.h"
#include "model/config/CityConfig.h"
#include "model/config/ConfigAssets.h"
#include "model/config/RestaurantConfig.h"
#include "model/config/RestaurantRewardsData.h"
#include "model/savegame/BrindlecourtSavegame.h"

#include <memory>

namespace brindle
{

namespace
{

// The first restaurant shows its buy button once its first station reaches this level.
constexpr int PreviewLevel = 14;

GameEntity* Feature(GameContext& game)
{
    return game.restaurantBuyFeatureEntity();
}

// A restaurant's first visit hands out the chests that the previous restaurant of its city promised.
class EnterRestaurantRewardSystem final : public OnEnterRestaurantSystem
{
public:
    explicit EnterRestaurantRewardSystem(Contexts& contexts) : OnEnterRestaurantSystem(contexts, Visits::FirstOnly) {}

private:
    void Enter(GameEntity&) override
    {
        if (!_game.hasRestaurantId() || !GameModeContextExtensions::IsGameMode(_game, GameMode::Normal))
            return;
        const int id = _game.restaurantId().Value;
        const int index = IdHelper::GetRestaurantIdx(id);
        if (index < 1)
            return;
        const CityConfig& city = CityConfigExtensions::GetCurrentCityConfig(_game);
        const RestaurantConfig& previous = ConfigAssets::Shared().Get(city.Restaurants.at(std::size_t(index - 1)));
        const int chests = RestaurantRewardsExtensions::GetRewards(_game, previous, id - 1).SmallChests;
        for (int i = 0; i < chests; ++i)
            GameContextExtensions::CreateChest(_game, 0, false);
    }
};

// The greeting of a new city, whose closing opens the restaurant's opening panel that waits behind it.
constexpr std::string_view CityGreeting = "CityOpenUiView";

void ShowOpeningPanel(Contexts& contexts, GameEntity& panel)
{
    panel.isOpen(true);
    EntityViewCreationService::AddMainCanvasView(contexts, panel, std::string(RestaurantOpenUiView::TemplateName));
}

// The opening panel of a first visit, and the camera further out until the player opens the restaurant. The first
// restaurant of a new city greets the city first, and the panel follows once the greeting is closed.
class OpenRestaurantUiSystem final : public OnEnterRestaurantSystem
{
public:
    OpenRestaurantUiSystem(Contexts& contexts, std::shared_ptr<GameEntityRef> waiting)
        : OnEnterRestaurantSystem(contexts, Visits::FirstOnly), _contexts(contexts), _waiting(std::move(waiting))
    {}

private:
    void Enter(GameEntity&) override
    {
        if (!_game.hasRestaurantId())
            return;
        _game.restaurantIdEntity()->isLocked(true);
        GameEntity& panel = RestaurantExtensions::CreateRestaurantEntity(_game);
        const int id = _game.restaurantId().Value;
        if (id != 0 && IdHelper::GetRestaurantIdx(id) == 0 && _contexts.ui.hasSafeAreaParent())
        {
            GameEntity& city = EntityViewCreationService::CreateMainCanvasViewOld(_contexts, std::string(CityGreeting));
            city.isCleanupOnExit(true);
            city.isOpen(true);
            *_waiting = GameEntityRef(panel);
        }
        else
            ShowOpeningPanel(_contexts, panel);
        if (GameEntity* camera = _game.cameraBoundsEntity())
        {
            const Bounds bounds = camera->cameraBounds().Value;
            camera->ReplaceDefaultBounds(bounds);
            camera->ReplaceCameraBounds(Bounds{.Center = bounds.Center, .Extents = bounds.Extents + Vector3(1, 1, 1)});
        }
    }

    Contexts& _contexts;
    std::shared_ptr<GameEntityRef> _waiting;
};

// Shows the opening panel that waited behind the city's greeting once the greeting is closed.
class OpenRestaurantAfterGreetingSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    OpenRestaurantAfterGreetingSystem(Contexts& contexts, std::shared_ptr<GameEntityRef> waiting)
        : ReactiveSystem(contexts.game, GameMatcher::Destroyed().Added()),
          _contexts(contexts),
          _waiting(std::move(waiting))
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isDestroyed() && e.hasAsset() && e.asset().Value == CityGreeting;
    }

    void Execute(std::span<GameEntity* const>) override
    {
        GameEntity* panel = _waiting->Entity();
        *_waiting = GameEntityRef();
        if (panel && !panel->isDestroyed())
            ShowOpeningPanel(_contexts, *panel);
    }

    Contexts& _contexts;
    std::shared_ptr<GameEntityRef> _waiting;
};

// Opening the restaurant glides the camera back in.
class EnterRestaurantZoomInSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EnterRestaurantZoomInSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Locked().Removed()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasRestaurantId() && !e.isLocked(); }

    void Execute(std::span<GameEntity* const>) override
    {
        GameEntity* camera = _game.cameraBoundsEntity();
        if (!camera || !camera->hasDefaultBounds())
            return;
        camera->ReplaceCameraBounds(camera->defaultBounds().Value);
        camera->isAnimated(true);
    }

    GameContext& _game;
};

// The overlay that covers the change of restaurant lives for the whole run.
class RestaurantBuyOverlaySystem final : public ecs::IInitializeSystem
{
public:
    explicit RestaurantBuyOverlaySystem(Contexts& contexts) : _contexts(contexts) {}

    void Initialize() override
    {
        GameEntity& overlay = _contexts.game.CreateEntity();
        overlay.isRestaurantBuyOverlayView(true);
        // It rises above every popup as it covers the change.
        EntityViewCreationService::AddMainCanvasView(_contexts, overlay,
                                                     std::string(RestaurantBuyOverlayView::TemplateName));
        // The grand opening's confetti, in the world, waiting for its first opening.
        _contexts.game.CreateEntity().AddAsset(std::string(UnlockParticlesView::TemplateName));
    }

private:
    Contexts& _contexts;
};

// The offer of the next restaurant, priced at the last level of the highest dish.
class RestaurantBuySetupSystem final : public OnEnterRestaurantSystem
{
public:
    using OnEnterRestaurantSystem::OnEnterRestaurantSystem;

private:
    void Enter(GameEntity&) override
    {
        GameEntity& feature = RestaurantExtensions::CreateRestaurantEntity(_game);
        feature.isRestaurantBuyFeature(true);
        // Without stations yet, the restaurant's last dish at its last level, as its station would have them.
        const RestaurantConfig& config = *_game.restaurantConfig().Value;
        const GameEntity* highest = StationExtensions::HighestStation(_game);
        const int itemType = highest ? highest->itemType().Value : int(config.Items.size()) - 1;
        const int maxLevel = highest && highest->hasMaxLevel() ? highest->maxLevel().Value : config.MaxStationLevel - 1;
        feature.AddPrice(BalancingExtensions::GetNextRestaurantPrice(_game, itemType, maxLevel));
        feature.AddCurrencyType(CurrencyType::Cash);
    }
};

// Locked in an event and at a city's last restaurant, where the city upgrade leads on; the first restaurant of the
// game waits until its first station reaches the preview level.
class RestaurantBuyFeatureUnlockSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RestaurantBuyFeatureUnlockSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Locked().Removed(), GameMatcher::Level().Added(),
                                         GameMatcher::EnterRestaurant().Added()}),
          _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity&) const override { return Feature(_game) && _game.hasRestaurantId(); }

    void Execute(std::span<GameEntity* const>) override
    {
        bool locked;
        if (!GameModeContextExtensions::IsGameMode(_game, GameMode::Normal))
            locked = true;
        else if (_game.restaurantIdEntity()->isLastRestaurant())
            locked = true;
        else
            locked = _game.restaurantId().Value == 0 && !StationExtensions::StationReachedLevel(_game, 0, PreviewLevel);
        Feature(_game)->isLocked(locked);
    }

    GameContext& _game;
};

bool Maxed(GameContext& game)
{
    return game.restaurantIdEntity()->isMax();
}

class RestaurantBuyNotificationSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RestaurantBuyNotificationSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game,
                         {GameMatcher::Max().AddedOrRemoved(), GameMatcher::Affordable().AddedOrRemoved()}),
          _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity&) const override { return Feature(_game) && _game.hasRestaurantId(); }

    void Execute(std::span<GameEntity* const>) override
    {
        GameEntity& feature = *Feature(_game);
        feature.isNotification(feature.isAffordable() && Maxed(_game));
    }

    GameContext& _game;
};

class RestaurantBuyPreviewTutorialAddSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RestaurantBuyPreviewTutorialAddSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Level().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasStationIdx() && e.hasLevel() && Feature(_game); }

    void Execute(GameEntity& station) override
    {
        if (station.stationIdx().Value == 0 && station.level().Value == PreviewLevel)
            Feature(_game)->isPreviewTutorial(true);
    }

    GameContext& _game;
};

class RestaurantBuyPreviewTutorialRemoveSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RestaurantBuyPreviewTutorialRemoveSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Open().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isOpen() && e.isRestaurantBuyUi(); }

    void Execute(std::span<GameEntity* const>) override
    {
        if (GameEntity* feature = Feature(_game))
            feature->isPreviewTutorial(false);
    }

    GameContext& _game;
};

// Only the first restaurant teaches buying.
class RestaurantBuyTutorialSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RestaurantBuyTutorialSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game,
                         {GameMatcher::RestaurantBuyFeature().Added(), GameMatcher::Affordable().AddedOrRemoved(),
                          GameMatcher::Max().AddedOrRemoved(), GameMatcher::PreviewTutorial().AddedOrRemoved()}),
          _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity&) const override { return Feature(_game) && _game.hasRestaurantId(); }

    void Execute(std::span<GameEntity* const>) override
    {
        GameEntity& feature = *Feature(_game);
        feature.isTutorial(_game.restaurantIdEntity()->isFirstRestaurant() &&
                           (feature.isPreviewTutorial() || (feature.isAffordable() && Maxed(_game))));
    }

    GameContext& _game;
};

// The restaurant is at its best once every station is at its last level.
class RestaurantMaxedSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RestaurantMaxedSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Max().AddedOrRemoved(), GameMatcher::StationIdx().Added()}),
          _game(contexts.game),
          _stations(contexts.game.GetGroup(GameMatcher::StationIdx())),
          _maxed(contexts.game.GetGroup(
              GameMatcher::AllOf(GameMatcher::StationIdx(), GameMatcher::Level(), GameMatcher::Max())))
    {}

private:
    bool Filter(const GameEntity&) const override { return _game.hasRestaurantId(); }

    void Execute(std::span<GameEntity* const>) override
    {
        _game.restaurantIdEntity()->isMax(_maxed.Count() == _stations.Count() && _stations.Count() > 0);
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _stations;
    ecs::Group<GameEntity>& _maxed;
};

// The purchase replaces the chain's record with the next restaurant's at once, and has it written: a game that
// ends while the overlay runs then comes back in the bought restaurant, on its first visit. The restaurant being left
// writes nothing more into it (RestaurantSavegameExtensions::IsLiveRestaurantSavegame).
class RestaurantBoughtSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    RestaurantBoughtSystem(Contexts& contexts, std::function<DateTime()> utcNow)
        : ReactiveSystem(contexts.game, GameMatcher::Bought().Added()), _contexts(contexts), _utcNow(std::move(utcNow))
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isBought() && e.isRestaurantBuyFeature() &&
               GameModeContextExtensions::IsGameMode(_contexts.game, GameMode::Normal);
    }

    void Execute(std::span<GameEntity* const>) override
    {
        GameContext& game = _contexts.game;
        BrindlecourtSavegame& savegame = *game.gameSavegame().Value;
        const int next = RestaurantUnlockExtensions::NextRestaurantId(game, savegame.RestaurantSavegame->RestaurantId);
        savegame.RestaurantSavegame = RestaurantSavegameExtensions::CreateRestaurantSavegame(next, _utcNow());
        _contexts.app.isSavegameWrite(true);
    }

    Contexts& _contexts;
    std::function<DateTime()> _utcNow;
};

} // namespace

RestaurantBuyFeature::RestaurantBuyFeature(Contexts& contexts, std::function<DateTime()> utcNow)
    : ecs::Feature("RestaurantBuyFeature")
{
    Add<EnterRestaurantRewardSystem>(contexts);
    auto waiting = std::make_shared<GameEntityRef>();
    Add<OpenRestaurantUiSystem>(contexts, waiting);
    Add<OpenRestaurantAfterGreetingSystem>(contexts, waiting);
    Add<EnterRestaurantZoomInSystem>(contexts);
    Add<RestaurantBuyOverlaySystem>(contexts);
    Add<RestaurantBuySetupSystem>(contexts);
    Add<RestaurantBuyFeatureUnlockSystem>(contexts);
    Add<RestaurantBuyNotificationSystem>(contexts);
    Add<RestaurantBuyPreviewTutorialAddSystem>(contexts);
    Add<RestaurantBuyPreviewTutorialRemoveSystem>(contexts);
    Add<RestaurantBuyTutorialSystem>(contexts);
    Add<RestaurantMaxedSystem>(contexts);
    Add<RestaurantBoughtSystem>(contexts, std::move(utcNow));
}

} // namespace brindle
