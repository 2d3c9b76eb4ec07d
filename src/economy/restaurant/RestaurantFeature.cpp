#include "economy/restaurant/RestaurantFeature.h"

#include "economy/restaurant/CityConfigExtensions.h"
#include "economy/restaurant/RestaurantSavegameExtensions.h"
#include "economy/restaurantbuy/RestaurantBuyViews.h"
#include "economy/restaurantbuy/RestaurantUnlockSystems.h"
#include "engine/Engine.h"
#include "framework/views/EntityViewCreationService.h"
#include "generated/Contexts.h"
#include "model/Barrier.h"
#include "model/GameConsole.h"
#include "model/GameModeContextExtensions.h"
#include "model/RestaurantExtensions.h"
#include "model/RestaurantSystems.h"
#include "model/Runtime.h"
#include "model/config/ConfigAssets.h"
#include "model/config/RestaurantConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "world/layout/RestaurantLayoutSystems.h"
#include "world/tables/TablesFeature.h"

namespace brindle
{

namespace
{

// Lets the configuration of the restaurant being left go, so that the next entry loads it afresh.
class ExitRestaurantSystem final : public OnExitRestaurantSystem
{
public:
    using OnExitRestaurantSystem::OnExitRestaurantSystem;

private:
    void Exit() override
    {
        GameConsole::Log("RESET");
        if (!_game.hasRestaurantConfig())
            return;
        if (_game.hasRestaurantId())
        {
            const auto& config = CityConfigExtensions::GetRestaurantConfigRef(_game, _game.restaurantId().Value);
            if (!ConfigAssets::Shared().Unload(config.Name))
                GameConsole::LogError("Config was not unloaded: " + config.Name);
        }
        _game.RemoveRestaurantConfig();
    }
};

// Flags everything of the restaurant for destruction at the end of the frame. A second one in the after-game
// barrier catches what the game's features made during the exit frame.
class RestaurantCleanupSystem final : public OnExitRestaurantSystem
{
public:
    RestaurantCleanupSystem(Contexts& contexts) : OnExitRestaurantSystem(contexts), _ui(contexts.ui) {}

private:
    void Exit() override
    {
        for (GameEntity& e : _game.GetGroup(GameMatcher::CleanupOnExit()).GetEntities())
            e.isDestroyed(true);
        for (UiEntity& e : _ui.GetGroup(UiMatcher::CleanupOnExit()).GetEntities())
            e.isDestroyed(true);
    }

    UiContext& _ui;
};

// Makes the restaurant entity and picks the record that the restaurant is played with. In the chain, entering
// another restaurant than the record's starts a new record.
class EnterRestaurantSystem final : public OnEnterRestaurantSystem, public ecs::IInitializeSystem
{
public:
    EnterRestaurantSystem(Contexts& contexts, std::function<DateTime()> utcNow)
        : OnEnterRestaurantSystem(contexts), _utcNow(std::move(utcNow))
    {}

    // The saved restaurant is entered in the first frame.
    void Initialize() override
    {
        _game.SetEnterRestaurant(RestaurantSavegameExtensions::GetCurrentRestaurantSavegame(_game).RestaurantId);
    }

private:
    void Enter(GameEntity& request) override
    {
        RestaurantSavegame& record = RestaurantSavegameExtensions::GetCurrentRestaurantSavegame(_game);
        request.isReset(!record.EnteredRestaurant);
        record.EnteredRestaurant = true;

        const int id = request.enterRestaurant().Value;
        RestaurantExtensions::CreateRestaurantEntity(_game).AddRestaurantId(id);
        if (!GameModeContextExtensions::IsGameMode(_game, GameMode::Normal))
            return;

        BrindlecourtSavegame& savegame = *_game.gameSavegame().Value;
        if (id != savegame.RestaurantSavegame->RestaurantId)
        {
            savegame.RestaurantSavegame = RestaurantSavegameExtensions::CreateRestaurantSavegame(id, _utcNow());
            savegame.RestaurantSavegame->EnteredRestaurant = true;
            request.isReset(true);
        }
    }

