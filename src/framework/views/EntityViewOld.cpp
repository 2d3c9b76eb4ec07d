/*
 * Binds a legacy view to a Game entity and takes the binding apart when that entity is destroyed.
 * Link retains the entity, listens for its destruction and links the scene object to it;
 * OnDestroyed undoes this and then pools or destroys the object. Child views retain the entity and
 * listen for themselves, so the root does not call them when it unbinds.
 */
#include "framework/views/EntityViewOld.h"

#include "engine/scene/SceneObject.h"
#include "framework/views/EntityLink.h"
#include "framework/views/ViewPool.h"
#include "generated/Contexts.h"

#include <stdexcept>

namespace brindle
{

void EntityViewOld::OnCreated()
{
    ChildViews.clear();
    for (EntityChildView* child : Object().GetAllInChildren<EntityChildView>(true))
        ChildViews.emplace_back(child);
}

void EntityViewOld::Link(Contexts& contexts, GameEntity& entity)
{
    _contexts = &contexts;
    _linkedEntity = ecs::Retained<GameEntity>(entity);
    entity.AddGameDestroyedListener(Weak<IGameDestroyedListener>(this));
    LinkEntity(Object(), entity);
}

Contexts& EntityViewOld::LinkedContexts() const
{
    if (!_contexts)
        throw std::logic_error(TypeName() + " is not bound to an entity");
    return *_contexts;
}

void EntityViewOld::OnPoolEnter()
{
    Object().SetActive(false);
}

void EntityViewOld::OnPoolExit()
{
    Object().SetActive(true);
}

void EntityViewOld::OnDestroyed(GameEntity& entity)
{
    // A pooled view may be bound to another entity by now.
    if (_linkedEntity.Get() != &entity)
        return;
    _binding.Release();
    Object().Unlink();
    if (entity.IsEnabled())
        entity.RemoveGameDestroyedListener(*this);
    // Kept in a local because the field is cleared before the pool lookup below, which still needs
    // the Game context.
    Contexts* contexts = _contexts;
    _contexts = nullptr;
    _linkedEntity.Reset();

    // The asset's value serves as the pool id. An entity that is not Pooled, has no asset, or
    // names one without a pool entity gives null here, and the object is then destroyed.
    GameEntity* pool = entity.isPooled() && entity.hasAsset() && contexts
                           ? ContextsExtensions::GetEntityWithPoolId(contexts->game, entity.asset().Value)
                           : nullptr;
    if (pool && pool->hasEntityViewPool())
        pool->entityViewPool().Value->Return(Object());
    else
        Object().Destroy();
}

void EntityViewOld::SetParent(SceneObject* parent)
{
    Object().SetParent(parent, false);
}

void EntityChildView::Setup(Contexts& contexts, GameEntity& entity)
{
    _contexts = &contexts;
    _parentEntity = ecs::Retained<GameEntity>(entity);
    entity.AddGameDestroyedListener(Weak<IGameDestroyedListener>(this));
}

void EntityChildView::OnDestroyed(GameEntity& entity)
{
    if (_parentEntity.Get() != &entity)
        return;
    _binding.Release();
    if (entity.IsEnabled() && entity.hasGameDestroyedListener())
        entity.RemoveGameDestroyedListener(*this);
    _contexts = nullptr;
    _parentEntity.Reset();
}

void SelfInitViewOld::OnCreated()
{
    // The base call fills ChildViews before anything is bound.
    EntityViewOld::OnCreated();
    Contexts& contexts = Contexts::sharedInstance();
    GameEntity& entity = contexts.game.CreateEntity();
    // Added before Link, so that a subclass's Link already finds the view on the entity.
    entity.AddEntityViewOld(Weak<EntityViewOld>(this));
    Link(contexts, entity);
}

} // namespace brindle
