/*
 * Keeps one shop entity and sets its flags from what happens in the game. The setup system creates
 * the entity, and the other systems find it again through the game context. Entering a restaurant
 * locks or unlocks it, the first instant-cash pack lends it its Tutorial flag, and an opening shop
 * screen gets a scroll target during that tutorial. Filters check that the entities Execute
 * dereferences exist, so a new system here needs the same guard. The constructor at the end
 * registers these systems together with the features for each kind of goods.
 */
#include "liveops/shop/ShopFeature.h"

#include "ecs/ReactiveSystem.h"
#include "engine/scene/SceneObject.h"
#include "generated/Contexts.h"
#include "liveops/offers/OfferFeature.h"
#include "liveops/shop/ShopSectionFillSystem.h"
#include "model/GameModeContextExtensions.h"

namespace brindle
{

namespace
{

// Locked until the first restaurant entry decides.
class ShopFeatureSetupSystem final : public ecs::IInitializeSystem
{
public:
    explicit ShopFeatureSetupSystem(Contexts& contexts) : _game(contexts.game) {}

    void Initialize() override
    {
        GameEntity& shop = _game.CreateEntity();
        shop.isShopFeature(true);
        shop.isLocked(true);
    }

private:
    GameContext& _game;
};

// Closed throughout the chain's very first restaurant; open from the second on and in every event restaurant.
class ShopUnlockSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit ShopUnlockSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EnterRestaurant().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity&) const override { return _game.isShopFeature() && _game.hasRestaurantId(); }

    void Execute(std::span<GameEntity* const>) override
    {
        const bool first = _game.restaurantId().Value <= 0;
        // Written on every entry, so the lock can also come back. With Value 0 in Normal mode the
        // shop is locked; with Value 1, or Value 0 in another mode, it is open.
        _game.shopFeatureEntity()->isLocked(first && GameModeContextExtensions::IsGameMode(_game, GameMode::Normal));
    }

    GameContext& _game;
};

// Null until the instant-cash setup has created the pack with id 0, so callers test the result.
GameEntity* TutorialPack(GameContext& game)
{
    return ContextsExtensions::GetEntityWithInstantCashPack(game, 0);
}

// The shop carries Tutorial exactly while the first instant-cash pack does.
class ShopTutorialAddSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit ShopTutorialAddSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Tutorial().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity&) const override
    {
        // The trigger collects any entity that gains Tutorial, the shop itself included. The pack
        // is therefore looked up and asked, rather than the collected entity.
        const GameEntity* pack = TutorialPack(_game);
        return pack != nullptr && pack->isTutorial() && _game.isShopFeature();
    }
    void Execute(std::span<GameEntity* const>) override { _game.shopFeatureEntity()->isTutorial(true); }

    GameContext& _game;
};

// While the tutorial runs, the shop opens at the instant cash.
class ShopTutorialScrollSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit ShopTutorialScrollSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Open().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        const GameEntity* pack = TutorialPack(_game);
        return e.isShopUi() && e.isOpen() && pack != nullptr && pack->isTutorial();
    }
    // ShopUiView::OnOpen reads this tag to choose the section it scrolls to.
    void Execute(GameEntity& e) override { e.ReplaceShopTag(ShopEntry::InstantCash); }

    GameContext& _game;
};

// Counterpart of the add system. It too asks the pack for its present state, so a Tutorial flag
// lost by some other entity leaves the shop's flag alone.
class ShopTutorialRemoveSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit ShopTutorialRemoveSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Tutorial().Removed()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity&) const override
    {
        const GameEntity* pack = TutorialPack(_game);
        return pack != nullptr && !pack->isTutorial() && _game.isShopFeature();
    }
    void Execute(std::span<GameEntity* const>) override { _game.shopFeatureEntity()->isTutorial(false); }

    GameContext& _game;
};

// The offers' heading shows while anything is sold as an offer.
class OfferCategorySystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // The view trigger is needed as well as the offer trigger: offers may exist before the screen
    // has loaded, and BuildShopView creates the heading switched off.
    explicit OfferCategorySystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Offer().AddedOrRemoved(), GameMatcher::EntityViewOld().Added()}),
          _game(contexts.game),
          _offers(contexts.game.GetGroup(GameMatcher::Offer()))
    {}

private:
    bool Filter(const GameEntity&) const override
    {
        GameEntity* shop = _game.shopUiEntity();
        return shop != nullptr && shop->hasEntityViewOld();
    }

    void Execute(std::span<GameEntity* const>) override
    {
        // The filter only proves that some view is attached; the sections inside it can still be
        // absent, hence the null test.
        ShopUiView* view = ShopExtensions::GetShopUiView(*_game.shopUiEntity());
        if (view && view->OfferCategory)
            view->OfferCategory->SetActive(!_offers.Empty());
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _offers;
};

} // namespace

ShopFeature::ShopFeature(Contexts& contexts) : ecs::Feature("ShopFeature")
{
    Add<ShopFeatureSetupSystem>(contexts);
    Add<ShopUnlockSystem>(contexts);
    Add<ShopTutorialAddSystem>(contexts);
    Add<ShopTutorialScrollSystem>(contexts);
    Add<ShopTutorialRemoveSystem>(contexts);
    Add<OfferCategorySystem>(contexts);
    Add<PermanentMultiplierOfferFeature>(contexts);
    Add<ShopGemsFeature>(contexts);
    Add<ShopInstantCashFeature>(contexts);
    Add<ShopBoostsFeature>(contexts);
    Add<ShopChestsFeature>(contexts);
    Add<OfferFeature>(contexts);
    Add<EventOfferFeature>(contexts);
    Add<NormalOfferFeature>(contexts);
    Add<DailyOfferFeature>(contexts);
}

} // namespace brindle
