/*
 * Ties a view to one Game entity at a time. Linking again releases the previous entity first, and
 * destroying the view releases the current one, so a Cleanup comes between one Setup and the next.
 */
#include "framework/views/GameEntityView.h"

#include "generated/Contexts.h"

#include <stdexcept>

namespace brindle
{

void GameEntityView::Link(Contexts& contexts, GameEntity& entity)
{
    if (_entity)
        Release();
    _contexts = &contexts;
    _entity = ecs::Retained<GameEntity>(entity);
    Setup();
}

void GameEntityView::Release()
{
    // Makes a repeated release do nothing: ReleaseViews followed by the object's destruction runs
    // Cleanup once.
    if (!_entity)
        return;
    // Runs before the fields are cleared, so a subclass can still use Entity and ContextsRef in
    // its Cleanup.
    Cleanup();
    _entity.Reset();
    _contexts = nullptr;
}

Contexts& GameEntityView::ContextsRef() const
{
    if (!_contexts)
        throw std::logic_error(TypeName() + " is not linked to an entity");
    return *_contexts;
}

void GameEntityView::OnDestroyed()
{
    Release();
}

} // namespace brindle

#include "engine/scene/SceneObject.h"

namespace brindle
{

void LinkViews(SceneObject& object, Contexts& contexts, GameEntity& entity)
{
    for (GameEntityView* view : object.GetAllInChildren<GameEntityView>(true))
        view->Link(contexts, entity);
}

void ReleaseViews(SceneObject& object)
{
    for (GameEntityView* view : object.GetAllInChildren<GameEntityView>(true))
        view->Release();
}

} // namespace brindle
