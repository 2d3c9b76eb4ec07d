/*
 * Provides a small entity type and context on which the framework's tests run. Index numbers the
 * components, Names labels them in the same order, and ToyEntity wraps the index-based calls of
 * Entity in typed ones. Adding or replacing obtains a component, fills it in and only then hands
 * it to the entity, so whoever is notified finds the value in place.
 */
#pragma once

#include "ecs/Context.h"
#include "ecs/EntityIndex.h"
#include "ecs/ReactiveSystem.h"

#include <array>
#include <string_view>

// A context of four components, written out by hand, to try the framework without the game's tables.
namespace brindle::ecs::toy
{

// The values serve as component indices and as places in Names. Tests rely on their order, since
// destruction goes from the lowest up; Count must stay last to equal the number of components.
enum Index
{
    Position,
    Speed,
    Frozen,
    Name,
    Count,
};

inline constexpr std::array<std::string_view, Count> Names{"Position", "Speed", "Frozen", "Name"};

struct PositionComponent : IComponent
{
    int X = 0;
};

struct SpeedComponent : IComponent
{
    double Value = 0;
};

struct NameComponent : IComponent
{
    std::string Value;
};

class ToyEntity : public Entity
{
public:
    explicit ToyEntity(ContextBase& context) : Entity(context) {}

    bool hasPosition() const { return HasComponent(Position); }
    const PositionComponent& position() const { return Get<PositionComponent>(Position); }
    void AddPosition(int x)
    {
        auto& c = CreateComponent<PositionComponent>(Position);
        c.X = x;
        AddComponent(Position, c);
    }
    void ReplacePosition(int x)
    {
        // Fills a new component instead of writing to the current one, so that the change passes
        // through ReplaceComponent and is reported to groups.
        auto& c = CreateComponent<PositionComponent>(Position);
        c.X = x;
        ReplaceComponent(Position, c);
    }
    void RemovePosition() { RemoveComponent(Position); }

    bool hasSpeed() const { return HasComponent(Speed); }
    void AddSpeed(double value)
    {
        auto& c = CreateComponent<SpeedComponent>(Speed);
        c.Value = value;
        AddComponent(Speed, c);
    }
    void ReplaceSpeed(double value)
    {
        auto& c = CreateComponent<SpeedComponent>(Speed);
        c.Value = value;
        ReplaceComponent(Speed, c);
    }

    bool isFrozen() const { return HasComponent(Frozen); }
    // Frozen carries no data and has no component struct; it is simply there or not.
    void isFrozen(bool value) { SetFlag(Frozen, value); }

    void AddName(std::string value)
    {
        auto& c = CreateComponent<NameComponent>(Name);
        c.Value = std::move(value);
        AddComponent(Name, c);
    }
    void ReplaceName(std::string value)
    {
        auto& c = CreateComponent<NameComponent>(Name);
        c.Value = std::move(value);
        ReplaceComponent(Name, c);
    }
};

class ToyContext : public Context<ToyEntity>
{
public:
    // Names has static storage, so views of it stay valid for as long as a context lives.
    ToyContext() : Context({"Toy", Names}) {}
};

// The names go along so that ToString can print "Position" rather than a number.
inline Matcher Match(Index index)
{
    return Matcher::Single(index, Names);
}

} // namespace brindle::ecs::toy
