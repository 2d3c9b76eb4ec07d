#pragma once

#include "ecs/Context.h"
#include "ecs/Entity.h"

#include <memory>
#include <utility>

namespace brindle::ecs
{

// Holds an entity so that it is not recycled while the holder lives: once destroyed it stays a valid, empty object.
// Views hold their entity this way.
template <class E>
class Retained
{
public:
    Retained() = default;
    explicit Retained(E& entity) : _entity(&entity), _life(entity.Owner().Life()) { entity.Retain(); }
    Retained(const Retained& other) : _entity(other._entity), _life(other._life)
    {
        if (Alive())
            _entity->Retain();
    }
    Retained(Retained&& other) noexcept : _entity(std::exchange(other._entity, nullptr)), _life(std::move(other._life))
    {}
    Retained& operator=(Retained other) noexcept
    {
        std::swap(_entity, other._entity);
        std::swap(_life, other._life);
        return *this;
    }
    ~Retained() { Reset(); }

    void Reset()
    {
        if (Alive())
            _entity->Release();
        _entity = nullptr;
        _life.reset();
    }

    // The entity, or null when none is held. A destroyed entity is still returned: ask IsEnabled.
    E* Get() const { return Alive() ? _entity : nullptr; }
    E* operator->() const { return &**this; }
    E& operator*() const
    {
        if (!Alive())
            throw EcsError("A retaining handle was used that holds no entity");
        return *_entity;
    }
    explicit operator bool() const { return Alive(); }
    bool operator==(const Retained& other) const { return Get() == other.Get(); }

private:
    bool Alive() const { return _entity && !_life.expired(); }

    E* _entity = nullptr;
    std::weak_ptr<int> _life;
};

} // namespace brindle::ecs
