#pragma once

#include "model/paths/IPath.h"

#include <optional>
#include <vector>

namespace brindle
{

// A polyline: straight legs between points, each leg facing along itself and the last point facing the end tangent
// when one is given. The three kinds differ only in their points.
template <class Point>
class StraightPath : public IPath
{
public:
    EvalPoint Evaluate01(float t) const override { return EvaluateDistance(t * _length); }
    // Below 0 the start pose; at or beyond the length the end pose. A point exactly where a leg starts is on that leg.
    EvalPoint EvaluateDistance(float distance) const override;
    float Length() const override { return _length; }

    const std::vector<Point>& Points() const { return _points; }

protected:
    // Throws unless there are two points, or one and an end tangent.
    StraightPath(std::vector<Point> points, std::optional<Point> endTangent);

    std::vector<Point> _points;
    // Per point: the leg that ends there, and the length from the first point.
    std::vector<float> _distances;
    std::vector<float> _cumulativeDistances;
    // Per point: the unit direction of the leg that starts there; the last is the end tangent.
    std::vector<Vector3> _tangents;
    float _length = 0.0f;
};

// A walk from tile to tile, as the path finder returns it.
class LinearIntPath final : public StraightPath<Vector2Int>
{
public:
    explicit LinearIntPath(std::vector<Vector2Int> points, std::optional<Vector2Int> endTangent = std::nullopt)
        : StraightPath(std::move(points), endTangent)
    {}
};

// A polyline on the floor.
class LinearPath2D final : public StraightPath<Vector2>
{
public:
    explicit LinearPath2D(std::vector<Vector2> points, std::optional<Vector2> endTangent = std::nullopt)
        : StraightPath(std::move(points), endTangent)
    {}

    // The fraction of the length at which the path comes closest to the point; a leg's start wins a tie.
    float FindClosestEval(Vector2 point) const;
};

// A polyline in space: rails, fillers between chained paths.
class LinearPath final : public StraightPath<Vector3>
{
public:
    explicit LinearPath(std::vector<Vector3> points, std::optional<Vector3> endTangent = std::nullopt)
        : StraightPath(std::move(points), endTangent)
    {}
};

} // namespace brindle
