/*
 * Puts a Game entity's panel under the safe area's container in one of two ways. The older way
 * only records the parent and the asset on the entity, and the view follows from those components
 * later. The newer way makes the view at once and stretches it over the container. Both read the
 * container from the Ui context, but only the newer one checks that it is there, so callers of the
 * older one must wait until it is set.
 */
#include "framework/views/EntityViewCreationService.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/helpers/UiRectExtensions.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"

namespace brindle
{

GameEntity& EntityViewCreationService::CreateMainCanvasViewOld(Contexts& contexts, GameEntity& entity,
                                                               const std::string& asset)
{
    entity.AddParent(contexts.ui.safeAreaParent().Value);
    entity.AddAsset(asset);
    return entity;
}

GameEntity& EntityViewCreationService::CreateMainCanvasViewOld(Contexts& contexts, const std::string& asset)
{
    return CreateMainCanvasViewOld(contexts, contexts.game.CreateEntity(), asset);
}

SceneObject* EntityViewCreationService::AddMainCanvasView(Contexts& contexts, GameEntity& entity,
                                                          const std::string& templateName)
{
    // These checks come before the entity is touched, so a null returned from them leaves it
    // without a view or a ViewTemplateId.
    if (!contexts.ui.hasSafeAreaParent() || !EngineOf(contexts).Templates().Contains(templateName))
        return nullptr;
    SceneObject* parent = contexts.ui.safeAreaParent().Value.Get();
    if (!parent)
        return nullptr;
    // A Game entity's view is placed in the world: in the interface it fills its parent instead.
    SceneObject* view = GameEntityExtensions::AddViewFromTemplate(contexts, entity, Template(templateName), parent);
    if (!view)
        return nullptr;
    UiRectExtensions::ResetPositionAndScale(*view);
    if (auto* rect = view->Get<RectTransform>())
        rect->FillParent();
    return view;
}

} // namespace brindle
