#pragma once

#include "engine/math/Vectors.h"

#include <algorithm>

namespace brindle
{

// An axis-aligned rectangle from its lower left corner, y up.
struct Rect
{
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    Vector2 Min() const { return {X, Y}; }
    Vector2 Max() const { return {X + Width, Y + Height}; }
    Vector2 Size() const { return {Width, Height}; }
    Vector2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= X && p.y >= Y && p.x < X + Width && p.y < Y + Height; }

    // The overlap, empty (zero size) when there is none.
    Rect Intersect(const Rect& other) const
    {
        const float x0 = std::max(X, other.X), y0 = std::max(Y, other.Y);
        const float x1 = std::min(X + Width, other.X + other.Width), y1 = std::min(Y + Height, other.Y + other.Height);
        return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
    }

    constexpr bool operator==(const Rect&) const = default;
};

} // namespace brindle
