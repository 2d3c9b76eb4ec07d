#pragma once

#include "engine/math/Vectors.h"

namespace brindle::PathPose
{

// The vector scaled to length 1, or zero when it is 1e-5 long or shorter.
Vector2 Unit(Vector2 v);
Vector3 Unit(Vector3 v);

// The forward axis of a pose along the tangent: world +Z made perpendicular to it, not scaled.
Vector3 Forward(Vector3 tangent);

// The rotation of a pose along a tangent: local +Y along the tangent and local +Z along Forward(tangent). On the
// floor this is the turn about +Z that brings +Y onto the tangent. A zero tangent gives no rotation, and one along
// world Z tips +Y onto it about the X axis.
Quaternion Rotation(Vector3 tangent);
inline Quaternion Rotation(Vector2 tangent)
{
    return Rotation(Vector3{tangent.x, tangent.y, 0.0f});
}

} // namespace brindle::PathPose
