/*
 * Draws a dimming panel with a rounded hole cut out of it, and lets the pointer through that hole.
 * The hole's centre is kept as a screen point and its size in the panel's units, so both drawing
 * and hit testing first bring the centre into the panel's own space and then build the same
 * rectangle round it. A hole without width or height counts as no hole in both.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/ImageMesh.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace brindle
{

void Spotlight::OnCreated()
{
    Graphic::OnCreated();
    SetTint(Color::Hex(0x000000, 0.6f));
}

void Spotlight::SetHole(Vector2 screenCenter, Vector2 size, float cornerRadius)
{
    _center = screenCenter;
    // Negative sizes become 0, which means no hole.
    _size = glm::max(size, Vector2(0.0f));
    _radius = std::max(cornerRadius, 0.0f);
    SetDirty();
}

bool Spotlight::InHole(Vector2 screenPoint) const
{
    // With no hole the panel takes the pointer everywhere.
    if (_size.x <= 0 || _size.y <= 0)
        return false;
    const RectTransform& rect = Rect();
    const Vector2 center = rect.WorldToLocal(_center);
    return InsideRoundedRect(rect.WorldToLocal(screenPoint),
                             {center.x - _size.x * 0.5f, center.y - _size.y * 0.5f, _size.x, _size.y}, _radius);
}

bool Spotlight::HitTest(Vector2 screenPoint) const
{
    return !InHole(screenPoint);
}

void Spotlight::BuildParts(std::vector<UiPart>& parts, const brindle::Rect& area, float pixelsPerUnit)
{
    UiPart part;
    UiMesh panel;
    panel.AddQuad(area, WhiteUv, BuildTint());
    if (_size.x <= 0 || _size.y <= 0)
    {
        part.Mesh = std::move(panel);
        parts.push_back(std::move(part));
        return;
    }
    // The lower limit keeps a scale of 0 from dividing by zero.
    const float pixel = 1.0f / std::max(pixelsPerUnit, 1e-3f);
    const Vector2 center = Rect().WorldToLocal(_center);
    const brindle::Rect hole{center.x - _size.x * 0.5f, center.y - _size.y * 0.5f, _size.x, _size.y};
    // Counter-clockwise, so that the inside of each edge lies to its left.
    std::vector<Vector2> outline = RoundedOutline(hole, _radius, pixel);
    std::reverse(outline.begin(), outline.end());

    // The panel less a convex hole: for each edge, what lies outside it and inside all the edges before it.
    const std::size_t count = outline.size();
    // For a square hole the first piece is all below the bottom edge, the next what lies right of
    // the hole and above that edge, and so on. The pieces never overlap, so a see-through tint is
    // not laid on twice.
    for (std::size_t i = 0; i < count; ++i)
    {
        UiMesh piece = panel;
        for (std::size_t j = 0; j <= i && !piece.Empty(); ++j)
        {
            const Vector2 from = outline[j];
            const Vector2 along = outline[(j + 1) % count] - from;
            const Vector2 inward(-along.y, along.x);
            piece.ClipToHalfPlane(from, j == i ? -inward : inward);
        }
        part.Mesh.Append(piece);
    }
    // A soft edge one pixel wide just inside the hole.
    const Color clear = BuildTint().WithAlpha(0.0f);
    const Vector2 middle = hole.Center();
    for (std::size_t i = 0; i < count; ++i)
    {
        const Vector2 a = outline[i];
        const Vector2 b = outline[(i + 1) % count];
        const auto inset = [&](Vector2 p) {
            const Vector2 toward = middle - p;
            const float length = glm::length(toward);
            // Nearer than a pixel the point stops at the middle, so a tiny hole's edge does not
            // cross over itself, and a length of 0 is never divided by.
            return length > pixel ? p + toward / length * pixel : middle;
        };
        part.Mesh.AddQuad({a, {WhiteUv.X, WhiteUv.Y}, BuildTint()}, {b, {WhiteUv.X, WhiteUv.Y}, BuildTint()},
                          {inset(b), {WhiteUv.X, WhiteUv.Y}, clear}, {inset(a), {WhiteUv.X, WhiteUv.Y}, clear});
    }
    parts.push_back(std::move(part));
}

} // namespace brindle
