#pragma once

#include "ecs/Retained.h"
#include "engine/core/Weak.h"
#include "engine/scene/Behaviour.h"
#include "framework/views/Pool.h"
#include "framework/views/ViewBinding.h"
#include "generated/GameListeners.h"

#include <vector>

namespace brindle
{

class Contexts;
class EntityChildView;
class SceneObject;

// The older family of views: one behaviour on the view's root that binds itself to a Game entity, without a proxy,
// and hands the entity to the child views below it. A system asks for one with Asset (a template path) or AssetRef
// (a template object), and Parent; LoadAssetSystem makes it later in the frame. When the entity is destroyed the view
// unbinds and goes back to its asset's pool (a Pooled entity) or is destroyed.
//
// A subclass overrides Link, calls the base first and then registers its listeners; one that holds more than its
// binding overrides OnDestroyed(GameEntity&) and calls the base.
class EntityViewOld : public Behaviour, public IPoolable, public IGameDestroyedListener
{
public:
    // Every child view below the root, hidden ones included, in the order they lie; collected when the view is made.
    std::vector<Weak<EntityChildView>> ChildViews;

    virtual void Link(Contexts& contexts, GameEntity& entity);
    void OnPoolEnter() override;
    void OnPoolExit() override;
    void OnDestroyed(GameEntity& entity) override;
    // Under the parent, keeping the view's local placement.
    void SetParent(SceneObject* parent);

    bool IsBound() const { return bool(_linkedEntity); }

protected:
    void OnCreated() override;

    GameEntity& Entity() const { return *_linkedEntity; }
    Contexts& LinkedContexts() const;
    // The view's running animation and listener holders, let go when it is unbound.
    ViewBinding& Binding() { return _binding; }

    Contexts* _contexts = nullptr;
    ecs::Retained<GameEntity> _linkedEntity;

private:
    ViewBinding _binding;
};

// A part of a legacy view, below its root, that shows the same entity. A subclass overrides Setup (calling the base
// first, then registering its listeners) and OnDestroyed(GameEntity&) (calling the base).
class EntityChildView : public Behaviour, public IGameDestroyedListener
{
public:
    virtual void Setup(Contexts& contexts, GameEntity& entity);
    void OnDestroyed(GameEntity& entity) override;

protected:
    GameEntity& Entity() const { return *_parentEntity; }
    ViewBinding& Binding() { return _binding; }

    Contexts* _contexts = nullptr;
    ecs::Retained<GameEntity> _parentEntity;

private:
    ViewBinding _binding;
};

// A legacy view placed in a scene that binds itself to a new Game entity when it is made. Its child views are not
// set up; destroying the entity destroys the view.
class SelfInitViewOld : public EntityViewOld
{
protected:
    void OnCreated() override;
};

} // namespace brindle
