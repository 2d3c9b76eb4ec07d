/*
 * Breaks paths, boxes and spheres into single segments that pile up in one list until Clear
 * empties it.
 */
#include "engine/render/DebugLines.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace brindle
{

void DebugLines::Line(Vector3 from, Vector3 to, Color color, float width)
{
    _segments.push_back({from, to, color, width});
}

void DebugLines::Path(const std::vector<Vector3>& points, Color color, float width)
{
    // Starting at 1 means that an empty list or a single point draws nothing.
    for (std::size_t i = 1; i < points.size(); ++i)
        Line(points[i - 1], points[i], color, width);
}

void DebugLines::Box(Vector3 center, Vector3 size, Color color, float width)
{
    const Vector3 h = size * 0.5f;
    // Bits 0, 1 and 2 of i choose the positive side in x, y and z, so corner 5 is (+x, -y, +z).
    auto corner = [&](int i) { return center + Vector3{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z}; };
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit))
                Line(corner(i), corner(i | bit), color, width);
}

void DebugLines::Sphere(Vector3 center, float radius, Color color, float width)
{
    constexpr int steps = 24;
    for (int axis = 0; axis < 3; ++axis)
        for (int i = 0; i < steps; ++i)
        {
            auto point = [&](int k) {
                const float a = glm::two_pi<float>() * float(k) / float(steps);
                Vector3 p{0.0f};
                // The circle about x lies in y and z, the one about y in z and x.
                p[(axis + 1) % 3] = std::cos(a) * radius;
                p[(axis + 2) % 3] = std::sin(a) * radius;
                return center + p;
            };
            Line(point(i), point(i + 1), color, width);
        }
}

} // namespace brindle
