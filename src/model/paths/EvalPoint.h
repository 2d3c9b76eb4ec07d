#pragma once

#include "engine/math/Vectors.h"

namespace brindle
{

// A pose that something reached on a path: where it is and which way it faces.
struct EvalPoint
{
    Vector3 Position{};
    Quaternion Rotation = NoRotation;

    EvalPoint() = default;
    EvalPoint(Vector3 position, Quaternion rotation) : Position(position), Rotation(rotation) {}
    // On the floor, unturned.
    explicit EvalPoint(Vector2 position) : Position(position.x, position.y, 0.0f) {}
};

} // namespace brindle
