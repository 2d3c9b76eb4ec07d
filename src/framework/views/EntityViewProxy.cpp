/*
 * Binds a scene object and the views on it to one entity, and unbinds them when the entity is
 * destroyed. The shared Link records the entity and passes it to the views; the Game and Ui
 * versions then add a destruction listener and a link back to the object. The destruction event
 * leads through PoolOfLinkedEntity to Cleanup, which decides between the pool and destroying the
 * object.
 */
#include "framework/views/EntityViewProxy.h"

#include "engine/scene/SceneObject.h"
#include "framework/views/EntityLink.h"
#include "framework/views/ViewPool.h"
#include "generated/Contexts.h"

namespace brindle
{

template <class T>
void EntityViewProxy<T>::Link(Contexts& contexts, T& entity)
{
    LinkedContexts = &contexts;
    LinkedEntity = ecs::Retained<T>(entity);
    LinkEntity(Object(), entity);
    _views.clear();
    for (IView<T>* view : Object().template GetAll<IView<T>>())
        _views.push_back({Weak<Behaviour>(dynamic_cast<Behaviour*>(view)), view});
    // The loop runs over a copy, so it stays valid if a view's Link changes _views; a view whose
    // behaviour has been destroyed meanwhile is skipped.
    for (const BoundView& bound : std::vector(_views))
        if (bound.Owner)
            bound.View->Link(contexts, entity);
}

template <class T>
void EntityViewProxy<T>::Cleanup(const PoolComponent* pool)
{
    if (!LinkedEntity)
        return;
    SceneObject& object = Object();
    object.SetParent(nullptr);

    // Views nested below that are bound to entities of their own go with this one; the first proxy found is this.
    const std::vector<IViewProxy*> nested = object.template GetAllInChildren<IViewProxy>(true);
    // Nested proxies are cleaned up without a pool: their objects are destroyed even if their
    // entities are Pooled and this object itself goes back to a pool. An unbound one does nothing.
    for (IViewProxy* proxy : nested)
        if (proxy != static_cast<IViewProxy*>(this))
            proxy->Cleanup();

    const std::vector<BoundView> views = std::move(_views);
    _views.clear();
    for (const BoundView& bound : views)
        if (bound.Owner)
            bound.View->Cleanup();

    object.Unlink();
    LinkedContexts = nullptr;
    LinkedEntity.Reset();

    if (!pool || !pool->Pool)
    {
        object.Destroy();
        return;
    }
    // The object waits hidden under the pool's parent at position 0, unrotated and at scale 1, so
    // the last user's placement is not carried over to the next.
    object.SetActive(false);
    object.SetParent(pool->Parent.Get());
    object.SetLocalPose(Vector3{0.0f}, NoRotation);
    object.SetLocalScale(Vector3{1.0f});
    pool->Pool->Return(object);
}

template <class T>
const PoolComponent* EntityViewProxy<T>::PoolOfLinkedEntity() const
{
    T* entity = LinkedEntity.Get();
    if (!entity || !LinkedContexts || !entity->isPooled() || !entity->hasViewTemplateId())
        return nullptr;
    GameEntity* pool = ContextsExtensions::GetEntityWithPool(LinkedContexts->game, entity->viewTemplateId().Value);
    return pool ? &pool->pool() : nullptr;
}

// The member templates are defined in this file, so both entity types are instantiated here,
// matching the extern declarations in the header; another entity type would need both.
template class EntityViewProxy<GameEntity>;
template class EntityViewProxy<UiEntity>;

void GameEntityViewProxy::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewProxy::Link(contexts, entity);
    entity.AddGameDestroyedListener(Weak<IGameDestroyedListener>(this));
    entity.AddViewObjectLink(Weak<SceneObject>(&Object()));
}

void GameEntityViewProxy::OnDestroyed(GameEntity& entity)
{
    // A pooled object may be bound to another entity by now.
    if (LinkedEntity.Get() != &entity)
        return;
    // The pool is looked up before Cleanup runs, because the lookup reads LinkedEntity and
    // LinkedContexts, which Cleanup clears.
    Cleanup(PoolOfLinkedEntity());
}

void UiEntityViewProxy::Link(Contexts& contexts, UiEntity& entity)
{
    EntityViewProxy::Link(contexts, entity);
    entity.AddUiDestroyedListener(Weak<IUiDestroyedListener>(this));
    entity.AddViewObjectLink(Weak<SceneObject>(&Object()));
}

void UiEntityViewProxy::OnDestroyed(UiEntity& entity)
{
    if (LinkedEntity.Get() != &entity)
        return;
    Cleanup(PoolOfLinkedEntity());
}

} // namespace brindle
