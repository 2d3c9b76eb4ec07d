#pragma once

#include "engine/math/Vectors.h"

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
