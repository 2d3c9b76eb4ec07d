#pragma once

#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"

namespace brindle
{

// A system that acts once in the frame in which a restaurant is entered, given the entity of the request.
class OnEnterRestaurantSystem : public ecs::ReactiveSystem<GameEntity>
{
public:
    enum class Visits
    {
        Every,
        // Only a restaurant started from a fresh record, whose request carries Reset.
        FirstOnly,
    };

    explicit OnEnterRestaurantSystem(Contexts& contexts, Visits visits = Visits::Every)
        : ReactiveSystem(contexts.game, GameMatcher::EnterRestaurant().Added()), _game(contexts.game), _visits(visits)
    {}

protected:
    virtual void Enter(GameEntity& request) = 0;

    GameContext& _game;

private:
    bool Filter(const GameEntity& e) const final
    {
        return e.hasEnterRestaurant() && (_visits == Visits::Every || e.isReset());
    }
    void Execute(std::span<GameEntity* const> requests) final { Enter(*requests.front()); }

    Visits _visits;
};

// A system that acts once in the frame in which the live restaurant is left.
class OnExitRestaurantSystem : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit OnExitRestaurantSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::ExitRestaurant().Added()), _game(contexts.game)
    {}

protected:
    virtual void Exit() = 0;

    GameContext& _game;

private:
    bool Filter(const GameEntity& e) const final { return e.isExitRestaurant(); }
    void Execute(std::span<GameEntity* const>) final { Exit(); }
};

} // namespace brindle
