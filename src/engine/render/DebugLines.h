#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"

#include <vector>

namespace brindle
{

// Coloured line segments drawn over the world for one frame, by every camera that shows debug lines.
class DebugLines
{
public:
    struct Segment
    {
        Vector3 From;
        Vector3 To;
        Color Tint;
        // On screen, in pixels.
        float Width;
    };

    void Line(Vector3 from, Vector3 to, Color color, float width = 2.0f);
    // Joins the points in order.
    void Path(const std::vector<Vector3>& points, Color color, float width = 2.0f);
    // The twelve edges of a box.
    void Box(Vector3 center, Vector3 size, Color color, float width = 2.0f);
    // Three circles about the axes.
    void Sphere(Vector3 center, float radius, Color color, float width = 2.0f);

    const std::vector<Segment>& Segments() const { return _segments; }
    void Clear() { _segments.clear(); }

private:
    std::vector<Segment> _segments;
};

} // namespace brindle
