/*
 * Creates interface entities together with their views. Panels that exist once go through
 * GetOrCreateUniqueView, which looks for the template's view before making one, so repeated calls
 * give back the same entity. OpenBadgeOverview builds on that and then flags the panel open.
 */
#include "framework/canvas/UiContextExtensions.h"

#include "framework/canvas/MainCanvas.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"

namespace brindle
{

UiEntity& UiContextExtensions::CreateSafeArea(Contexts& contexts, SceneObject& parent)
{
    UiEntity& entity = contexts.ui.CreateEntity();
    // The parent is passed explicitly, since this view is itself what later panels are placed in.
    UiEntityExtensions::AddViewFromTemplate(contexts, entity, Template(SafeAreaView::TemplateName), &parent);
    return entity;
}

UiEntity& UiContextExtensions::GetOrCreateUniqueView(Contexts& contexts, const std::string& templateId)
{
    if (UiEntity* existing = GetUniqueView(contexts.ui, templateId))
        return *existing;
    UiEntity& entity = contexts.ui.CreateEntity();
    // Flagged first, so that the index holds it as soon as its ViewTemplateId is added.
    entity.isUniqueView(true);
    UiEntityExtensions::AddViewFromTemplate(contexts, entity, Template(templateId));
    return entity;
}

UiEntity& UiContextExtensions::OpenBadgeOverview(Contexts& contexts)
{
    UiEntity& entity = GetOrCreateUniqueView(contexts, "BadgeOverviewPanel");
    entity.isOpen(true);
    return entity;
}

} // namespace brindle
