/*
 * Finds or makes the one Ui entity that stands for a template, and opens the idle cash popup
 * through it. The template name on the entity is the key by which later calls find it again.
 */
#include "framework/popups/IdleCashPanel.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "framework/kit/Kit.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"

namespace brindle
{

namespace
{

// The main canvas's safe area; before there is one, a screen of the popups' own above the game.
SceneObject* PopupParent(Contexts& contexts)
{
    // The component can outlast the object it points to; then the search goes on below.
    if (contexts.ui.hasSafeAreaParent())
        if (SceneObject* safeArea = contexts.ui.safeAreaParent().Value.Get())
            return safeArea;
    Engine& engine = EngineOf(contexts);
    // Looked for before a new screen is made, so one that is already there serves again.
    if (SceneObject* screen = engine.Scene().Find("PopupScreen/SafeArea"))
        return screen;
    return &kit::Screen(engine, "PopupScreen", 200);
}

} // namespace

UiEntity& UiContextExtensions::GetOrCreateUniqueView(Contexts& contexts, std::string_view templateName)
{
    UiContext& ui = contexts.ui;
    for (UiEntity& e : ui.GetGroup(UiMatcher::AllOf(UiMatcher::UniqueView(), UiMatcher::ViewTemplateId())))
        if (e.viewTemplateId().Value == templateName)
            return e;
    UiEntity& view = ui.CreateEntity();
    view.isUniqueView(true);
    const std::string name(templateName);
    if (EngineOf(contexts).Templates().Contains(name))
        UiEntityExtensions::AddViewFromTemplate(contexts, view, Template(name), PopupParent(contexts));
    // Needed even where the engine lacks the template and no view was made: without the name, the
    // search above would miss this entity and the next call would create a second one.
    if (!view.hasViewTemplateId())
        view.AddViewTemplateId(name);
    return view;
}

UiEntity& UiContextExtensions::OpenIdleCashPanel(Contexts& contexts)
{
    UiEntity& panel = GetOrCreateUniqueView(contexts, IdleCashPopup);
    panel.isCleanupOnExit(true);
    panel.isOpen(true);
    return panel;
}

} // namespace brindle
