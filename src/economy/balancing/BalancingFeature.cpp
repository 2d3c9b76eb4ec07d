#include "economy/balancing/BalancingFeature.h"

#include "economy/balancing/Balancing.h"
#include "economy/currency/CoinExtension.h"
#include "economy/stats/StatTreeExtensions.h"
#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"
#include "model/Barrier.h"
#include "model/GameConsole.h"
#include "model/GameModeContextExtensions.h"

namespace brindle
{

namespace
{

class SetBalancingSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit SetBalancingSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EnterRestaurant().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasEnterRestaurant(); }

    void Execute(std::span<GameEntity* const>) override
    {
        GameContext& game = _contexts.game;
        const int id = game.enterRestaurant().Value;
        std::shared_ptr<const IBalancing> balancing;
        if (GameModeContextExtensions::IsGameMode(game, GameMode::Normal))
            balancing = std::make_shared<Balancing>(id, _contexts);
        else if (GameModeContextExtensions::IsGameMode(game, GameMode::Event))
        {
            // In an event the id is the event's type.
            if (id == 2)
                balancing = std::make_shared<EventBalancingPast>(_contexts);
            else if (id == 1)
                balancing = std::make_shared<EventBalancingMine>(_contexts);
            else
            {
                if (id != 0)
                    GameConsole::LogError("No balancing for event id");
                balancing = std::make_shared<EventBalancingMoon>(_contexts);
            }
        }
        if (balancing)
            game.SetBalancing(std::move(balancing));
    }

    Contexts& _contexts;
};

class RemoveBalancingSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RemoveBalancingSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::ExitRestaurant().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isExitRestaurant() && _game.hasBalancing(); }
    void Execute(std::span<GameEntity* const>) override { _game.balancingEntity()->isDestroyed(true); }

    GameContext& _game;
};

// A first visit starts with just enough cash for the first station, and one more.
class ResetCurrencySystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit ResetCurrencySystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EnterRestaurant().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasEnterRestaurant() && e.isReset(); }

    void Execute(std::span<GameEntity* const>) override
    {
        CoinExtension::ReplaceCurrencyAmount(_game, CurrencyType::Cash,
                                             _game.balancing().Value->GetUnlockPrice(0) + 1.0);
    }

    GameContext& _game;
};

// The starting-cash bonus adds its total multiplier, base of 1 included, to a first visit's cash.
class IncreaseStartCurrencySystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit IncreaseStartCurrencySystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EnterRestaurant().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasEnterRestaurant() && e.isReset(); }

    void Execute(std::span<GameEntity* const>) override
    {
        const double bonus =
            StatTreeExtensions::GetTotalMultiplier(_game, StatType::StartingCash, StatLayerType::Restaurant, 0);
        if (bonus > 1.0)
            CoinExtension::ReplaceCurrencyAmount(_game, CurrencyType::Cash,
                                                 CoinExtension::GetCurrencyAmount(_game, CurrencyType::Cash) + bonus);
    }

    GameContext& _game;
};

} // namespace

BalancingFeature::BalancingFeature(Contexts& contexts) : ecs::Feature("BalancingFeature")
{
    Add<SetBalancingSystem>(contexts);
    Add<RemoveBalancingSystem>(contexts);
    Add<ResetCurrencySystem>(contexts);
    contexts.app.afterGameBarrier().Value->Add<IncreaseStartCurrencySystem>(contexts);
}

} // namespace brindle
