#pragma once

#include "ecs/ReactiveSystem.h"

#include <functional>

namespace brindle
{

class Contexts;
class GameContext;
class GameEntity;

// Enters the next restaurant when RestaurantUnlock is set: the next of the city, or the next city's first after the
// city's last. The restaurant feature runs it first, so the entry happens in the same frame.
class RestaurantUnlockSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RestaurantUnlockSystem(Contexts& contexts);

private:
    bool Filter(const GameEntity& e) const override;
    void Execute(std::span<GameEntity* const> entities) override;

    GameContext& _game;
};

// Reports the restaurant that an unlock enters.
class RestaurantUnlockTrackingSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RestaurantUnlockTrackingSystem(Contexts& contexts);

private:
    bool Filter(const GameEntity& e) const override;
    void Execute(std::span<GameEntity* const> entities) override;

    Contexts& _contexts;
};

namespace RestaurantUnlockExtensions
{
// The restaurant that follows this one in the chain.
int NextRestaurantId(GameContext& context, int restaurantId);
} // namespace RestaurantUnlockExtensions

} // namespace brindle
