#pragma once

#include "model/paths/IPath.h"

#include <memory>
#include <span>
#include <vector>

namespace brindle::GeometryUtils
{

// A rail's track: straight legs, and a quadratic curve that cuts each inner way point from `radius` before it to
// `radius` after it. Two way points give one straight leg; fewer throw.
std::shared_ptr<const IPath> GetWithRoundedCorners(std::span<const Vector3> wayPoints, float radius);

// A road's line: each inner way point becomes `vertexCount` points of a quadratic curve from `radius` before it to
// `radius` after it, or stays a single point where the road turns so little that |radius·(u1 + u2)| < angleLimit,
// u1 and u2 pointing from it to its neighbours.
std::vector<Vector2> GetWithRoundedCorners(std::span<const Vector2> wayPoints, int vertexCount, float radius,
                                           float angleLimit);

} // namespace brindle::GeometryUtils
