/*
 * Turns a stored on/off state into a knob position and a track colour, applied at once or through
 * a short tween.
 */
#include "framework/kit/ColoredToggle.h"

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace brindle
{

void ColoredToggle::SetState(bool isActive, bool isAnimated)
{
    _isActive = isActive;
    UpdateVisual(isAnimated);
}

void ColoredToggle::UpdateVisual(bool isAnimated)
{
    const Vector2 knob{_isActive ? Parent->Size().x : 0.0f, 0.0f};
    const Color colour = _isActive ? Colors[0] : Colors[1];
    // A slide still running is stopped first, on the immediate path too; otherwise it could go on
    // moving the knob after the new position was set.
    _tween.Kill();
    if (!isAnimated)
    {
        Child->SetAnchoredPosition(knob);
        BackgroundImage->SetTint(colour);
        return;
    }
    Tweens& tweens = Engine().Tweens();
    _tween = tweens.Sequence();
    _tween.Append(MoveAnchored(tweens, *Child, knob, SlideSeconds))
        .Join(Tint(tweens, *BackgroundImage, colour, SlideSeconds));
}

} // namespace brindle
