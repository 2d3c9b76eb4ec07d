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
    if (contexts.ui.hasSafeAreaParent())
        if (SceneObject* safeArea = contexts.ui.safeAreaParent().Value.Get())
            return safeArea;
    Engine& engine = EngineOf(contexts);
    if (SceneObject* screen = engine.Scene().Find("PopupScreen/SafeArea"))
        return screen;
    return &kit::Screen(engine, "PopupScreen", 200);
}

} // namespace

UiEntity& UiContextExtensions::OpenIdleCashPanel(Contexts& contexts)
{
    UiContext& ui = contexts.ui;
    UiEntity* panel = nullptr;
    for (UiEntity& e : ui.GetGroup(UiMatcher::AllOf(UiMatcher::UniqueView(), UiMatcher::ViewTemplateId())))
        if (e.viewTemplateId().Value == IdleCashPopup)
            panel = &e;
    if (!panel)
    {
        panel = &ui.CreateEntity();
        panel->isUniqueView(true);
        Engine& engine = EngineOf(contexts);
        if (engine.Templates().Contains(IdleCashPopup))
            UiEntityExtensions::AddViewFromTemplate(contexts, *panel, Template(IdleCashPopup), PopupParent(contexts));
        if (!panel->hasViewTemplateId())
            panel->AddViewTemplateId(IdleCashPopup);
    }
    panel->isCleanupOnExit(true);
    panel->isOpen(true);
    return *panel;
}

} // namespace brindle
