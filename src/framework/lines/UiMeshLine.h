#pragma once

#include "engine/math/Vectors.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <vector>

namespace brindle
{

class IPath;
class Texture;

// A textured band of fixed width along one cubic Bezier curve on the interface. Its control points are in the
// object's own units; the curve starts at P0 and ends at P3. The texture runs once across the band per quad.
class UiMeshLine final : public Graphic
{
public:
    Vector2 P0{}, P1{}, P2{}, P3{};
    // Quads along the curve; none draws nothing.
    int PointCount = 100;
    // The whole width of the band.
    float Width = 100;
    std::shared_ptr<brindle::Texture> LineTexture;

    // A new curve through the current control points on every call.
    std::shared_ptr<const IPath> Path() const;

protected:
    void BuildParts(std::vector<UiPart>& parts, const brindle::Rect& area, float pixelsPerUnit) override;
};

// A textured band through three or more points: cubic Bezier pieces whose handles follow the points, each handle
// Rounding times the distance to the point before. The texture runs on along the whole curve, UvScale times.
class UiSpline final : public Graphic
{
public:
    float Rounding = 0.3f;
    float Width = 20;
    int PointCount = 100;
    std::shared_ptr<brindle::Texture> LineTexture;
    float UvScale = 1;
    std::vector<Vector2> Points{{0, 0}, {200, 200}, {0, 400}};

    // The curve, made from the points the first time it is wanted and kept: later changes of Points or Rounding do
    // not move it. Null with fewer than three points.
    std::shared_ptr<const IPath> Path();

protected:
    void BuildParts(std::vector<UiPart>& parts, const brindle::Rect& area, float pixelsPerUnit) override;

private:
    std::shared_ptr<const IPath> _path;
};

namespace UiLines
{
// The 3m - 2 Bezier control points of a spline through m points (none for fewer than three).
std::vector<Vector2> SplineControlPoints(const std::vector<Vector2>& points, float rounding);
// A graphic's colour as its vertices carry it: each channel clamped and rounded to one of 256 steps, halves to even.
Color VertexColor(const Color& colour);
} // namespace UiLines

} // namespace brindle
