/*
 * Evaluates quadratic and cubic curves as weighted sums of their control points and lets them be
 * followed by distance. A path measures its length once, in its constructor, by a numerical
 * integral; dividing a distance by that length gives t, and position and facing are both taken at
 * that t. The tangents are plain derivatives, not unit vectors, since PathPose::Rotation scales
 * them itself.
 */
#include "model/paths/Bezier.h"

#include "model/paths/PathPose.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brindle
{

namespace
{

template <class V>
V Quadratic(V p0, V p1, V p2, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

template <class V>
V Cubic(V p0, V p1, V p2, V p3, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

// A distance as a curve parameter; a curve of no length is at its start.
float Parameter(float distance, float length)
{
    // Zero divided by zero would be NaN, which std::clamp lets through into the pose.
    return length == 0.0f ? 0.0f : distance / length;
}

} // namespace

namespace Bezier
{

Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t)
{
    return Quadratic(p0, p1, p2, t);
}

Vector3 GetTangent(Vector3 p0, Vector3 p1, Vector3 p2, float t)
{
    return 2.0f * (1.0f - t) * (p1 - p0) + 2.0f * t * (p2 - p1);
}

Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t)
{
    return Cubic(p0, p1, p2, p3, t);
}

// With p1 on p0 this is zero at t = 0, and with p2 on p3 at t = 1; the pose there then has no
// rotation.
Vector3 GetTangent(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return 3.0f * u * u * (p1 - p0) + 6.0f * u * t * (p2 - p1) + 3.0f * t * t * (p3 - p2);
}

Vector2 GetPoint(Vector2 p0, Vector2 p1, Vector2 p2, float t)
{
    return Quadratic(p0, p1, p2, t);
}

Vector2 GetPoint(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t)
{
    return Cubic(p0, p1, p2, p3, t);
}

} // namespace Bezier

float BezierUtils::GetCubicBezierLength(std::span<const Vector3> points)
{
    if (points.size() != 4)
        throw std::invalid_argument("Number of spline points needs to be 4.");
    // The integrand below is |a + b·s + c·s²| for s from 0 to 1. Points 0, 1, 2, 3 on a line give
    // 1 + 10s - 9s², hence a length of 3.
    const Vector3 a1 = points[1] - points[0];
    const Vector3 a2 = points[2] - points[0];
    const Vector3 a3 = points[3] - points[0];
    const Vector3 a = a1;
    const Vector3 b = 6.0f * a3 - 4.0f * a1 - 2.0f * a2;
    const Vector3 c = 3.0f * a1 + 3.0f * a2 - 6.0f * a3;

    float sum = 0.0f;
    for (const auto& [node, weight] : GaussLengendreCoefficients)
    {
        // Maps a node from [-1, 1] to [0, 1], so node 0 samples s = 0.5; the range is half as
        // wide, hence the halved sum at the end.
        const float s = (node + 1.0f) * 0.5f;
        const Vector3 d = a + b * s + c * (s * s);
        sum += weight * std::sqrt(glm::dot(d, d));
    }
    return sum * 0.5f;
}

CubicBezierPath::CubicBezierPath(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3)
    : _p0(p0), _p1(p1), _p2(p2), _p3(p3), _length(BezierUtils::GetCubicBezierLength(std::array{p0, p1, p2, p3}))
{}

EvalPoint CubicBezierPath::Evaluate01(float t) const
{
    return {Bezier::GetPoint(_p0, _p1, _p2, _p3, t), PathPose::Rotation(Bezier::GetTangent(_p0, _p1, _p2, _p3, t))};
}

EvalPoint CubicBezierPath::EvaluateDistance(float distance) const
{
    return Evaluate01(Parameter(distance, _length));
}

// Doubling p1 makes the four points that the length needs: 0, 1, 2 on a line is measured as 0, 1,
// 1, 2 and gives 2.
QuadraticBezierPath::QuadraticBezierPath(Vector3 p0, Vector3 p1, Vector3 p2)
    : _p0(p0), _p1(p1), _p2(p2), _length(BezierUtils::GetCubicBezierLength(std::array{p0, p1, p1, p2}))
{}

EvalPoint QuadraticBezierPath::Evaluate01(float t) const
{
    return {Bezier::GetPoint(_p0, _p1, _p2, t), PathPose::Rotation(Bezier::GetTangent(_p0, _p1, _p2, t))};
}

EvalPoint QuadraticBezierPath::EvaluateDistance(float distance) const
{
    return Evaluate01(Parameter(distance, _length));
}

} // namespace brindle
