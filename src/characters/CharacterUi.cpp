/*
 * Makes the character screens' Ui entities, and goes as far as a live view only where the engine,
 * its view service and the safe area are all present.
 */
#include "characters/CharacterUi.h"

#include "engine/Engine.h"
#include "framework/views/EntityViews.h"
#include "model/Runtime.h"
#include "model/UniqueIndices.h"

namespace brindle
{

bool CharacterUi::ShowsViews()
{
    Contexts& contexts = Contexts::sharedInstance();
    Engine* engine = FindEngineOf(contexts);
    return engine && engine->Find<IGameViews>() && contexts.ui.hasSafeAreaParent() &&
           contexts.ui.safeAreaParent().Value;
}

SceneObject* CharacterUi::AddView(UiEntity& entity, const std::string& templateId, SceneObject* parent)
{
    if (!ShowsViews())
    {
        // The name alone still lets GetUniqueView find a flagged entity, so a second
        // GetOrCreateUniqueView returns it instead of making another.
        entity.AddViewTemplateId(templateId);
        return nullptr;
    }
    return &UiEntityExtensions::AddViewFromTemplate(Contexts::sharedInstance(), entity, Template(templateId), parent);
}

UiEntity& CharacterUi::GetOrCreateUniqueView(UiContext& ui, const std::string& templateId)
{
    if (UiEntity* view = UiContextExtensions::GetUniqueView(ui, templateId))
        return *view;
    UiEntity& view = ui.CreateEntity();
    // Flagged first, so that the index holds it as soon as its template's name is added.
    view.isUniqueView(true);
    AddView(view, templateId);
    return view;
}

} // namespace brindle
