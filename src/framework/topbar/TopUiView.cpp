/*
 * Follows panels opening and closing in the Game and Ui contexts, to drive the shared close button
 * and to hide objects that make way for panels. The bar tracks one panel at a time: the one just
 * opened, or after a close the one its two groups rank highest by OpenIndex. The two hiding views
 * compare a group's count with a limit at each event. Link, Setup or Init has to come before any
 * event, since it fetches the groups that the handlers read unchecked.
 */
#include "framework/topbar/TopUiView.h"

#include "engine/scene/SceneObject.h"
#include "framework/buttons/ViewButton.h"
#include "generated/Contexts.h"

#include <algorithm>
#include <vector>

namespace brindle
{

void TopUiViewOld::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    entity.AddGameAnyOpenListener(Weak<IGameAnyOpenListener>(this));
    entity.AddGameAnyOpenRemovedListener(Weak<IGameAnyOpenRemovedListener>(this));
    // The bar's own entity belongs to the Game context, so a separate Ui entity is made just to
    // carry the Ui listeners.
    UiEntity& listener = contexts.ui.CreateEntity();
    _uiListener = ecs::Retained<UiEntity>(listener);
    listener.AddUiAnyOpenListener(Weak<IUiAnyOpenListener>(this));
    listener.AddUiAnyOpenRemovedListener(Weak<IUiAnyOpenRemovedListener>(this));
    // OnClose reads OpenIndex from each member, so both groups ask for it besides Open.
    _gameOpenGroup = &contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Open(), GameMatcher::OpenIndex()));
    _uiOpenGroup = &contexts.ui.GetGroup(UiMatcher::AllOf(UiMatcher::Open(), UiMatcher::OpenIndex()));
    CloseButton->Object().SetActive(false);
    CloseButton->AddClickListener([this] { Close(); });
    Object().SetAsLastSibling();
}

void TopUiViewOld::OnDestroyed(GameEntity& entity)
{
    // The listener entity was made by Link for this view alone and goes with it, unless it has
    // been destroyed already.
    if (UiEntity* listener = _uiListener.Get(); listener && listener->IsEnabled())
        listener->Destroy();
    _uiListener.Reset();
    _openGame.Reset();
    _openUi.Reset();
    EntityViewOld::OnDestroyed(entity);
}

// A tracked panel can be destroyed while it is retained, so a disabled one counts as none. Track
// sets at most one of the two references, so the order of the tests does not favour a context.
IPanelEntity* TopUiViewOld::OpenPanel() const
{
    if (GameEntity* game = _openGame.Get(); game && game->IsEnabled())
        return game;
    if (UiEntity* ui = _openUi.Get(); ui && ui->IsEnabled())
        return ui;
    return nullptr;
}

void TopUiViewOld::Track(IPanelEntity* entity)
{
    // Both references are cleared first; a null entity then matches neither cast and leaves
    // nothing tracked.
    _openGame.Reset();
    _openUi.Reset();
    if (auto* game = dynamic_cast<GameEntity*>(entity))
        _openGame = ecs::Retained<GameEntity>(*game);
    else if (auto* ui = dynamic_cast<UiEntity*>(entity))
        _openUi = ecs::Retained<UiEntity>(*ui);
}

void TopUiViewOld::ShowButtonFor(const IPanelEntity* entity)
{
    CloseButton->Object().SetActive(entity && entity->isUseExternalCloseButton());
}

void TopUiViewOld::OnOpen(IPanelEntity& entity)
{
    Track(&entity);
    ShowButtonFor(&entity);
    // The button lies over the panel it closes.
    if (entity.isUseExternalCloseButton())
        Object().SetAsLastSibling();
}

// Works from the groups rather than a stack, so panels may close in any order. With Game panels at
// 1 and 4 and a Ui panel at 3, closing the 4 makes the Ui panel the tracked one, while closing the
// 1 keeps the 4.
void TopUiViewOld::OnClose()
{
    std::vector<IPanelEntity*> open;
    for (GameEntity& e : *_gameOpenGroup)
        open.push_back(&e);
    for (UiEntity& e : *_uiOpenGroup)
        open.push_back(&e);
    if (open.empty())
    {
        Track(nullptr);
        ShowButtonFor(nullptr);
        return;
    }
    // The panel opened last of those still open: the highest OpenIndex, the first of equals.
    std::stable_sort(open.begin(), open.end(),
                     [](IPanelEntity* a, IPanelEntity* b) { return a->openIndex().Value > b->openIndex().Value; });
    Track(open.front());
    ShowButtonFor(open.front());
}

void TopUiViewOld::Close()
{
    // Hidden before the panel closes, because OnClose may show the button again for the next panel
    // and that must not be undone.
    CloseButton->Object().SetActive(false);
    if (IPanelEntity* panel = OpenPanel())
        panel->isOpen(false);
}

void HideOnGameAnyOpenView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    entity.AddGameAnyOpenListener(Weak<IGameAnyOpenListener>(this));
    entity.AddGameAnyOpenRemovedListener(Weak<IGameAnyOpenRemovedListener>(this));
    _openGroup = &contexts.game.GetGroup(GameMatcher::Open());
}

void HideOnGameAnyOpenView::Apply()
{
    Object().SetActive(_openGroup->Count() == 0);
}

void HideOnOpenUiView::Init(Contexts& contexts)
{
    UiEntity& entity = contexts.ui.CreateEntity();
    _uiEntity = ecs::Retained<UiEntity>(entity);
    entity.AddUiAnyOpenListener(Weak<IUiAnyOpenListener>(this));
    entity.AddUiAnyOpenRemovedListener(Weak<IUiAnyOpenRemovedListener>(this));
    _openGroup = &contexts.ui.GetGroup(UiMatcher::Open());
}

void HideOnOpenUiView::Dispose()
{
    // Reset below drops the reference, so a second call finds no entity and does nothing.
    if (UiEntity* entity = _uiEntity.Get(); entity && entity->IsEnabled())
    {
        entity->RemoveUiAnyOpenListener(*this);
        entity->RemoveUiAnyOpenRemovedListener(*this);
        entity->Destroy();
    }
    _uiEntity.Reset();
}

void HideOnOpenUiView::Apply()
{
    // With a limit of 1 the first open panel leaves the object visible and the second hides it;
    // the default 0 hides it at the first.
    Object().SetActive(_openGroup->Count() <= NumberOfOpenPanels);
}

} // namespace brindle
