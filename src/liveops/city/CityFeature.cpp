#include "liveops/city/CityFeature.h"

#include "economy/restaurant/CityConfigExtensions.h"
#include "economy/restaurant/RestaurantSavegameExtensions.h"
#include "economy/restaurantbuy/RestaurantUnlockSystems.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "generated/Contexts.h"
#include "liveops/city/CityViews.h"
#include "model/GameModeContextExtensions.h"
#include "model/RestaurantExtensions.h"
#include "model/RestaurantSystems.h"
#include "model/Runtime.h"
#include "model/StationExtensions.h"
#include "model/config/CityConfig.h"
#include "model/config/ConfigAssets.h"
#include "model/config/IWorldConfig.h"
#include "model/config/RestaurantRewardsData.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/savegame/RestaurantSavegame.h"

namespace brindle
{

const CityConfig* CityExtensions::NextCity(Contexts& contexts)
{
    GameContext& game = contexts.game;
    if (!game.hasRestaurantId() || !game.hasWorldConfig())
        return nullptr;
    const auto& cities = game.worldConfig().Value->Cities();
    const std::size_t next = std::size_t(IdHelper::GetCityIdx(game.restaurantId().Value) + 1);
    return next < cities.size() ? &ConfigAssets::Shared().Get(cities[next]) : nullptr;
}

namespace
{

GameEntity* Feature(GameContext& game)
{
    return game.cityFeatureEntity();
}

// Every visit has its own feature entity, locked until the restaurant turns out to lead on to another city.
class CityFeatureSetupSystem final : public OnEnterRestaurantSystem
{
public:
    using OnEnterRestaurantSystem::OnEnterRestaurantSystem;

private:
    void Enter(GameEntity&) override
    {
        GameEntity& feature = RestaurantExtensions::CreateRestaurantEntity(_game);
        feature.isCityFeature(true);
        feature.isLocked(true);
    }
};

bool HasNextCity(GameContext& game)
{
    const int city = IdHelper::GetCityIdx(game.restaurantId().Value);
    return city < int(game.worldConfig().Value->Cities().size()) - 1;
}

class CityFeatureUnlockSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CityFeatureUnlockSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::LastRestaurant().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isLastRestaurant() && e.hasRestaurantId() && Feature(_game);
    }

    void Execute(std::span<GameEntity* const>) override
    {
        const bool normal = GameModeContextExtensions::IsGameMode(_game, GameMode::Normal);
        Feature(_game)->isLocked(!normal || !HasNextCity(_game));
    }

    GameContext& _game;
};

// The flight's overlay outlives the restaurant it starts in, so it is no restaurant entity. An overlay of an earlier
// visit that never flew goes when the next is made; the last city has none, as there is nowhere to fly.
class CityUpgradeOverlayViewSetupSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CityUpgradeOverlayViewSetupSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::LastRestaurant().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isLastRestaurant() && Feature(_contexts.game); }

    void Execute(std::span<GameEntity* const>) override
    {
        GameContext& game = _contexts.game;
        if (GameEntity* stale = game.cityUpgradeOverlayViewEntity())
        {
            stale->isCityUpgradeOverlayView(false);
            stale->isDestroyed(true);
        }
        if (Feature(game)->isLocked() || !_contexts.ui.hasSafeAreaParent())
            return;
        Engine* engine = FindEngineOf(_contexts);
        if (!engine || !engine->Templates().Contains(CityUpgradeOverlayViewOld::TemplateName))
            return;
        SceneObject* safeArea = _contexts.ui.safeAreaParent().Value.Get();
        SceneObject* above = safeArea && safeArea->Parent() ? safeArea->Parent()->Parent() : nullptr;
        if (!above)
            return;
        GameEntity& overlay = game.CreateEntity();
        overlay.isCityUpgradeOverlayView(true);
        overlay.AddParent(Weak<SceneObject>(above));
        overlay.AddAsset(std::string(CityUpgradeOverlayViewOld::TemplateName));
    }

    Contexts& _contexts;
};

// The press grants the chests and moves the chain's record on to the next city's first restaurant, both written in
// the same frame: a game that ends during the flight comes back in the new city with its chests, never with only
// one of the two. The restaurant being left writes nothing more into the new record.
class CityUpgradeRewardSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    CityUpgradeRewardSystem(Contexts& contexts, std::function<DateTime()> utcNow)
        : ReactiveSystem(contexts.game, GameMatcher::Upgrade().Added()), _contexts(contexts), _utcNow(std::move(utcNow))
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isUpgrade() && e.hasRestaurantId(); }

    void Execute(GameEntity& restaurant) override
    {
        GameContext& game = _contexts.game;
        const GameEntity* feature = Feature(game);
        // Only the last restaurant of a city that leads on, with every station at its top, once, while it is the
        // chain's live record.
        if (!feature || feature->isLocked() || !restaurant.isMax() || !game.hasRestaurantConfig() ||
            !RestaurantSavegameExtensions::IsLiveRestaurantSavegame(game))
            return;
        const int id = restaurant.restaurantId().Value;
        const int chests =
            RestaurantRewardsExtensions::GetRewards(game, *game.restaurantConfig().Value, id).SmallChests;
        for (int i = 0; i < chests; ++i)
            GameContextExtensions::CreateChest(game, 0, false);
        BrindlecourtSavegame& savegame = *game.gameSavegame().Value;
        const int next = RestaurantUnlockExtensions::NextRestaurantId(game, id);
        savegame.RestaurantSavegame = RestaurantSavegameExtensions::CreateRestaurantSavegame(next, _utcNow());
        _contexts.app.isSavegameWrite(true);
    }

    Contexts& _contexts;
    std::function<DateTime()> _utcNow;
};

class CityUpgradeNotificationSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CityUpgradeNotificationSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Max().AddedOrRemoved()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity&) const override { return Feature(_game) && _game.hasRestaurantId(); }

    void Execute(std::span<GameEntity* const>) override
    {
        Feature(_game)->isNotification(_game.restaurantIdEntity()->isMax());
    }

    GameContext& _game;
};

// The city's decoration round each of its restaurants; event restaurants stand in their own world.
class LoadCityDecorationSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit LoadCityDecorationSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::RestaurantConfig().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.hasRestaurantConfig() && GameModeContextExtensions::IsGameMode(_contexts.game, GameMode::Normal);
    }

    void Execute(std::span<GameEntity* const>) override
    {
        GameContext& game = _contexts.game;
        if (!game.hasRestaurantId())
            return;
        const Template& decoration = CityConfigExtensions::GetCurrentCityConfig(game).CityDecoration;
        Engine* engine = FindEngineOf(_contexts);
        if (decoration.IsEmpty() || !engine || !engine->Templates().Contains(decoration.Name))
            return;
        GameEntity& entity = RestaurantExtensions::CreateRestaurantEntity(game);
        entity.AddGridPosition(RestaurantConfigExtensions::GetLayoutConfig(game).DecorationData.CityAnchor);
        entity.AddAssetRef(decoration);
    }

    Contexts& _contexts;
};

} // namespace

CityFeature::CityFeature(Contexts& contexts, std::function<DateTime()> utcNow) : ecs::Feature("CityFeature")
{
    Add<CityFeatureSetupSystem>(contexts);
    Add<CityFeatureUnlockSystem>(contexts);
    Add<CityUpgradeOverlayViewSetupSystem>(contexts);
    Add<CityUpgradeRewardSystem>(contexts, std::move(utcNow));
    Add<CityUpgradeNotificationSystem>(contexts);
    Add<LoadCityDecorationSystem>(contexts);
}

} // namespace brindle
