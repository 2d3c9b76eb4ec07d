/*
 * Creates an entity in the shared contexts, in game or ui depending on the class, and links the
 * proxy on the same object to it.
 */
#include "framework/views/ConvertToEntity.h"

#include "engine/scene/SceneObject.h"
#include "framework/views/EntityViewProxy.h"
#include "generated/Contexts.h"

namespace brindle
{

void ConvertToEntityBehaviour::ConvertAndRemoveComponent()
{
    Convert();
    // Comes last, because Convert reaches the object through this component.
    Destroy();
}

void ConvertToGameEntity::Convert()
{
    Contexts& contexts = Contexts::sharedInstance();
    Object().Require<GameEntityViewProxy>().Link(contexts, contexts.game.CreateEntity());
}

void ConvertToUiEntity::Convert()
{
    Contexts& contexts = Contexts::sharedInstance();
    Object().Require<UiEntityViewProxy>().Link(contexts, contexts.ui.CreateEntity());
}

} // namespace brindle
