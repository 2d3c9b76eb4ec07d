#include "economy/currency/CurrencyFeature.h"

#include "economy/currency/CoinExtension.h"
#include "economy/restaurant/RestaurantSavegameExtensions.h"
#include "economy/stats/StatTreeExtensions.h"
#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"
#include "model/Barrier.h"
#include "model/RestaurantExtensions.h"
#include "model/RestaurantSystems.h"
#include "model/savegame/BrindlecourtSavegame.h"

namespace brindle
{

namespace
{

// Pays each sale into the wallet of its currency, a frame after it was made and scaled, and adds it to what the
// customers have paid since the game was launched.
class SaleSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit SaleSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Sale().Added()), _app(contexts.app), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasSale() && e.hasCurrencyType(); }

    void Execute(GameEntity& e) override
    {
        const double value = e.sale().Value;
        CoinExtension::AddCurrencyAmount(_game, e.currencyType().Value, value, "sale");
        _app.ReplaceSalesPaid(_app.hasSalesPaid() ? _app.salesPaid().Value + value : value);
        e.isDestroyed(true);
    }

    AppContext& _app;
    GameContext& _game;
};

// Pays for what a view asked to buy, while the wallet still covers it; a claim takes it for nothing.
class BuySystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit BuySystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::TryBuy().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return (e.hasPrice() && e.hasCurrencyType() && e.isAffordable()) || (e.isClaim() && e.isTryBuy());
    }

    void Execute(GameEntity& e) override
    {
        e.isAffordable(false);
        if (e.isClaim())
        {
            e.isBought(true);
            return;
        }
        const CurrencyType type = e.currencyType().Value;
        const double price = e.price().Value;
        const double amount = CoinExtension::GetCurrencyAmount(_game, type);
        // Another purchase of this frame may have taken the money: then nothing happens until the next check.
        if (amount < price)
            return;
        // The sink is read first: a gem price without one fails before anything is handed over.
        const std::string sink = type == CurrencyType::Gems ? e.gemSink().Value : std::string();
        e.isBought(true);
        CoinExtension::SpendCurrencyAmount(_game, type, amount - price, price, sink);
    }

    GameContext& _game;
};

// A one-time purchase loses its price; upgradables and what can be bought again keep theirs.
class RemovePriceSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RemovePriceSystem(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::Bought().Added()) {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isBought() && e.hasPrice() && !e.isUpgradable() && !e.isMultiPurchasable();
    }

    void Execute(GameEntity& e) override
    {
        e.RemovePrice();
        e.RemoveCurrencyType();
    }
};

// Marks every priced entity that its wallet covers, whenever a price or a balance changed.
class AffordableSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit AffordableSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Price().Added(), GameMatcher::Amount().Added()}),
          _game(contexts.game),
          _priced(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Price(), GameMatcher::CurrencyType())))
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasPrice() || e.hasCurrency(); }

    void Execute(std::span<GameEntity* const>) override
    {
        for (GameEntity& e : _priced)
            e.isAffordable(CoinExtension::GetCurrencyAmount(_game, e.currencyType().Value) >= e.price().Value);
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _priced;
};

// Scales each new sale once by the restaurant's sale multiplier. The value is written in place: a replace would
// tell this system again and scale it twice.
class ApplySaleBoostSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit ApplySaleBoostSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Sale().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasSale(); }

    void Execute(std::span<GameEntity* const> sales) override
    {
        const double multiplier =
            StatTreeExtensions::GetTotalMultiplier(_game, StatType::SaleMultiplier, StatLayerType::Restaurant, 0);
        for (GameEntity* sale : sales)
            sale->sale().Value *= multiplier;
    }

    GameContext& _game;
};

// Keeps the live restaurant's record in step with its cash. A restaurant that has been sold for the next one keeps
// its cash to itself: the record is the next restaurant's by then.
class CashSavegameSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CashSavegameSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Amount().AddedOrRemoved()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.hasCurrency() && e.currency().Value == CurrencyType::Cash;
    }

    void Execute(GameEntity& e) override
    {
        if (RestaurantSavegameExtensions::IsLiveRestaurantSavegame(_game))
            RestaurantSavegameExtensions::GetCurrentRestaurantSavegame(_game).CashAmount = e.amount().Value;
    }

    GameContext& _game;
};

