/*
 * Makes scene objects from templates for Game and Ui entities and binds each to its entity. A
 * request first refuses a second path view, then takes an object from a pool or makes a new copy,
 * and Bind hands it to the proxy on its root. Pools are found by path alone, so Game and Ui
 * requests for one path share a pool. Objects only leave the pools here; they return through the
 * proxy's cleanup when their entity is destroyed.
 */
#include "framework/views/EntityViews.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/EntityViewProxy.h"
#include "framework/views/ViewPool.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"

#include <stdexcept>

namespace brindle
{
namespace
{

// A template named only by its load name is a path; one handed over with its function is a template object.
bool IsPath(const Template& view)
{
    return !view.Name.empty() && !view.Build;
}

// The pool of a template path, made with its parent object on first use. Pools of Game and Ui views alike are kept
// by entities of the Game context and live until the application ends.
ViewPool& PoolOf(Contexts& contexts, const std::string& path, const std::function<SceneObject&(SceneObject&)>& copy)
{
    // An existing pool keeps the copy function it was made with; the one passed in by a later
    // caller for the same path is not used.
    if (GameEntity* pool = ContextsExtensions::GetEntityWithPool(contexts.game, path))
        return *pool->pool().Pool;
    SceneObject& parent = EngineOf(contexts).Scene().Create("[Pool] - " + path);
    // Each new object is made under the pool's parent and moved to its real parent by the caller.
    // The parent is captured weakly, so the pool does not keep it alive.
    auto pool = std::make_shared<ViewPool>(
        [copy, holder = Weak<SceneObject>(&parent)]() -> SceneObject& { return copy(*holder); });
    contexts.game.CreateEntity().AddPool(path, pool, Weak<SceneObject>(&parent));
    return *pool;
}

template <class Proxy, class E>
SceneObject& Bind(Contexts& contexts, SceneObject& object, E& entity, const Template& view)
{
    // Only the root is searched: a proxy on a child does not count. On failure the object is
    // destroyed before the throw, so that no unbound copy stays in the scene.
    Proxy* proxy = object.Get<Proxy>();
    if (!proxy)
    {
        object.Destroy();
        throw std::runtime_error("The view template " + (view.Name.empty() ? object.Name() : view.Name) +
                                 " has no view proxy of its entity's context on its root");
    }
    // Set before Link, so that views can read it in their Setup. The proxy later finds the pool by
    // this id; without it, even a Pooled entity's object would be destroyed instead of returned.
    if (IsPath(view))
        entity.AddViewTemplateId(view.Name);
    proxy->Link(contexts, entity);
    return object;
}

template <class E>
void RequireNoView(const E& entity, const Template& view)
{
    // Runs before an object is made, so a refused request leaves nothing behind in the scene. A
    // template object passes unchecked, as it adds no ViewTemplateId.
    if (entity.hasViewTemplateId() && IsPath(view))
        throw std::logic_error("An entity with the view " + entity.viewTemplateId().Value +
                               " was given a second one: " + view.Name);
}

} // namespace

void EntityViews::Install(Engine& engine)
{
    if (!engine.Find<IGameViews>())
        engine.Install<IGameViews>(std::make_unique<EntityViews>());
}

SceneObject& EntityViews::AddViewFromTemplate(GameEntity& entity, const Template& view, SceneObject* parent,
                                              Vector3 position, Quaternion rotation)
{
    // The interface passes no contexts, so the shared instance is used; the Ui counterpart takes
    // them as an argument.
    Contexts& contexts = Contexts::sharedInstance();
    RequireNoView(entity, view);
    // Both conditions are needed for the pool: a Pooled entity with a template object gets a new
    // copy, and so does an entity that is not Pooled with a path.
    SceneObject& object = IsPath(view) && entity.isPooled()
                              ? GameEntityExtensions::GetObjectFromPool(contexts, view.Name, position, rotation, parent)
                              : GameEntityExtensions::InstantiateTemplate(contexts, view, position, rotation, parent);
    return Bind<GameEntityViewProxy>(contexts, object, entity, view);
}

SceneObject& GameEntityExtensions::GetObjectFromPool(Contexts& contexts, const std::string& path, Vector3 position,
                                                     Quaternion rotation, SceneObject* parent)
{
    // The pool keeps this function after the call returns, so the path is captured by value. The
    // contexts are captured by reference and must outlive the pool.
    ViewPool& pool = PoolOf(contexts, path, [&contexts, path](SceneObject& holder) -> SceneObject& {
        return InstantiateTemplate(contexts, Template(path), Vector3{0.0f}, NoRotation, &holder);
    });
    SceneObject& object = pool.Get();
    // The parent comes first because the pose is relative to it, and activation comes last so that
    // the object appears already in place.
    object.SetParent(parent, false);
    object.SetLocalPose(position, rotation);
    object.SetActive(true);
    return object;
}

SceneObject& GameEntityExtensions::InstantiateTemplate(Contexts& contexts, const Template& view, Vector3 position,
                                                       Quaternion rotation, SceneObject* parent)
{
    return EngineOf(contexts).Scene().Instantiate(view, position, rotation, parent);
}

SceneObject& UiEntityExtensions::AddViewFromTemplate(Contexts& contexts, UiEntity& entity, const Template& view,
                                                     SceneObject* parent)
{
    if (!parent)
    {
        // Either the component is missing or the object it refers to is gone; both throw before
        // the entity is changed.
        if (!contexts.ui.hasSafeAreaParent() || !contexts.ui.safeAreaParent().Value)
            throw std::logic_error("The view " + view.Name + " wants the safe area, which is not made yet");
        parent = contexts.ui.safeAreaParent().Value.Get();
    }
    RequireNoView(entity, view);
    SceneObject& object = IsPath(view) && entity.isPooled() ? GetObjectFromPool(contexts, view.Name, parent)
                                                            : InstantiateTemplate(contexts, view, parent);
    return Bind<UiEntityViewProxy>(contexts, object, entity, view);
}

SceneObject& UiEntityExtensions::GetObjectFromPool(Contexts& contexts, const std::string& path, SceneObject* parent)
{
    ViewPool& pool = PoolOf(contexts, path, [&contexts, path](SceneObject& holder) -> SceneObject& {
        return InstantiateTemplate(contexts, Template(path), &holder);
    });
    SceneObject& object = pool.Get();
    // No pose is set here. A returned object was reset by EntityViewProxy::Cleanup, so on reuse it
    // shows at local position 0 and scale 1, whatever placement its template had.
    object.SetParent(parent, false);
    object.SetActive(true);
    return object;
}

SceneObject& UiEntityExtensions::InstantiateTemplate(Contexts& contexts, const Template& view, SceneObject* parent)
{
    return EngineOf(contexts).Scene().Instantiate(view, parent);
}

UiEntity& UiEntityExtensions::CreateRateUsPanel(Contexts& contexts)
{
    // The entity is not marked Pooled, so the panel is a fresh copy that is destroyed with it. The
    // parent is left out, so this throws while the safe area's container is missing.
    UiEntity& entity = contexts.ui.CreateEntity();
    AddViewFromTemplate(contexts, entity, Template("RateUsView"));
    return entity;
}

} // namespace brindle
