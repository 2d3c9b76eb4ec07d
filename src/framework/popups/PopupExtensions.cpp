/*
 * Puts popups into the queue that the Ui context holds, without opening them itself; the popup
 * stack system does that when no popup is open.
 */
#include "framework/popups/PopupExtensions.h"

#include "framework/canvas/UiContextExtensions.h"
#include "generated/Contexts.h"
#include "model/RestaurantExtensions.h"

#include <algorithm>

namespace brindle
{

void PopupExtensions::OpenPopup(Contexts& contexts, UiEntity& e, bool first)
{
    if (e.isOpen())
        return;
    UiContext& ui = contexts.ui;
    // The queue is made on first use.
    if (!ui.hasPopupStack())
        RestaurantExtensions::CreateRestaurantEntity(ui).AddPopupStack({});
    // The popup stack system counts open entities with this flag, so without it this popup would
    // not hold the others back once open.
    e.isPopup(true);
    std::vector<UiEntityRef>& queue = ui.popupStack().Value;
    // An entry whose entity is gone matches nothing.
    const bool queued = std::any_of(queue.begin(), queue.end(), [&e](const UiEntityRef& entry) {
        const UiEntity* entity = entry.Entity();
        return entity && entity->CreationIndex() == e.CreationIndex();
    });
    if (queued)
        return;
    // With A and B waiting, C goes in as C, A, B when first is set, otherwise as A, B, C.
    if (first)
        queue.insert(queue.begin(), UiEntityRef(e));
    else
        queue.push_back(UiEntityRef(e));
    // The replacement is what wakes the popup stack.
    ui.ReplacePopupStack(queue);
}

UiEntity& UiContextExtensions::OpenIdleCashPanel(Contexts& contexts)
{
    UiEntity& popup = GetOrCreateUniqueView(contexts, "IdleCashPopup");
    popup.isCleanupOnExit(true);
    PopupExtensions::OpenPopup(contexts, popup, true);
    return popup;
}

} // namespace brindle