    std::function<DateTime()> _utcNow;
};

class FirstRestaurantSystem final : public OnEnterRestaurantSystem
{
public:
    using OnEnterRestaurantSystem::OnEnterRestaurantSystem;

private:
    void Enter(GameEntity&) override
    {
        GameEntity& restaurant = *_game.restaurantIdEntity();
        restaurant.isFirstRestaurant(restaurant.restaurantId().Value == 0);
    }
};

// The last restaurant of its city, in the chain only.
class LastRestaurantSystem final : public OnEnterRestaurantSystem
{
public:
    using OnEnterRestaurantSystem::OnEnterRestaurantSystem;

private:
    void Enter(GameEntity&) override
    {
        GameEntity& restaurant = *_game.restaurantIdEntity();
        const bool last = CityConfigExtensions::IsLastRestaurant(_game, restaurant.restaurantId().Value);
        restaurant.isLastRestaurant(last && GameModeContextExtensions::IsGameMode(_game, GameMode::Normal));
    }
};

// Sets the entered restaurant's configuration. One still set from a restaurant that was never left is an error.
class LoadRestaurantConfigSystem final : public OnEnterRestaurantSystem
{
public:
    using OnEnterRestaurantSystem::OnEnterRestaurantSystem;

private:
    void Enter(GameEntity& request) override
    {
        const int id = request.enterRestaurant().Value;
        _game.SetRestaurantConfig(ConfigAssets::Shared().Load(CityConfigExtensions::GetRestaurantConfigRef(_game, id)));
    }
};

// The restaurant's screen, a legacy view under the main canvas's safe area, made later in the entry frame.
class RestaurantUiViewSystem final : public OnEnterRestaurantSystem
{
public:
    RestaurantUiViewSystem(Contexts& contexts) : OnEnterRestaurantSystem(contexts), _contexts(contexts) {}

private:
    void Enter(GameEntity&) override
    {
        GameEntity& panel = _game.CreateEntity();
        panel.isCleanupOnExit(true);
        panel.isRestaurantUi(true);
        // A run without an interface, or without the screen's template, plays the restaurant unseen.
        if (_contexts.ui.hasSafeAreaParent() && EngineOf(_contexts).Templates().Contains(TemplateName))
            EntityViewCreationService::CreateMainCanvasViewOld(_contexts, panel, TemplateName);
    }

    static constexpr const char* TemplateName = "RestaurantUiView";
    Contexts& _contexts;
};

// The box that the camera frames until the floor plan gives the restaurant's own.
class RestaurantBoundsSystem final : public OnEnterRestaurantSystem
{
public:
    using OnEnterRestaurantSystem::OnEnterRestaurantSystem;

private:
    void Enter(GameEntity&) override
    {
        _game.ReplaceCameraBounds(Bounds{.Center = {4, -4, 0}, .Extents = Vector3{9, 9, 1} * 0.5f});
    }
};

} // namespace

RestaurantFeature::RestaurantFeature(Contexts& contexts, std::function<DateTime()> utcNow)
    : ecs::Feature("RestaurantFeature")
{
    // First, so that an unlock enters its restaurant through the entry systems below in the same frame.
    Add<RestaurantUnlockSystem>(contexts);
    Add<RestaurantUnlockTrackingSystem>(contexts);
    Add<ExitRestaurantSystem>(contexts);
    Add<RestaurantCleanupSystem>(contexts);
    contexts.app.afterGameBarrier().Value->Add<RestaurantCleanupSystem>(contexts);
    Add<EnterRestaurantSystem>(contexts, std::move(utcNow));
    Add<FirstRestaurantSystem>(contexts);
    Add<LastRestaurantSystem>(contexts);
    Add<LoadRestaurantConfigSystem>(contexts);
    // The floor plan's areas, stations, counters and serving places, once the configuration is set.
    RestaurantLayoutSystems::AddTo(*this, contexts);
    Add<RestaurantUiViewSystem>(contexts);
    Add<RestaurantBoundsSystem>(contexts);
    Add<TablesFeature>(contexts);
}

} // namespace brindle
