#pragma once

#include "engine/core/Weak.h"
#include "framework/buttons/IButton.h"
#include "framework/views/EntityView.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"
#include "generated/UiListeners.h"

#include <functional>

namespace brindle
{

class CanvasGroup;
class SceneObject;
class SimpleButton;
class ViewButton;

// What the four popup views share: the parts an authored panel gives them, and the open and close animations. The
// panel grows in from half size as it fades in, and shrinks and fades out as it closes; then it hides, or its entity
// is destroyed when DestroyOnClose is set.
struct PopupParts
{
    Weak<CanvasGroup> FadeGroup;
    Weak<SceneObject> Container;
    bool UseExternalCloseButton = false;
    bool DestroyOnClose = false;

    static constexpr float ClosedAlpha = 0.0f;
    static constexpr float ClosedScale = 0.5f;
    static constexpr float OpenSeconds = 0.1f;
    static constexpr float FadeOutSeconds = 0.12f;
    static constexpr float CloseSeconds = 0.2f;

    void SetClosedLook() const;
    // Brought to the front and shown; from the closed look when reset is set, else from where it stands.
    void Open(ViewBinding& binding, SceneObject& object, bool reset, bool showFirst) const;
    // Hidden when the animation ends; then, with DestroyOnClose, the entity is flagged Destroyed.
    void Close(ViewBinding& binding, SceneObject& object, std::function<void()> destroy) const;
};

// The buttons of a popup that close it, wired while it is bound.
struct PopupButtons
{
    Weak<ViewButton> CloseButton;
    Weak<SimpleButton> BackgroundButton;
    // Only the close button closes the popup; a tap beside the panel does nothing.
    bool SkipBackgroundClick = false;

    void Wire(IButton::ClickHandler close);
    void Unwire();

private:
    IButton::ListenerId _close = 0;
    IButton::ListenerId _background = 0;
};

// A popup of a Ui panel: hidden until its entity has Open, closed by its close button or a tap beside the panel.
class PopupView final : public UiEntityView, public IUiOpenListener, public IUiOpenRemovedListener
{
public:
    PopupParts Parts;
    PopupButtons Buttons;

    // Clears Open on the panel.
    void Close();
    void OnOpen(UiEntity& entity) override;
    void OnOpenRemoved(UiEntity& entity) override;
    void Cleanup() override;

protected:
    void Setup() override;
};

// The same for a legacy panel of the Game context.
class PopupViewOld final : public EntityViewOld, public IGameOpenListener, public IGameOpenRemovedListener
{
public:
    PopupParts Parts;
    PopupButtons Buttons;

    void Close();
    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnOpen(GameEntity& entity) override;
    void OnOpenRemoved(GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
};

namespace GameUi
{
// A full-screen Ui panel, closed from outside (the top bar's close button, by default). One found open when it is
// bound animates in from the closed look.
class FullscreenPopupView final : public UiEntityView, public IUiOpenListener, public IUiOpenRemovedListener
{
public:
    static constexpr float ClosedAlpha = PopupParts::ClosedAlpha;
    static constexpr float ClosedScale = PopupParts::ClosedScale;

    PopupParts Parts{.UseExternalCloseButton = true};

    void OnOpen(UiEntity& entity) override;
    void OnOpenRemoved(UiEntity& entity) override;

protected:
    void Setup() override;
};
} // namespace GameUi

// A full-screen legacy panel. It stays active while closed, transparent and at half size.
class FullscreenPopupViewOld final : public EntityViewOld, public IGameOpenListener, public IGameOpenRemovedListener
{
public:
    PopupParts Parts{.UseExternalCloseButton = true};

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnOpen(GameEntity& entity) override;
    void OnOpenRemoved(GameEntity& entity) override;
};

// A badge on a part of a view, shown while its Game entity has Notification.
class NotificationView final : public Behaviour, public INotificationListener, public INotificationRemovedListener
{
public:
    void Setup(GameEntity& entity);
    void Cleanup();
    void UpdateUi();

    void OnNotification(GameEntity& entity) override;
    void OnNotificationRemoved(GameEntity& entity) override;

private:
    GameEntityRef _entity;
};

} // namespace brindle
