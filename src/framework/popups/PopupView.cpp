/*
 * Shows and hides panels as their entity's Open flag changes. PopupParts holds the animations and
 * PopupButtons the click wiring, which the views of both contexts share. A click only clears Open;
 * the listener call that follows plays the closing, which at its end hides the object and, where
 * wanted, flags the entity Destroyed. NotificationView stands apart: it has no animation and just
 * follows the Notification flag.
 */
#include "framework/popups/PopupView.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/buttons/ViewButton.h"
#include "generated/Contexts.h"

namespace brindle
{
namespace
{

// Flags the panel Destroyed once its closing ends, by reference: whatever becomes of the entity meanwhile, no other
// one is touched.
template <class Ref>
std::function<void()> DestroyByRef(Ref panel)
{
    return [panel] {
        if (auto* live = panel.Entity())
            live->isDestroyed(true);
    };
}

std::function<void()> DestroyLater(GameEntity& entity)
{
    return DestroyByRef(GameEntityRef(entity));
}

std::function<void()> DestroyLater(UiEntity& entity)
{
    return DestroyByRef(UiEntityRef(entity));
}

} // namespace

// Both parts are optional, here and in the animations: a panel without a fade group or a container
// simply lacks that half of the effect.
void PopupParts::SetClosedLook() const
{
    if (CanvasGroup* group = FadeGroup.Get())
        group->SetAlpha(ClosedAlpha);
    if (SceneObject* container = Container.Get())
        container->SetLocalScale(Vector3{ClosedScale});
}

void PopupParts::Open(ViewBinding& binding, SceneObject& object, bool reset, bool showFirst) const
{
    // Both branches end with the object active and in front; they differ in whether it is
    // activated before or after the move, which code that runs on activation can notice.
    if (showFirst)
    {
        object.SetActive(true);
        object.SetAsLastSibling();
    }
    else
    {
        object.SetAsLastSibling();
        object.SetActive(true);
    }
    // An animation still running, such as a closing cut short by this opening, must not go on
    // driving the same alpha and scale.
    binding.Stop();
    // With reset, the opening starts from the closed look. Without it, the opening starts from the
    // present alpha and scale, so a panel reopened halfway through its closing turns back from
    // there.
    if (reset)
        SetClosedLook();
    auto& tweens = object.Engine().Tweens();
    auto opening = tweens.Sequence();
    if (CanvasGroup* group = FadeGroup.Get())
        opening.Append(tweens.Fade(*group, 1.0f, OpenSeconds));
    // Joined to the fade, so that both run side by side instead of one after the other.
    if (SceneObject* container = Container.Get())
        opening.Join(tweens.Scale(*container, 1.0f, OpenSeconds));
    binding.Play(opening);
}

void PopupParts::Close(ViewBinding& binding, SceneObject& object, std::function<void()> destroy) const
{
    binding.Stop();
    auto& tweens = object.Engine().Tweens();
    auto closing = tweens.Sequence();
    if (CanvasGroup* group = FadeGroup.Get())
        closing.Append(tweens.Fade(*group, ClosedAlpha, FadeOutSeconds));
    if (SceneObject* container = Container.Get())
        closing.Join(tweens.Scale(*container, ClosedScale, CloseSeconds));
    // Callers may pass a handler regardless of the setting; it is dropped here.
    if (!DestroyOnClose)
        destroy = nullptr;
    // The object can go before the animation ends, so it is held weakly and looked up again. It is
    // hidden first, and the entity is flagged after that.
    closing.OnComplete([hidden = Weak<SceneObject>(&object), destroy = std::move(destroy)] {
        if (SceneObject* live = hidden.Get())
            live->SetActive(false);
        if (destroy)
            destroy();
    });
    binding.Play(closing);
}

void PopupButtons::Wire(IButton::ClickHandler close)
{
    // Clears what an earlier call registered, so wiring twice does not make one click close twice.
    Unwire();
    if (ViewButton* button = CloseButton.Get())
        _close = button->AddClickListener(close);
    if (SimpleButton* background = BackgroundButton.Get(); background && !SkipBackgroundClick)
        _background = background->AddClickListener(close);
}

void PopupButtons::Unwire()
{
    // The ids are kept because a listener is removed by its id, and zero means that none was
    // registered.
    if (ViewButton* button = CloseButton.Get(); button && _close)
        button->RemoveClickListener(_close);
    if (SimpleButton* background = BackgroundButton.Get(); background && _background)
        background->RemoveClickListener(_background);
    // With the ids cleared, a second Unwire does nothing.
    _close = _background = 0;
}

void PopupView::Setup()
{
    // Starts hidden with no animation; OnOpen brings the panel up later.
    Object().SetActive(false);
    // The buttons hold the view weakly, so a click that comes after the view is gone does nothing.
    Buttons.Wire([view = Weak<PopupView>(this)] {
        if (PopupView* live = view.Get())
            live->Close();
    });
    UiEntity& entity = Entity();
    entity.isUseExternalCloseButton(Parts.UseExternalCloseButton);
    entity.AddUiOpenListener(Weak<IUiOpenListener>(this));
    entity.AddUiOpenRemovedListener(Weak<IUiOpenRemovedListener>(this));
}

// Changes the flag and nothing on screen: the animation follows from OnOpenRemoved. A view without
// a bound, enabled entity ignores the call.
void PopupView::Close()
{
    if (IsBound() && Entity().IsEnabled())
        Entity().isOpen(false);
}

void PopupView::OnOpen(UiEntity&)
{
    // Resets first, so this popup animates in from the closed look even if it was reopened during
    // its closing.
    Parts.Open(Binding(), Object(), true, false);
}

void PopupView::OnOpenRemoved(UiEntity& entity)
{
    Parts.Close(Binding(), Object(), DestroyLater(entity));
}

void PopupView::Cleanup()
{
    Buttons.Unwire();
    UiEntityView::Cleanup();
}

void PopupViewOld::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    Object().SetActive(false);
    Buttons.Wire([view = Weak<PopupViewOld>(this)] {
        if (PopupViewOld* live = view.Get())
            live->Close();
    });
    entity.isUseExternalCloseButton(Parts.UseExternalCloseButton);
    entity.AddGameOpenListener(Weak<IGameOpenListener>(this));
    entity.AddGameOpenRemovedListener(Weak<IGameOpenRemovedListener>(this));
}