// Each restaurant has its own cash, held by a wallet that lives as long as the restaurant.
class CashSetupSystem final : public OnEnterRestaurantSystem
{
public:
    using OnEnterRestaurantSystem::OnEnterRestaurantSystem;

private:
    void Enter(GameEntity&) override
    {
        GameEntity& wallet = RestaurantExtensions::CreateRestaurantEntity(_game);
        wallet.AddCurrency(CurrencyType::Cash);
        wallet.AddAmount(RestaurantSavegameExtensions::GetCurrentRestaurantSavegame(_game).CashAmount);
    }
};

// The gems belong to the whole game: their wallet is made once and its amount kept in the savegame.
class GemsSavegameSystem final : public ecs::ReactiveSystem<GameEntity>, public ecs::IInitializeSystem
{
public:
    explicit GemsSavegameSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Amount().AddedOrRemoved()), _game(contexts.game)
    {}

    void Initialize() override
    {
        GameEntity& wallet = _game.CreateEntity();
        wallet.AddCurrency(CurrencyType::Gems);
        wallet.AddAmount(_game.gameSavegame().Value->CurrencySavegame->GemAmount);
    }

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.hasCurrency() && e.currency().Value == CurrencyType::Gems;
    }

    void Execute(GameEntity& e) override { _game.gameSavegame().Value->CurrencySavegame->GemAmount = e.amount().Value; }

    GameContext& _game;
};

// Puts the live balances into the records right before each write of the savegame, so that a write never stores a
// frame's spending or earning without the other, whichever feature made it.
class CurrencySavegameSyncSystem final : public ecs::IExecuteSystem
{
public:
    explicit CurrencySavegameSyncSystem(Contexts& contexts) : _app(contexts.app), _game(contexts.game) {}

    void Execute() override
    {
        if (!_app.isSavegameWrite() || !_game.hasGameSavegame())
            return;
        GameEntity* cash = ContextsExtensions::GetEntityWithCurrency(_game, CurrencyType::Cash);
        if (cash && RestaurantSavegameExtensions::IsLiveRestaurantSavegame(_game))
            RestaurantSavegameExtensions::GetCurrentRestaurantSavegame(_game).CashAmount = cash->amount().Value;
        if (GameEntity* gems = ContextsExtensions::GetEntityWithCurrency(_game, CurrencyType::Gems))
            _game.gameSavegame().Value->CurrencySavegame->GemAmount = gems->amount().Value;
    }

private:
    AppContext& _app;
    GameContext& _game;
};

// The coins that fly from each sale.
class InitializeSaleParticlesSystem final : public OnEnterRestaurantSystem
{
public:
    using OnEnterRestaurantSystem::OnEnterRestaurantSystem;

private:
    void Enter(GameEntity&) override
    {
        RestaurantExtensions::CreateRestaurantEntity(_game).AddAsset("SaleParticlesView");
    }
};

} // namespace

CurrencyFeature::CurrencyFeature(Contexts& contexts) : ecs::Feature("CurrencyFeature")
{
    Barrier& before = *contexts.app.beforeGameBarrier().Value;
    before.Add<SaleSystem>(contexts);
    before.Add<BuySystem>(contexts);
    before.Add<RemovePriceSystem>(contexts);

    Add<CashSavegameSystem>(contexts);
    Add<CashSetupSystem>(contexts);
    Add<GemsSavegameSystem>(contexts);
    Add<InitializeSaleParticlesSystem>(contexts);

    Barrier& after = *contexts.app.afterGameBarrier().Value;
    after.Add<AffordableSystem>(contexts);
    after.Add<ApplySaleBoostSystem>(contexts);

    // The savegame publishes its barrier before the game's features are built; a game without files has none.
    if (contexts.app.hasSavegameSyncBarrier())
        contexts.app.savegameSyncBarrier().Value->Add<CurrencySavegameSyncSystem>(contexts);
}

} // namespace brindle
