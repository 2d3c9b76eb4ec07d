/*
 * Turns path tangents into rotations, building an orthonormal set of axes from the tangent and
 * world +Z.
 */
#include "model/paths/PathPose.h"

#include <cmath>

namespace brindle::PathPose
{

namespace
{

// Shorter vectors become exactly zero, which Rotation relies on when it compares with Vector3{}.
constexpr float UnitThreshold = 1e-5f;

} // namespace

Vector2 Unit(Vector2 v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > UnitThreshold ? v / length : Vector2{};
}

Vector3 Unit(Vector3 v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > UnitThreshold ? v / length : Vector3{};
}

Vector3 Forward(Vector3 tangent)
{
    const Vector3 z{0.0f, 0.0f, 1.0f};
    return z * glm::dot(tangent, tangent) - tangent * glm::dot(tangent, z);
}

Quaternion Rotation(Vector3 tangent)
{
    const Vector3 up = Unit(tangent);
    if (up == Vector3{})
        return NoRotation;
    // Zero when the tangent runs along world Z, where no forward can be derived; a quarter turn
    // about X, by the tangent's sign, is used instead.
    const Vector3 forward = Unit(Forward(up));
    if (forward == Vector3{})
        return up.z > 0.0f ? Quaternion{std::sqrt(0.5f), std::sqrt(0.5f), 0.0f, 0.0f}
                           : Quaternion{std::sqrt(0.5f), -std::sqrt(0.5f), 0.0f, 0.0f};
    // The columns are where the local axes go; with +X = +Y × +Z the turn is proper.
    const glm::mat3 axes{glm::cross(up, forward), up, forward};
    // Normalizing removes the rounding error left by the conversion.
    return glm::normalize(glm::quat_cast(axes));
}

} // namespace brindle::PathPose
