/*
 * Works out a rectangle's size and place from its parent's rectangle and its own anchors, pivot
 * and size delta, and writes the place to the object's local position. That position can also be
 * changed on the object directly, so Sync first reads such a move back into the anchored position.
 * Changes of size, anchors or pivot end in Apply, which makes kept sizes stale and places the
 * rectangles below again. The functions at the end turn points between the screen and the
 * rectangle, by way of the canvas when it stands in the world.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiParts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace brindle
{
namespace
{

// Rises with every change of any rectangle's size, anchors or pivot, and with every rectangle made or gone.
std::uint64_t RectChanges = 1;

// Without a parent rectangle the anchors have nothing to stretch over, and the size delta alone is
// the size.
Vector2 ParentSize(const RectTransform& rect)
{
    const RectTransform* parent = rect.ParentRect();
    return parent ? parent->Size() : Vector2(0.0f);
}

} // namespace

RectTransform::RectTransform()
{
    ++RectChanges;
}

RectTransform::~RectTransform()
{
    ++RectChanges;
}

RectTransform* RectTransform::ParentRect() const
{
    // Asked for at every size and place: kept while the object has the same parent and that rectangle lives.
    SceneObject* parent = Object().Parent();
    // An empty _parentRect is looked up again on each call, so a rectangle added to the parent
    // later is found.
    if (parent != _parentObject || !_parentRect)
    {
        _parentObject = parent;
        _parentRect = parent ? parent->Get<RectTransform>() : nullptr;
    }
    return _parentRect.Get();
}

Vector2 RectTransform::Size() const
{
    // Asked for all the time by the layout and the pointer, and a walk up to the screen: kept until any rectangle
    // changes or any object changes its parent.
    const std::uint64_t hierarchy = SceneObject::HierarchyChanges();
    if (_sizeAt != RectChanges || _sizeHierarchyAt != hierarchy)
    {
        // In a parent 400 wide, anchors at 0.25 and 0.75 with a size delta of -20 give 200 - 20 =
        // 180.
        _size = ParentSize(*this) * (_anchorMax - _anchorMin) + _sizeDelta;
        _sizeAt = RectChanges;
        _sizeHierarchyAt = hierarchy;
    }
    return _size;
}

Rect RectTransform::LocalRect() const
{
    const Vector2 size = Size();
    // The pivot is the origin of local space: 100 wide with a pivot of 0.5 runs from -50 to 50.
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// The point between the anchors, at the pivot's share of the way, in the parent's local space. The
// anchored position is measured from it.
Vector2 RectTransform::AnchorPoint(const RectTransform& parent) const
{
    const Rect area = parent.LocalRect();
    return area.Min() + area.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Sync() const
{
    const Vector2 local(Object().LocalPosition());
    // NaN equals nothing, not even itself, so it needs its own test; while _placed holds it, no
    // move is read back.
    if (local == _placed || std::isnan(_placed.x))
        return;
    const RectTransform* parent = ParentRect();
    if (!parent)
        return;
    _anchoredPosition = local - AnchorPoint(*parent);
    _placed = local;
}

Vector2 RectTransform::OffsetMin() const
{
    Sync();
    return _anchoredPosition - _sizeDelta * _pivot;
}

Vector2 RectTransform::OffsetMax() const
{
    Sync();
    return _anchoredPosition + _sizeDelta * (Vector2(1.0f) - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset)
{
    Sync();
    // Moves the lower left corner and leaves the upper right where it is. With a pivot of 0.5 and
    // a change of 10 the size loses 10 and the position gains 5, so the far edge moves by 5 - 5 =
    // 0.
    const Vector2 change = offset - OffsetMin();
    _sizeDelta -= change;
    _anchoredPosition += change * (Vector2(1.0f) - _pivot);
    Apply();
}

void RectTransform::SetOffsetMax(Vector2 offset)
{
    Sync();
    const Vector2 change = offset - OffsetMax();
    _sizeDelta += change;
    // The position moves by the pivot's share of the growth, which keeps the lower left corner
    // still.
    _anchoredPosition += change * _pivot;
    Apply();
}

void RectTransform::SetAnchorMin(Vector2 anchor)
{
    SetAnchors(anchor, _anchorMax);
}

void RectTransform::SetAnchorMax(Vector2 anchor)
{
    SetAnchors(_anchorMin, anchor);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    if (min == _anchorMin && max == _anchorMax)
        return;
    // Has to come before the anchors change, as a move made on the object is measured from the old
    // anchor point.
    Sync();
    _anchorMin = min;
    _anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(Vector2 pivot)
{
    if (pivot == _pivot)
        return;
    Sync();
    _pivot = pivot;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    // Before the comparison, so that an object moved directly is put back even when the position
    // asked for is the one set last.
    Sync();
    if (position == _anchoredPosition)
        return;
    _anchoredPosition = position;
    // Children are placed relative to this object and no size changes, so nothing below needs work
    // and measured sizes stay good.
    ApplySelf();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta)
{
    if (sizeDelta == _sizeDelta)
        return;
    Sync();
    _sizeDelta = sizeDelta;
    Apply();
}

void RectTransform::SetSize(Vector2 size)
{
    // Size solved for the delta: to be 300 wide, stretched over a parent of 400, takes -100.
    SetSizeDelta(size - ParentSize(*this) * (_anchorMax - _anchorMin));
}

void RectTransform::FillParent()
{
    // Marks a direct move as seen. Otherwise the Sync inside ApplySelf would find it later and
    // overwrite the zero position set here.
    Sync();
    _anchorMin = Vector2(0.0f);
    _anchorMax = Vector2(1.0f);
    _anchoredPosition = Vector2(0.0f);
    _sizeDelta = Vector2(0.0f);
    Apply();
}

void RectTransform::Place()
{
    ApplySelf();
}

void RectTransform::ApplySelf()
{
    const RectTransform* parent = ParentRect();
    if (!parent)
        return;
    Sync();
    const Vector2 place = AnchorPoint(*parent) + _anchoredPosition;
    // Remembered so that the next Sync does not take this placement for a move from outside.
    _placed = place;
    SceneObject& object = Object();
    const Vector3 local = object.LocalPosition();
    // Depth is kept, and a position that is already right is not written again.
    if (local.x != place.x || local.y != place.y)
        object.SetLocalPosition({place.x, place.y, local.z});
}

void RectTransform::ApplyChildren()
{
    SceneObject& object = Object();
    for (int i = 0; i < object.ChildCount(); ++i)
        if (auto* child = object.Child(i).Get<RectTransform>())
            child->Apply();
}

void RectTransform::Apply()
{
    // Every change of size, anchors or pivot comes here.
    ++RectChanges;
    ForgetLayoutSizes();
    // Itself before its children, whose anchor points come from this rectangle.
    ApplySelf();
    ApplyChildren();
}

std::array<Vector2, 4> RectTransform::WorldCorners() const
{
    const Rect area = LocalRect();
    const SceneObject& object = Object();
    const Canvas* world = WorldCanvas();
    const auto corner = [&](float x, float y) {
        const Vector3 at = object.TransformPoint({x, y, 0.0f});
        return Vector2(world ? world->ToScreen(at) : at);
    };
    // Lower left, upper left, upper right, lower right, as seen before any rotation.
    return {corner(area.X, area.Y), corner(area.X, area.Y + area.Height),
            corner(area.X + area.Width, area.Y + area.Height), corner(area.X + area.Width, area.Y)};
}

Rect RectTransform::WorldRect() const
{
    // The upright box round the four corners, so for a turned rectangle it is larger than the
    // rectangle.
    const auto corners = WorldCorners();
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    for (const Vector2& c : corners)
    {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return Rect::FromMinMax(lo, hi);
}

// Only a canvas on the topmost rectangle of the chain counts; one further down is not looked at.
const Canvas* RectTransform::WorldCanvas() const
{
    const RectTransform* top = this;
    while (const RectTransform* above = top->ParentRect())
        top = above;
    const Canvas* canvas = top->Object().Get<Canvas>();
    return canvas && canvas->InWorld() ? canvas : nullptr;
}

Vector2 RectTransform::WorldToLocal(Vector2 screenPoint) const
{
    if (const Canvas* world = WorldCanvas())
    {
        Vector2 local;
        if (world->ScreenToPlane(Object(), screenPoint, local))
            return local;
        // No point on the plane answers to this screen point, and NaN tells callers so.
        return Vector2(std::numeric_limits<float>::quiet_NaN());
    }
    const Matrix4& toLocal = Object().WorldToLocal();
    // The point is taken on the rectangle's own plane, so a rectangle tilted in depth still answers sensibly.
    const Vector4 origin = toLocal * Vector4(screenPoint, 0.0f, 1.0f);
    const Vector4 along = toLocal * Vector4(0.0f, 0.0f, 1.0f, 0.0f);
    // Follows the screen's depth direction to where local z is 0. When that direction runs along
    // the plane there is no such crossing, and x and y are taken as they are.
    if (std::abs(along.z) > 1e-6f)
    {
        const float t = -origin.z / along.z;
        return {origin.x + along.x * t, origin.y + along.y * t};
    }
    return {origin.x, origin.y};
}

bool RectTransform::Contains(Vector2 screenPoint) const
{
    return LocalRect().Contains(WorldToLocal(screenPoint));
}

float RectTransform::PixelsPerUnit() const
{
    const Vector3 scale = Object().LossyScale();
    const float own = std::max(std::abs(scale.x), std::abs(scale.y));
    if (const Canvas* world = WorldCanvas())
    {
        // The canvas knows its pixels per reference unit; below it, only what the tree scales on top of that.
        const Vector3 root = world->Object().LossyScale();
        const float base = std::max(std::abs(root.x), std::abs(root.y));
        // With a scale factor of 2, a canvas scaled 0.01 and this object 0.02 overall, the result
        // is 2 * 0.02 / 0.01 = 4. A canvas scaled to 0 gives its factor alone.
        return base > 0.0f ? world->ScaleFactor() * own / base : world->ScaleFactor();
    }
    return own;
}

} // namespace brindle
