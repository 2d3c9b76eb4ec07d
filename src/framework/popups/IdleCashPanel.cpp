#include "framework/popups/IdleCashPanel.h"

#include "generated/Contexts.h"

namespace brindle
{

UiEntity& UiContextExtensions::OpenIdleCashPanel(UiContext& context)
{
    UiEntity* panel = nullptr;
    for (UiEntity& e : context.GetGroup(UiMatcher::AllOf(UiMatcher::UniqueView(), UiMatcher::ViewTemplateId())))
        if (e.viewTemplateId().Value == IdleCashPopup)
            panel = &e;
    if (!panel)
    {
        panel = &context.CreateEntity();
        panel->isUniqueView(true);
        panel->AddViewTemplateId(IdleCashPopup);
    }
    panel->isCleanupOnExit(true);
    panel->isOpen(true);
    return *panel;
}

} // namespace brindle
