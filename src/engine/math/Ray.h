#pragma once

#include "engine/math/Vectors.h"

#include <cmath>
#include <optional>

namespace brindle
{

// A half line from Origin along a unit Direction.
struct Ray
{
    Vector3 Origin{0.0f};
    Vector3 Direction{0.0f, 0.0f, 1.0f};

    Vector3 At(float distance) const { return Origin + Direction * distance; }
};

// The points p with dot(Normal, p) + Distance = 0.
struct Plane
{
    Vector3 Normal{0.0f, 0.0f, -1.0f};
    float Distance = 0.0f;

    static Plane Through(Vector3 normal, Vector3 point)
    {
        const Vector3 n = glm::normalize(normal);
        return {n, -glm::dot(n, point)};
    }

    // How far along the ray it meets the plane; none when it runs parallel or the plane lies behind it.
    std::optional<float> Raycast(const Ray& ray) const
    {
        const float along = glm::dot(ray.Direction, Normal);
        if (std::abs(along) < 1e-7f)
            return std::nullopt;
        const float distance = -(glm::dot(ray.Origin, Normal) + Distance) / along;
        if (distance < 0.0f)
            return std::nullopt;
        return distance;
    }
};

} // namespace brindle
