#pragma once

#include "engine/math/Vectors.h"

#include <algorithm>
#include <limits>

namespace brindle::Vector2IntExtensions
{

// The tile under a world position: x and y rounded to the nearest integer, halves to the even one; z is dropped.
// A position beyond the integers, or not a number, lands on the nearest representable tile, or on 0.
Vector2Int ToVector2Int(Vector2 position);
inline Vector2Int ToVector2Int(Vector3 position)
{
    return ToVector2Int(Vector2{position.x, position.y});
}

// The world position of a tile, on the floor.
inline Vector3 ToVector3XY(Vector2Int tile)
{
    return {float(tile.x), float(tile.y), 0.0f};
}

} // namespace brindle::Vector2IntExtensions

namespace brindle::Vector2IntExtensions
{

inline Vector3 ToVector3XZ(Vector2Int tile)
{
    return {float(tile.x), 0.0f, float(tile.y)};
}

inline Vector2 ToVector2(Vector2Int tile)
{
    return {float(tile.x), float(tile.y)};
}

// The integer rectangle of a set of tiles: its lower left tile and the distance to the upper right one, so that a
// single tile has width and height 0.
struct TileRect
{
    Vector2Int Origin{0};
    int Width = 0;
    int Height = 0;

    bool operator==(const TileRect&) const = default;
};

// The bounds of the tiles; the positions must not be empty.
template <class Positions>
TileRect GetRect(const Positions& positions)
{
    int xMin = std::numeric_limits<int>::max(), yMin = xMin;
    int xMax = std::numeric_limits<int>::min(), yMax = xMax;
    for (const Vector2Int& p : positions)
    {
        yMin = std::min(yMin, p.y);
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMax = std::max(yMax, p.y);
    }
    return {{xMin, yMin}, xMax - xMin, yMax - yMin};
}

} // namespace brindle::Vector2IntExtensions

namespace brindle::Vector3Extensions
{

inline Vector3 SetX(Vector3 v, float x)
{
    v.x = x;
    return v;
}
inline Vector3 SetY(Vector3 v, float y)
{
    v.y = y;
    return v;
}
inline Vector3 SetZ(Vector3 v, float z)
{
    v.z = z;
    return v;
}
inline Vector2 ToVector2XY(Vector3 v)
{
    return {v.x, v.y};
}
inline Vector2 ToVector2XZ(Vector3 v)
{
    return {v.x, v.z};
}

} // namespace brindle::Vector3Extensions
