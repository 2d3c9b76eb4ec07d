/*
 * Passes a request for an entity's view to the IGameViews service of the engine behind the
 * contexts; with none installed the entity stays without a view and the caller gets null.
 */
#include "model/views/GameViews.h"

#include "model/Runtime.h"

namespace brindle
{

SceneObject* GameEntityExtensions::AddViewFromTemplate(const Contexts& contexts, GameEntity& entity,
                                                       const Template& view, SceneObject* parent, Vector3 position,
                                                       Quaternion rotation)
{
    IGameViews* views = EngineOf(contexts).Find<IGameViews>();
    return views ? &views->AddViewFromTemplate(entity, view, parent, position, rotation) : nullptr;
}

} // namespace brindle