void PopupViewOld::Close()
{
    if (IsBound() && Entity().IsEnabled())
        Entity().isOpen(false);
}

void PopupViewOld::OnOpen(GameEntity&)
{
    Parts.Open(Binding(), Object(), true, false);
}

void PopupViewOld::OnOpenRemoved(GameEntity& entity)
{
    Parts.Close(Binding(), Object(), DestroyLater(entity));
}

void PopupViewOld::OnDestroyed(GameEntity& entity)
{
    // The destruction of an entity other than the linked one must leave the buttons working.
    if (_linkedEntity.Get() == &entity)
        Buttons.Unwire();
    EntityViewOld::OnDestroyed(entity);
}

void GameUi::FullscreenPopupView::Setup()
{
    UiEntity& entity = Entity();
    entity.isUseExternalCloseButton(Parts.UseExternalCloseButton);
    entity.AddUiOpenListener(Weak<IUiOpenListener>(this));
    entity.AddUiOpenRemovedListener(Weak<IUiOpenRemovedListener>(this));
    // The flag may have been set before this view was bound, so the present state is applied here
    // as well as on later changes.
    if (entity.isOpen())
    {
        Parts.Open(Binding(), Object(), false, true);
    }
    else
    {
        Parts.SetClosedLook();
        Object().SetActive(false);
    }
    // Set last: an open panel found here animates in from the closed look.
    Parts.SetClosedLook();
}

void GameUi::FullscreenPopupView::OnOpen(UiEntity&)
{
    // No reset here: after a full closing the panel is at the closed look anyway, and after an
    // interrupted one it carries on from where it stands.
    Parts.Open(Binding(), Object(), false, true);
}

void GameUi::FullscreenPopupView::OnOpenRemoved(UiEntity& entity)
{
    Parts.Close(Binding(), Object(), DestroyLater(entity));
}

void FullscreenPopupViewOld::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    entity.isUseExternalCloseButton(Parts.UseExternalCloseButton);
    entity.AddGameOpenListener(Weak<IGameOpenListener>(this));
    entity.AddGameOpenRemovedListener(Weak<IGameOpenRemovedListener>(this));
    Parts.SetClosedLook();
}

void FullscreenPopupViewOld::OnOpen(GameEntity&)
{
    Parts.Open(Binding(), Object(), false, true);
}

void FullscreenPopupViewOld::OnOpenRemoved(GameEntity&)
{
    // It has no DestroyOnClose of its own.
    Parts.Close(Binding(), Object(), nullptr);
}

void NotificationView::Setup(GameEntity& entity)
{
    _entity = GameEntityRef(entity);
    entity.AddNotificationListener(Weak<INotificationListener>(this));
    entity.AddNotificationRemovedListener(Weak<INotificationRemovedListener>(this));
    // Shows a flag that was set before the listeners were added.
    UpdateUi();
}

// Reads the flag itself instead of relying on which event came, so both listeners can share it. A
// gone entity counts as no notification and hides the object.
void NotificationView::UpdateUi()
{
    GameEntity* entity = _entity.Entity();
    Object().SetActive(entity && entity->isNotification());
}

void NotificationView::OnNotification(GameEntity&)
{
    UpdateUi();
}

void NotificationView::OnNotificationRemoved(GameEntity&)
{
    UpdateUi();
}

// Takes the view off the entity's listener lists while the reference still leads there. A gone
// entity needs no removal, and clearing the reference last makes a repeated call do nothing.
void NotificationView::Cleanup()
{
    if (GameEntity* entity = _entity.Entity())
    {
        if (entity->hasNotificationListener())
            entity->RemoveNotificationListener(*this);
        if (entity->hasNotificationRemovedListener())
            entity->RemoveNotificationRemovedListener(*this);
    }
    _entity = GameEntityRef();
}

} // namespace brindle
