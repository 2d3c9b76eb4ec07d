#pragma once

#include "model/paths/IPath.h"

#include <array>
#include <span>
#include <utility>

namespace brindle
{

// Points and tangents of quadratic and cubic Bézier curves. Points clamp t to [0, 1]; of the tangents only the
// cubic one does.
namespace Bezier
{
Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t);
Vector3 GetTangent(Vector3 p0, Vector3 p1, Vector3 p2, float t);
Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
Vector3 GetTangent(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
Vector2 GetPoint(Vector2 p0, Vector2 p1, Vector2 p2, float t);
Vector2 GetPoint(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t);
} // namespace Bezier

namespace BezierUtils
{
// The nodes and weights of the five-point Gauss-Legendre rule on [-1, 1].
inline constexpr std::array<std::pair<float, float>, 5> GaussLengendreCoefficients{{
    {0.0f, 0.5688889f},
    {-0.5384693f, 0.47862867f},
    {0.5384693f, 0.47862867f},
    {-0.90617985f, 0.23692688f},
    {0.90617985f, 0.23692688f},
}};

// The length that curved paths, and the speed along them, are measured by. Exactly four points, or it throws. It
// matches a curve's arc length only for evenly spaced points on a line; carts and rail sleepers rely on its values.
float GetCubicBezierLength(std::span<const Vector3> points);
} // namespace BezierUtils

// A cubic curve, followed at t = distance / length: speed along it follows the curve's own parameter.
class CubicBezierPath final : public IPath
{
public:
    CubicBezierPath(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);

    EvalPoint Evaluate01(float t) const override;
    EvalPoint EvaluateDistance(float distance) const override;
    float Length() const override { return _length; }

private:
    Vector3 _p0, _p1, _p2, _p3;
    float _length;
};

// A quadratic curve, such as a rounded corner of a rail. Beyond its ends the position stays put while the facing
// keeps turning.
class QuadraticBezierPath final : public IPath
{
public:
    QuadraticBezierPath(Vector3 p0, Vector3 p1, Vector3 p2);

    EvalPoint Evaluate01(float t) const override;
    EvalPoint EvaluateDistance(float distance) const override;
    float Length() const override { return _length; }

private:
    Vector3 _p0, _p1, _p2;
    float _length;
};

} // namespace brindle
