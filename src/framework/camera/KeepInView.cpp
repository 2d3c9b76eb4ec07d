/*
 * Works out in screen pixels how far a panel must move to stay between the side margins. OnUpdate
 * projects the canvas's position, lets Centre clamp the panel's middle there, and divides the
 * difference by the canvas scale. The result replaces the panel's anchored x, so an x set
 * elsewhere is lost.
 */
#include "framework/camera/KeepInView.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/kit/Theme.h"

namespace brindle
{

float KeepInView::Centre(float x, float half, float min, float max)
{
    // Tested first, so min wins when a span crosses both ends.
    if (min > x - half)
        return min + half;
    if (x + half > max)
        return max - half;
    return x;
}

void KeepOnScreenView::OnUpdate()
{
    brindle::Canvas* canvas = Canvas.Get();
    RectTransform* panel = Panel.Get();
    if (!canvas || !panel)
        return;
    const Camera* camera = canvas->ViewCamera();
    const float scale = canvas->ScaleFactor();
    if (!camera || scale <= 0.0f)
        return;
    // Pixels from the screen's left; the panel's own offset is left out, so that the slide does not feed on itself.
    const Rect screen = camera->PixelRect();
    const float at = camera->WorldToScreenPoint(canvas->Object().Position()).x - screen.X;
    const float half = panel->Size().x * 0.5f * scale;
    const float margin = kit::Size::Step * 2 * scale;
    const float centre = KeepInView::Centre(at, half, margin, screen.Width - margin);
    const Vector2 anchored = panel->AnchoredPosition();
    // With at 50, half 100, margin 20 and scale 2, centre is 120 and the slide 35 units.
    const float slide = (centre - at) / scale;
    if (anchored.x != slide)
        panel->SetAnchoredPosition({slide, anchored.y});
}

} // namespace brindle
