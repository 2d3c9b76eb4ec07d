#pragma once

#include "engine/math/Vectors.h"

#include <algorithm>

namespace brindle
{

// An axis-aligned rectangle from its lower-left corner, y up.
struct Rect
{
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {X, Y}; }
    Vector2 Max() const { return {X + Width, Y + Height}; }
    Vector2 Size() const { return {Width, Height}; }
    Vector2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }

    // Edges count as inside, so that neighbouring rectangles share their border.
    bool Contains(Vector2 p) const { return p.x >= X && p.x <= X + Width && p.y >= Y && p.y <= Y + Height; }

    bool Overlaps(const Rect& other) const
    {
        return X < other.X + other.Width && other.X < X + Width && Y < other.Y + other.Height && other.Y < Y + Height;
    }

    // The common part, with zero size when there is none.
    Rect Intersect(const Rect& other) const
    {
        const Vector2 lo = glm::max(Min(), other.Min());
        const Vector2 hi = glm::max(lo, glm::min(Max(), other.Max()));
        return FromCorners(lo, hi);
    }

    bool operator==(const Rect&) const = default;
};

} // namespace brindle
