#pragma once

#include "ecs/Retained.h"
#include "engine/core/Weak.h"
#include "engine/scene/Behaviour.h"
#include "framework/views/EntityView.h"
#include "generated/GameListeners.h"
#include "generated/UiListeners.h"

#include <vector>

namespace brindle
{

class Contexts;
struct PoolComponent;

// What unbinds a view object from its entity.
class IViewProxy
{
public:
    virtual void Cleanup() = 0;

protected:
    ~IViewProxy() = default;
};

// The view proxy of one context: binds the object it sits on to an entity of that context.
template <class T>
class IViewProxyFor : public IViewProxy
{
public:
    virtual SceneObject& ViewObject() const = 0;
    virtual void Link(Contexts& contexts, T& entity) = 0;

protected:
    ~IViewProxyFor() = default;
};

// Sits on the root object of a view template and binds the object to exactly one entity: it links the object to the
// entity and hands the entity to every view on the object. When the entity goes it unbinds them all and destroys the
// object or returns it to its template's pool.
template <class T>
class EntityViewProxy : public Behaviour, public IViewProxyFor<T>
{
public:
    Contexts* LinkedContexts = nullptr;
    // Empty while unbound.
    ecs::Retained<T> LinkedEntity;

    SceneObject& ViewObject() const override { return Object(); }
    void Link(Contexts& contexts, T& entity) override;
    // Unbinds and destroys the object.
    void Cleanup() override { Cleanup(nullptr); }

protected:
    // Unbinds; returns the object to the pool when there is one, else destroys it. Nothing while unbound.
    void Cleanup(const PoolComponent* pool);
    // The pool of the bound entity's template, when the entity is pooled and the pool exists.
    const PoolComponent* PoolOfLinkedEntity() const;

private:
    struct BoundView
    {
        Weak<brindle::Behaviour> Owner;
        IView<T>* View;
    };
    std::vector<BoundView> _views;
};

// The proxy of Game entities' views. It hears its entity's destruction.
class GameEntityViewProxy final : public EntityViewProxy<GameEntity>, public IGameDestroyedListener
{
public:
    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
};

// The proxy of Ui entities' views. Their pools are kept in the Game context, as those of Game views.
class UiEntityViewProxy final : public EntityViewProxy<UiEntity>, public IUiDestroyedListener
{
public:
    void Link(Contexts& contexts, UiEntity& entity) override;
    void OnDestroyed(UiEntity& entity) override;
};

extern template class EntityViewProxy<GameEntity>;
extern template class EntityViewProxy<UiEntity>;

} // namespace brindle
