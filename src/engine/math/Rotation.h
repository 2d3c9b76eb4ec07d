#pragma once

#include "engine/math/Vectors.h"

namespace brindle
{

// Euler angles in degrees, applied z first, then x, then y (about the parent's axes).
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z)
{
    return Euler(Vector3{x, y, z});
}
// The angles that Euler() turns back into the rotation, each in [0, 360).
Vector3 EulerAngles(Quaternion rotation);
// The smallest angle in degrees between two rotations.
float Angle(Quaternion a, Quaternion b);

} // namespace brindle
