/*
 * Rounds the inner corners of a way-point line with quadratic curves whose control point is the
 * corner itself. The 3D version returns a chain of path objects that can be followed, the 2D
 * version a plain list of sampled points. Neither fits the radius to the legs: the line doubles
 * back unless legs between two curves are at least two radii long and the end legs one.
 */
#include "model/paths/GeometryUtils.h"

#include "model/paths/Bezier.h"
#include "model/paths/LinearPath.h"
#include "model/paths/PathChain.h"
#include "model/paths/PathPose.h"

#include <stdexcept>

namespace brindle::GeometryUtils
{

std::shared_ptr<const IPath> GetWithRoundedCorners(std::span<const Vector3> wayPoints, float radius)
{
    const std::size_t n = wayPoints.size();
    if (n < 2)
        throw std::invalid_argument("A rounded path needs at least 2 way points");
    if (n == 2)
        return std::make_shared<LinearPath>(std::vector<Vector3>{wayPoints[0], wayPoints[1]});

    std::vector<std::shared_ptr<const IPath>> paths;
    // Only the first and last legs are built here; PathChain's fillers supply the straight
    // stretches between curves. With three way points the one corner adds both legs.
    for (std::size_t i = 1; i + 1 < n; ++i)
    {
        const Vector3 corner = wayPoints[i];
        const Vector3 in = PathPose::Unit(corner - wayPoints[i - 1]);
        // Points away from the next way point, so subtracting it steps towards that point: corner
        // 0, next 5 and radius 1 end the curve at 1.
        const Vector3 back = PathPose::Unit(corner - wayPoints[i + 1]);
        if (i == 1)
            paths.push_back(std::make_shared<LinearPath>(std::vector<Vector3>{wayPoints[0], corner - in * radius}));
        paths.push_back(std::make_shared<QuadraticBezierPath>(corner - in * radius, corner, corner - back * radius));
        if (i == n - 2)
            paths.push_back(
                std::make_shared<LinearPath>(std::vector<Vector3>{corner - back * radius, wayPoints[n - 1]}));
    }
    return std::make_shared<PathChain>(std::move(paths));
}

std::vector<Vector2> GetWithRoundedCorners(std::span<const Vector2> wayPoints, int vertexCount, float radius,
                                           float angleLimit)
{
    std::vector<Vector2> points;
    if (wayPoints.empty())
        return points;
    points.push_back(wayPoints.front());
    for (std::size_t i = 1; i + 1 < wayPoints.size(); ++i)
    {
        const Vector2 corner = wayPoints[i];
        const Vector2 u1 = PathPose::Unit(wayPoints[i - 1] - corner);
        const Vector2 u2 = PathPose::Unit(wayPoints[i + 1] - corner);
        const Vector2 sum = radius * u1 + radius * u2;
        // The sum is zero on a straight road and radius·√2 long at a right angle. Fewer than two
        // vertices must not reach the division by vertexCount - 1.
        if (glm::dot(sum, sum) < angleLimit * angleLimit || vertexCount < 2)
        {
            points.push_back(corner);
            continue;
        }
        for (int j = 0; j < vertexCount; ++j)
            points.push_back(Bezier::GetPoint(corner + radius * u1, corner, corner + radius * u2,
                                              float(j) / float(vertexCount - 1)));
    }
    // A lone way point is thus returned twice.
    points.push_back(wayPoints.back());
    return points;
}

} // namespace brindle::GeometryUtils
