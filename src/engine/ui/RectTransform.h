#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace brindle
{

class Canvas;
class SceneObject;
struct UiParts;

// Makes a scene object an interface object: a rectangle placed by anchors on its parent's rectangle.
// Anchors and pivot are fractions of the parent's rectangle and of its own; offsets and sizes are in the canvas's
// reference units. Under a screen canvas the object's world position is in screen pixels, origin bottom left; under a
// world canvas it is in the world, and the screen questions below are answered through that canvas's camera.
class RectTransform final : public Behaviour
{
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    // From the point between the anchors (weighted by the pivot) to the pivot. Moving the object itself (a position
    // tween, SetPosition) moves its anchored position with it.
    Vector2 AnchoredPosition() const
    {
        Sync();
        return _anchoredPosition;
    }
    // Size beyond the distance between the anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }

    RectTransform();
    ~RectTransform() override;

    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 sizeDelta);
    // Sets the size delta so that the rectangle has this size on its current parent.
    void SetSize(Vector2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    // Corner offsets from the anchors: lower left and upper right.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);

    // Anchors at the parent's corners, no offsets: the rectangle covers its parent exactly.
    void FillParent();

    Vector2 Size() const;
    // Its rectangle in its own local units, around the pivot.
    Rect LocalRect() const;
    // The rectangle's corners on the screen, in pixels: lower left, upper left, upper right, lower right.
    std::array<Vector2, 4> WorldCorners() const;
    // The axis-aligned box around the corners on the screen.
    Rect WorldRect() const;
    // Whether a screen point falls inside the rectangle, edges included.
    bool Contains(Vector2 screenPoint) const;
    // From a screen point into the rectangle's local units around its pivot. Under a world canvas it is where the
    // camera's ray meets the rectangle's plane, NaN when it misses.
    Vector2 WorldToLocal(Vector2 screenPoint) const;
    // Screen pixels per local unit, from the object's world scale (and a world canvas's camera).
    float PixelsPerUnit() const;
    // The world canvas at the root of its tree, if it is under one.
    const Canvas* WorldCanvas() const;

    // The interface object above, if any.
    RectTransform* ParentRect() const;
    // Places the object from its anchors again, and its children below it. The layout pass does this every frame.
    void Apply();
    // Places this object alone.
    void Place();

    // The other interface parts on its object, kept between frames.
    const UiParts& Parts() const;

protected:
    void OnCreated() override { Apply(); }

private:
    void ApplySelf();
    void ApplyChildren();
    // Takes in a move of the object made from outside since it was last placed.
    void Sync() const;
    Vector2 AnchorPoint(const RectTransform& parent) const;

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    mutable Vector2 _anchoredPosition{0.0f};
    // Where it last put its object, in its parent's units; NaN before it first did.
    mutable Vector2 _placed{std::numeric_limits<float>::quiet_NaN()};
    Vector2 _sizeDelta{100.0f};
    mutable SceneObject* _parentObject = nullptr;
    mutable std::unique_ptr<UiParts> _parts;
    // The object's behaviours when the parts were found; any change finds them again.
    mutable std::vector<Weak<Behaviour>> _seen;
    mutable Weak<RectTransform> _parentRect;
    // Its size as last worked out, and the changes of rectangles and of the tree it was worked out after.
    mutable Vector2 _size{0.0f};
    mutable std::uint64_t _sizeAt = 0;
    mutable std::uint64_t _sizeHierarchyAt = 0;
};

} // namespace brindle
