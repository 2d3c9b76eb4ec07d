/*
 * Follows polylines by distance. The constructor tabulates leg lengths, running lengths and
 * directions per point, and the evaluation then finds its leg by binary search and interpolates
 * within it. The 2D path also goes the other way, from a point to the nearest fraction of the
 * path. The tables rely on the points staying unchanged after construction.
 */
#include "model/paths/LinearPath.h"

#include "model/paths/PathPose.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace brindle
{

namespace
{

Vector3 ToWorld(Vector2Int p)
{
    return {float(p.x), float(p.y), 0.0f};
}
Vector3 ToWorld(Vector2 p)
{
    return {p.x, p.y, 0.0f};
}
Vector3 ToWorld(Vector3 p)
{
    return p;
}

// Tiles measure the root of their whole squared distance.
float Distance(Vector2Int a, Vector2Int b)
{
    const Vector2Int d = b - a;
    return std::sqrt(float(d.x * d.x + d.y * d.y));
}
// Serves the float points; for tiles the overload above wins, being an exact match that is not a
// template.
template <class Point>
float Distance(Point a, Point b)
{
    const Point d = b - a;
    return std::sqrt(glm::dot(d, d));
}

float SquaredDistance(Vector2 a, Vector2 b)
{
    const Vector2 d = b - a;
    return glm::dot(d, d);
}

} // namespace

template <class Point>
StraightPath<Point>::StraightPath(std::vector<Point> points, std::optional<Point> endTangent)
    : _points(std::move(points))
{
    const std::size_t n = _points.size();
    if (n == 0 || (n == 1 && !endTangent))
        throw std::invalid_argument("Path needs at least 2 points or 1 point and an end tangent");

    // Points (0, 0), (3, 4), (3, 9) give leg lengths 0, 5, 5 and running lengths 0, 5, 10. The
    // first entries stay 0 because no leg ends at the first point.
    _distances.assign(n, 0.0f);
    _cumulativeDistances.assign(n, 0.0f);
    _tangents.assign(n, Vector3{});
    for (std::size_t i = 1; i < n; ++i)
    {
        _distances[i] = Distance(_points[i - 1], _points[i]);
        _cumulativeDistances[i] = _cumulativeDistances[i - 1] + _distances[i];
        _tangents[i - 1] = PathPose::Unit(ToWorld(_points[i]) - ToWorld(_points[i - 1]));
    }
    // The check above guarantees an end tangent for a single point, so n - 2 is reached only with
    // two points or more.
    _tangents[n - 1] = endTangent ? PathPose::Unit(ToWorld(*endTangent))
                                  : PathPose::Unit(ToWorld(_points[n - 1]) - ToWorld(_points[n - 2]));
    _length = _cumulativeDistances[n - 1];
}

template <class Point>
EvalPoint StraightPath<Point>::EvaluateDistance(float distance) const
{
    // The first point whose running length lies beyond the distance; the running lengths never fall.
    const auto beyond = std::upper_bound(_cumulativeDistances.begin(), _cumulativeDistances.end(), distance);
    if (beyond == _cumulativeDistances.begin())
        return {ToWorld(_points.front()), PathPose::Rotation(_tangents.front())};
    if (beyond == _cumulativeDistances.end())
        return {ToWorld(_points.back()), PathPose::Rotation(_tangents.back())};

    const auto k = std::size_t(beyond - _cumulativeDistances.begin());
    // The divisor cannot be zero: running length k lies beyond the distance and k - 1 does not, so
    // legs of no length are never picked. Distance 7 on running lengths 0, 5, 10 gives k = 2 and u
    // = 0.4.
    const float u = (distance - _cumulativeDistances[k - 1]) / _distances[k];
    const Vector3 position = (1.0f - u) * ToWorld(_points[k - 1]) + u * ToWorld(_points[k]);
    return {position, PathPose::Rotation(_tangents[k - 1])};
}

// The member definitions live in this source file, so each point type in use has to be
// instantiated here.
template class StraightPath<Vector2Int>;
template class StraightPath<Vector2>;
template class StraightPath<Vector3>;

float LinearPath2D::FindClosestEval(Vector2 point) const
{
    float best = std::numeric_limits<float>::max();
    std::size_t segment = 0;
    float along = 0.0f;
    for (std::size_t i = 0; i + 1 < _points.size(); ++i)
    {
        const Vector2 a = _points[i];
        const Vector2 b = _points[i + 1];
        // On a leg of no length this is NaN, which fails both comparisons below, so only the leg's
        // start is tried.
        const float f = glm::dot(point - a, b - a) / glm::dot(b - a, b - a);
        if (f >= 0.0f && f <= 1.0f)
        {
            const float d = SquaredDistance(point, a + f * (b - a));
            if (d < best)
            {
                best = d;
                segment = i;
                along = f;
            }
        }
        // Covers points that project outside the leg. A leg's end is tried as the next leg's
        // start, and the last point after the loop.
        const float d = SquaredDistance(point, a);
        if (d < best)
        {
            best = d;
            segment = i;
            along = 0.0f;
        }
    }
    if (SquaredDistance(point, _points.back()) < best)
        return 1.0f;
    // A path of no length is at its start.
    if (_length == 0.0f)
        return 0.0f;
    // A leg's length is stored at its end point, hence segment + 1. On (0, 0), (4, 0), (4, 6) the
    // point (6, 3) is nearest halfway up the second leg: (4 + 0.5·6) / 10 = 0.7.
    return (_cumulativeDistances[segment] + along * _distances[segment + 1]) / _length;
}

} // namespace brindle
