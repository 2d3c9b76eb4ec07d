/*
 * Names the glm types used for the engine's maths and adds a box type.
 */
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace brindle
{

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// glm takes w first, so this is the identity.
inline constexpr Quaternion NoRotation{1.0f, 0.0f, 0.0f, 0.0f};

// An axis-aligned box.
struct Bounds
{
    Vector3 Center{};
    // Half the size: 2 here gives a Size of 4.
    Vector3 Extents{};

    Vector3 Min() const { return Center - Extents; }
    Vector3 Max() const { return Center + Extents; }
    Vector3 Size() const { return Extents * 2.0f; }
};

} // namespace brindle
