#pragma once

#include "engine/core/Weak.h"
#include "engine/input/Pointer.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "framework/buttons/IButton.h"

#include <memory>
#include <utility>
#include <vector>

namespace brindle
{

class RectTransform;
class Sprite;
class UiImage;

// A button with a pressed state. A press shows it pressed, a release shows it released again, and a click (a release
// over the button with the primary button) calls the handlers; all three only while it is interactable. A press while
// it is not is answered by OnDenied instead. Leaving it while pressed lets it go without a click. FakeClick clicks from
// code, as a held button does; the click that the release of such a hold brings is swallowed.
class ViewButton : public Behaviour,
                   public IButton,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IPointerExitHandler
{
public:
    bool IsInteractable() const override { return _isInteractable; }
    void SetInteractable(bool interactable) override;
    ListenerId AddClickListener(ClickHandler handler) override;
    void RemoveClickListener(ListenerId listener) override;
    void RemoveAllListeners() override { _onClick.clear(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    void FakeClick();
    // Shows the button released, as the end of a hold does.
    void CancelFakeClick() { OnClick(); }
    bool IsPressed() const { return _isPressed; }

    // The release look; calls no handler.
    virtual void OnClick() { _isPressed = false; }

protected:
    virtual void OnPressed() { _isPressed = true; }
    virtual void OnPointerExitClick() { _isPressed = false; }
    // A press on the button while it cannot be used.
    virtual void OnDenied() {}

    void CallHandlers();

    bool _isPressed = false;

private:
    std::vector<std::pair<ListenerId, ClickHandler>> _onClick;
    ListenerId _nextListener = 1;
    bool _isInteractable = true;
    bool _ignorePointerClick = false;
};

// The game's button: its face sinks by PressOffset and shows the pressed picture while held, with a soft sound on
// press and on release. Without pictures the face keeps its look and only sinks. Pressed while it cannot be used, it
// wobbles with a dull bump instead.
class BeveledViewButton final : public ViewButton
{
public:
    std::shared_ptr<Sprite> ButtonSprite;
    std::shared_ptr<Sprite> ButtonPressedSprite;
    Weak<UiImage> Image;
    float PressOffset = 12.0f;
    Weak<RectTransform> AnimatedTransform;

    void OnClick() override;

protected:
    void OnCreated() override;
    void OnPressed() override;
    void OnPointerExitClick() override;
    void OnDenied() override;

private:
    void SetPressed(bool pressed);

    Vector2 _anchoredPos{0.0f};
    bool _restKnown = false;
    Tween _denied;
    Quaternion _restRotation = NoRotation;
};

// A button without a face of its own: a highlight behind it brightens while it is held.
class FlatButton final : public ViewButton
{
public:
    Weak<UiImage> BackgroundImage;

    void OnClick() override;

protected:
    void OnCreated() override;
    void OnPressed() override;

private:
    void FadeTo(float alpha);

    Tween _sequence;
};

// A tappable area that shows nothing of being pressed.
class InvisibleButton final : public ViewButton
{};

// Repeats a held button's clicks at a quickening pace: the first after half a second, then ever sooner, down to one
// every twentieth of a second.
class ClickHelperView final : public Behaviour, public IPointerDownHandler, public IPointerUpHandler
{
public:
    Weak<ViewButton> Button;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnUpdate() override;
    void OnDisabled() override { _isPointerDown = false; }

private:
    bool _isPointerDown = false;
    float _timer = 0.0f;
    float _interval = 0.5f;
};

} // namespace brindle
