#include "economy/ads/AdTicketsFeature.h"

#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"
#include "model/Barrier.h"
#include "model/RestaurantSystems.h"
#include "model/savegame/BrindlecourtSavegame.h"

namespace brindle
{

namespace
{

// The tickets are the game's, not the restaurant's; they come back from the savegame on every entry.
class AdTicketsInitSystem final : public OnEnterRestaurantSystem
{
public:
    using OnEnterRestaurantSystem::OnEnterRestaurantSystem;

private:
    void Enter(GameEntity&) override
    {
        if (!_game.hasGameSavegame())
            return;
        const auto& record = _game.gameSavegame().Value->AdTicketSavegame;
        if (record && record->Amount > 0)
            _game.ReplaceAdTickets(record->Amount);
    }
};

// A video that played to its end grants the reward; any other result grants nothing and the player may ask again.
class AdTicketRewardedVideoSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit AdTicketRewardedVideoSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::RewardedAdResult().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isTryGetReward() && e.hasRewardedAdResult(); }

    void Execute(GameEntity& e) override
    {
        e.isTryGetReward(false);
        if (e.rewardedAdResult().Value == RewardedResult::Success)
            e.isClaim(true);
    }
};

// Spends a ticket for each request while there are tickets, whether or not a video would have been ready, and asks
// for a video otherwise. Each request of a frame costs its own ticket.
class AdTicketSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit AdTicketSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::TryGetReward().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isTryGetReward(); }

    void Execute(std::span<GameEntity* const> requests) override
    {
        int tickets = _game.hasAdTickets() ? _game.adTickets().Value : 0;
        for (GameEntity* request : requests)
        {
            if (tickets > 0)
            {
                request->isClaim(true);
                request->isTryGetReward(false);
                --tickets;
                if (tickets > 0)
                    _game.ReplaceAdTickets(tickets);
                else
                    _game.RemoveAdTickets();
                continue;
            }
            // One video plays at a time: a request while one is on its way is turned away, and may be made again.
            if (_game.isRewardedVideoPlaying())
            {
                request->isTryGetReward(false);
                continue;
            }
            request->isRewardedVideoPlaying(true);
        }
    }

    GameContext& _game;
};

void StoreTickets(GameContext& game)
{
    auto& record = game.gameSavegame().Value->AdTicketSavegame;
    if (!record)
        record = std::make_shared<AdTicketSavegame>();
    record->Amount = game.hasAdTickets() ? game.adTickets().Value : 0;
}

class AdTicketsSavegameSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit AdTicketsSavegameSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::AdTickets().AddedOrRemoved()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity&) const override { return _game.hasGameSavegame(); }

    void Execute(std::span<GameEntity* const>) override { StoreTickets(_game); }

    GameContext& _game;
};

// The write of a purchase's frame comes before the reactive copy sees the tickets that the purchase granted.
class AdTicketsSavegameSyncSystem final : public ecs::IExecuteSystem
{
public:
    explicit AdTicketsSavegameSyncSystem(Contexts& contexts) : _app(contexts.app), _game(contexts.game) {}

    void Execute() override
    {
        if (_app.isSavegameWrite() && _game.hasGameSavegame())
            StoreTickets(_game);
    }

private:
    AppContext& _app;
    GameContext& _game;
};

} // namespace

AdTicketsFeature::AdTicketsFeature(Contexts& contexts) : Feature("AdTicketsFeature")
{
    Add<AdTicketsInitSystem>(contexts);
    Add<AdTicketRewardedVideoSystem>(contexts);
    Add<AdTicketSystem>(contexts);
    Add<AdTicketsSavegameSystem>(contexts);
    // The savegame publishes its barrier before the game's features are built; a game without files has none.
    if (contexts.app.hasSavegameSyncBarrier())
        contexts.app.savegameSyncBarrier().Value->Add<AdTicketsSavegameSyncSystem>(contexts);
}

} // namespace brindle
