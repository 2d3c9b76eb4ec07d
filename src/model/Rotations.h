#pragma once

#include "engine/math/Vectors.h"

#include <glm/gtc/quaternion.hpp>

namespace brindle
{

// The normalised linear blend of two rotations, the short way round.
inline Quaternion Nlerp(Quaternion from, Quaternion to, float t)
{
    if (glm::dot(from, to) < 0.0f)
        to = -to;
    return glm::normalize(Quaternion(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                                     from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t));
}

// The rotation that looks along forward with up as its up: local +z goes to forward, local +y to up.
inline Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 z = glm::normalize(forward);
    const Vector3 x = glm::normalize(glm::cross(up, z));
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

} // namespace brindle
