#pragma once

#include "ecs/Retained.h"
#include "engine/scene/Behaviour.h"
#include "framework/views/ViewBinding.h"
#include "generated/GameEntity.h"
#include "generated/UiEntity.h"

#include <stdexcept>

namespace brindle
{

class Contexts;

// A behaviour that shows one entity of context T; the view proxy on the same object binds it.
template <class T>
class IView
{
public:
    virtual void Link(Contexts& contexts, T& entity) = 0;
    virtual void Cleanup() = 0;

protected:
    ~IView() = default;
};

// The base of the game's views. Link stores the contexts and the entity and calls Setup, where a view registers its
// listeners and shows the entity's current state. Cleanup, when the entity goes, stops the view's animation and drops
// its listener holders; a view that holds more overrides it and calls the base.
template <class T>
class EntityView : public Behaviour, public IView<T>
{
public:
    void Link(Contexts& contexts, T& entity) final
    {
        _contexts = &contexts;
        _linkedEntity = ecs::Retained<T>(entity);
        Setup();
    }

    void Cleanup() override
    {
        _binding.Release();
        _contexts = nullptr;
        _linkedEntity.Reset();
    }

    bool IsBound() const { return bool(_linkedEntity); }

protected:
    virtual void Setup() = 0;

    // The bound entity; throws while the view is unbound.
    T& Entity() const { return *_linkedEntity; }
    Contexts& LinkedContexts() const
    {
        if (!_contexts)
            throw std::logic_error(TypeName() + " is not bound to an entity");
        return *_contexts;
    }
    // The view's running animation and listener holders, let go when it is unbound.
    ViewBinding& Binding() { return _binding; }

    Contexts* _contexts = nullptr;
    ecs::Retained<T> _linkedEntity;

private:
    ViewBinding _binding;
};

// The base of the views of Game entities.
class GameEntityView : public EntityView<GameEntity>
{};

// The base of the views of Ui entities.
class UiEntityView : public EntityView<UiEntity>
{};

} // namespace brindle
