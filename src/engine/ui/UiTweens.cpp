/*
 * Builds each tween from a getter and a setter that capture the animated part by reference, then
 * makes that part the tween's owner before handing it back.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace brindle
{

Tween MoveAnchored(Tweens& tweens, RectTransform& rect, Vector2 to, float duration)
{
    Tween tween = tweens.To([&rect] { return rect.AnchoredPosition(); },
                            [&rect](Vector2 at) { rect.SetAnchoredPosition(at); }, to, duration);
    // The lambdas hold a plain reference to the rectangle, so without this tie a tween that
    // outlived it would read and write a destroyed object.
    tween.SetOwner(rect);
    return tween;
}

Tween Resize(Tweens& tweens, RectTransform& rect, Vector2 to, float duration)
{
    Tween tween =
        tweens.To([&rect] { return rect.Size(); }, [&rect](Vector2 size) { rect.SetSize(size); }, to, duration);
    tween.SetOwner(rect);
    return tween;
}

Tween Fill(Tweens& tweens, UiImage& image, float to, float duration)
{
    // The target goes through as given, with no clamping to the 0 to 1 range here.
    Tween tween = tweens.To([&image] { return image.FillAmount(); },
                            [&image](float amount) { image.SetFillAmount(amount); }, to, duration);
    tween.SetOwner(image);
    return tween;
}

Tween Tint(Tweens& tweens, Graphic& graphic, Color to, float duration)
{
    Tween tween = tweens.To([&graphic] { return graphic.Tint(); }, [&graphic](Color tint) { graphic.SetTint(tint); },
                            to, duration);
    tween.SetOwner(graphic);
    return tween;
}

} // namespace brindle
