/*
 * Turns pointer events into looks and handler calls. ViewButton decides which hook runs and when
 * the handlers are called, while the subclasses override the hooks to sink, fade or wobble.
 * Release and click travel separately, through OnPointerUp and OnPointerClick, so the look can be
 * let go without a handler running. ClickHelperView sits beside this and feeds a ViewButton with
 * FakeClick from a timer while the pointer is down.
 */
#include "framework/buttons/ViewButton.h"

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ButtonSounds.h"

#include <algorithm>

namespace brindle
{

void ViewButton::SetInteractable(bool interactable)
{
    _isInteractable = interactable;
}

IButton::ListenerId ViewButton::AddClickListener(ClickHandler handler)
{
    const ListenerId id = _nextListener++;
    _onClick.emplace_back(id, std::move(handler));
    return id;
}

void ViewButton::RemoveClickListener(ListenerId listener)
{
    std::erase_if(_onClick, [listener](const auto& entry) { return entry.first == listener; });
}

void ViewButton::OnPointerDown(const PointerEvent&)
{
    if (_isInteractable)
        OnPressed();
    else
        OnDenied();
}

void ViewButton::OnPointerUp(const PointerEvent&)
{
    if (_isInteractable)
        OnClick();
}

void ViewButton::OnPointerClick(const PointerEvent& event)
{
    // FakeClick has raised this flag, so one click event is dropped whichever pointer button it
    // came from, and the next one counts again.
    if (_ignorePointerClick)
    {
        _ignorePointerClick = false;
        return;
    }
    if (event.Button == PointerButton::Primary && _isInteractable)
        CallHandlers();
}

void ViewButton::OnPointerExit(const PointerEvent&)
{
    if (_isPressed)
        OnPointerExitClick();
}

void ViewButton::FakeClick()
{
    _ignorePointerClick = true;
    if (!_isInteractable)
        return;
    OnPressed();
    // Asked a second time because OnPressed is virtual and an override may have switched the
    // button off.
    if (_isInteractable)
        CallHandlers();
}

void ViewButton::CallHandlers()
{
    // A copy: a handler may add or remove handlers, or destroy the button.
    const auto handlers = _onClick;
    for (const auto& [id, handler] : handlers)
        handler();
}

void BeveledViewButton::OnCreated()
{
    SetPressed(false);
}

void BeveledViewButton::SetPressed(bool pressed)
{
    // The rest position is taken once the face is known: a button built outside a template is created before its
    // parts are handed to it.
    if (!_restKnown && AnimatedTransform)
    {
        _anchoredPos = AnimatedTransform->AnchoredPosition();
        _restKnown = true;
    }
    if (UiImage* image = Image.Get())
    {
        const std::shared_ptr<Sprite>& sprite = pressed ? ButtonPressedSprite : ButtonSprite;
        if (sprite)
            image->SetSprite(sprite);
    }
    // Measured from the stored rest position, not the present one, so the repeated presses of a
    // hold do not sink the face further: at rest y 40 and offset 12 it is set to 28 each time.
    if (RectTransform* moved = AnimatedTransform.Get())
        moved->SetAnchoredPosition(pressed ? _anchoredPos - Vector2{0.0f, PressOffset} : _anchoredPos);
}

// The look first, so that a sound that cannot be had never keeps the button from answering.
void BeveledViewButton::OnPressed()
{
    _isPressed = true;
    SetPressed(true);
    auto& engine = Engine();
    ButtonSounds::PlayDown(engine);
}

void BeveledViewButton::OnClick()
{
    _isPressed = false;
    SetPressed(false);
    auto& engine = Engine();
    ButtonSounds::PlayUp(engine);
}

void BeveledViewButton::OnPointerExitClick()
{
    _isPressed = false;
    SetPressed(false);
}

// A short sideways wobble about the button's middle, which ends where it began; a second tap starts it afresh.
void BeveledViewButton::OnDenied()
{
    auto& engine = Engine();
    // In the middle of a wobble the object is turned away from rest, so its rotation must not be
    // stored as the rest; the one kept from the earlier tap is put back before the new punch
    // starts.
    if (_denied.IsActive())
    {
        _denied.Kill();
        Object().SetLocalRotation(_restRotation);
    }
    else
        _restRotation = Object().LocalRotation();
    _denied = engine.Tweens().PunchRotation(Object(), Vector3{0, 0, 5}, 0.3f, 8, 0.6f);
    ButtonSounds::PlayDenied(engine);
}

void FlatButton::OnCreated()
{
    if (UiImage* background = BackgroundImage.Get())
        background->SetAlpha(0.0f);
}

void FlatButton::FadeTo(float alpha)
{
    // Ends the running fade first, or a quick release would leave two tweens pulling the same
    // alpha towards different values.
    _sequence.Kill();
    if (UiImage* background = BackgroundImage.Get())
    {
        auto& engine = Engine();
        _sequence = engine.Tweens().Fade(*background, alpha, 0.1f);
    }
}

void FlatButton::OnPressed()
{
    _isPressed = true;
    FadeTo(0.5f);
}

void FlatButton::OnClick()
{
    _isPressed = false;
    FadeTo(0.0f);
}

void ClickHelperView::OnPointerDown(const PointerEvent&)
{
    _isPointerDown = true;
    _timer = 0.0f;
    _interval = 0.5f;
}

void ClickHelperView::OnPointerUp(const PointerEvent&)
{
    // OnClick is only the release look, so letting go adds no handler call here.
    if (ViewButton* button = Button.Get())
        button->OnClick();
    _isPointerDown = false;
}

void ClickHelperView::OnUpdate()
{
    if (!_isPointerDown)
        return;
    auto& engine = Engine();
    _timer += engine.Time().DeltaTime();
    if (_timer > _interval)
    {
        _timer = 0.0f;
        if (ViewButton* button = Button.Get())
            button->FakeClick();
    }
    // Moves the interval towards 0.05 by half of the timer's value, on each frame of the hold:
    // with interval 0.5 and timer 0.2 the share is 0.1, giving 0.455. On the frame of a click the
    // timer is zero and the interval stays.
    _interval += (0.05f - _interval) * std::clamp(_timer * 0.5f, 0.0f, 1.0f);
}

} // namespace brindle
