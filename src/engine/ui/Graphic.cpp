/*
 * Keeps a graphic's triangles cached between draws and rebuilds them through the derived class's
 * BuildParts when something they depend on has changed.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace brindle
{

void Graphic::OnCreated()
{
    if (!Object().Has<RectTransform>())
        Object().Add<RectTransform>();
}

void Graphic::SetTint(const Color& tint)
{
    if (tint == _tint)
        return;
    // Alpha alone is applied when drawn.
    if (tint.WithAlpha(1.0f) != _tint.WithAlpha(1.0f))
        _dirty = true;
    _tint = tint;
}

bool Graphic::HitTest(Vector2) const
{
    return true;
}

RectTransform& Graphic::Rect() const
{
    return Object().Require<RectTransform>();
}

// BuildParts appends, hence the clear first. The area and scale of the last build are the cache's
// key, and the returned list changes at the next rebuild.
const std::vector<UiPart>& Graphic::Parts(float pixelsPerUnit)
{
    const brindle::Rect area = Rect().LocalRect();
    if (_dirty || !(area == _builtArea) || pixelsPerUnit != _builtScale || IsStale())
    {
        _parts.clear();
        BuildParts(_parts, area, pixelsPerUnit);
        _builtArea = area;
        _builtScale = pixelsPerUnit;
        _dirty = false;
    }
    return _parts;
}

} // namespace brindle
