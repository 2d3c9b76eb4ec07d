#pragma once

#include "engine/math/Vectors.h"

namespace brindle
{

// An axis-aligned rectangle; X and Y are its lower left corner (y up).
struct Rect
{
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {X, Y}; }
    Vector2 Max() const { return {X + Width, Y + Height}; }
    Vector2 Size() const { return {Width, Height}; }
    Vector2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    // Edges included.
    bool Contains(Vector2 p) const { return p.x >= X && p.y >= Y && p.x <= X + Width && p.y <= Y + Height; }
    bool Overlaps(const Rect& o) const
    {
        return X < o.X + o.Width && o.X < X + Width && Y < o.Y + o.Height && o.Y < Y + Height;
    }

    bool operator==(const Rect&) const = default;
};

} // namespace brindle
