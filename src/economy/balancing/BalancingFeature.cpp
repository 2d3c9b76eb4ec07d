/*
 * Chooses the balancing when a restaurant is entered, drops it on exit and fills the cash wallet
 * on a first visit. The systems meet in the game context: SetBalancingSystem stores the balancing
 * there, ResetCurrencySystem reads its first unlock price to set the cash, and
 * IncreaseStartCurrencySystem adds the bonus on top. Each step builds on the one before, so their
 * order matters.
 */
#include "economy/balancing/BalancingFeature.h"

#include "economy/balancing/Balancing.h"
#include "economy/currency/CoinExtension.h"
#include "economy/stats/StatTreeExtensions.h"
#include "generated/Contexts.h"
#include "model/Barrier.h"
#include "model/GameConsole.h"
#include "model/GameModeContextExtensions.h"
#include "model/RestaurantSystems.h"

namespace brindle
{

namespace
{

// Holds the whole Contexts besides what its base keeps, because the balancing objects are built
// from it. In a mode that is neither Normal nor Event no balancing is made and the context stays
// as it was.
class SetBalancingSystem final : public OnEnterRestaurantSystem
{
public:
    explicit SetBalancingSystem(Contexts& contexts) : OnEnterRestaurantSystem(contexts), _contexts(contexts) {}

private:
    void Enter(GameEntity& request) override
    {
        GameContext& game = _contexts.game;
        const int id = request.enterRestaurant().Value;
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
                // Id 0 is the regular case for this branch; an unknown id is logged and then gets
                // the same balancing, so an event is not left without one.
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

class RemoveBalancingSystem final : public OnExitRestaurantSystem
{
public:
    using OnExitRestaurantSystem::OnExitRestaurantSystem;

private:
    void Exit() override
    {
        // Guards an exit with no balancing set. The entity that holds it is flagged as destroyed,
        // rather than the component being taken off here.
        if (_game.hasBalancing())
            _game.balancingEntity()->isDestroyed(true);
    }
};

// A first visit starts with just enough cash for the first station, and one more.
class ResetCurrencySystem final : public OnEnterRestaurantSystem
{
public:
    explicit ResetCurrencySystem(Contexts& contexts) : OnEnterRestaurantSystem(contexts, Visits::FirstOnly) {}

private:
    void Enter(GameEntity&) override
    {
        // Replaces the amount, so cash left from elsewhere does not carry over. In city 0 the
        // first station costs 5 and the wallet starts at 6.
        CoinExtension::ReplaceCurrencyAmount(_game, CurrencyType::Cash,
                                             _game.balancing().Value->GetUnlockPrice(0) + 1.0);
    }
};

// The starting-cash bonus adds its total multiplier, base of 1 included, to a first visit's cash.
class IncreaseStartCurrencySystem final : public OnEnterRestaurantSystem
{
public:
    explicit IncreaseStartCurrencySystem(Contexts& contexts) : OnEnterRestaurantSystem(contexts, Visits::FirstOnly) {}

private:
    void Enter(GameEntity&) override
    {
        const double bonus =
            StatTreeExtensions::GetTotalMultiplier(_game, StatType::StartingCash, StatLayerType::Restaurant, 0);
        // A total of 1 means no bonus and adds nothing. A total of 2.5 on a wallet of 6 makes 8.5:
        // the multiplier is added, not multiplied.
        if (bonus > 1.0)
            CoinExtension::ReplaceCurrencyAmount(_game, CurrencyType::Cash,
                                                 CoinExtension::GetCurrencyAmount(_game, CurrencyType::Cash) + bonus);
    }
};

} // namespace

BalancingFeature::BalancingFeature(Contexts& contexts) : ecs::Feature("BalancingFeature")
{
    // Must come before ResetCurrencySystem, which reads the balancing during the same entry.
    Add<SetBalancingSystem>(contexts);
    Add<RemoveBalancingSystem>(contexts);
    Add<ResetCurrencySystem>(contexts);
    // The barrier has to exist in the app context before this feature is built. The bonus must run
    // after ResetCurrencySystem, whose replacement would wipe it out.
    contexts.app.afterGameBarrier().Value->Add<IncreaseStartCurrencySystem>(contexts);
}

} // namespace brindle
