/*
 * Checks the polyline paths and two paths built on others: PathChain, which runs several end to
 * end, and SubPath, which exposes a stretch of one. Poses are asked for by distance or by fraction
 * of the length, and the cases lean on the borders: before the start, past the end, at a joint and
 * at length zero. Facing is read from the pose's local up axis, so position and direction are
 * checked separately.
 */
#include "model/paths/LinearPath.h"
#include "model/paths/PathChain.h"
#include "model/paths/PathPose.h"
#include "model/paths/PathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brindle
{
namespace
{

using testing::ExpectNear;
using testing::Facing;

TEST(LinearPath, WalksItsLegsAndFacesAlongEach)
{
    const LinearIntPath path({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_FLOAT_EQ(path.Length(), 2.0f);

    struct Case
    {
        float Distance;
        Vector3 Position;
        Vector3 Facing;
    };
    // The path is 2 long. Distances outside it stay at the nearest end and keep the facing of the
    // first or last leg.
    for (const Case& c : {Case{-1.0f, {0, 0, 0}, {1, 0, 0}}, Case{0.5f, {0.5f, 0, 0}, {1, 0, 0}},
                          // A point where a leg starts belongs to that leg.
                          Case{1.0f, {1, 0, 0}, {0, 1, 0}}, Case{5.0f, {1, 1, 0}, {0, 1, 0}}})
    {
        SCOPED_TRACE(c.Distance);
        const EvalPoint pose = path.EvaluateDistance(c.Distance);
        ExpectNear(pose.Position, c.Position);
        ExpectNear(Facing(pose), c.Facing);
    }
}

TEST(LinearPath, TheEndTangentTurnsOnlyTheLastPose)
{
    const LinearIntPath path({{0, 0}, {1, 0}, {1, 1}}, Vector2Int{-1, 0});
    ExpectNear(Facing(path.Evaluate01(1.0f)), {-1, 0, 0});
    // At 1.5 of 2 the pose still faces along its leg; the end tangent must not blend in early.
    ExpectNear(Facing(path.EvaluateDistance(1.5f)), {0, 1, 0});
}

TEST(LinearPath, ARotationOnTheFloorTurnsAboutZOnly)
{
    // Local +X goes to (ty, -tx, 0) and +Z stays on world +Z.
    const Vector2 tangent = PathPose::Unit(Vector2{3.0f, 4.0f});
    const Quaternion rotation = PathPose::Rotation(tangent);
    // The unit tangent is (0.6, 0.8), so local +X is expected at (0.8, -0.6, 0).
    ExpectNear(rotation * Vector3{1, 0, 0}, {tangent.y, -tangent.x, 0});
    ExpectNear(rotation * Vector3{0, 0, 1}, {0, 0, 1});

    const Quaternion climbing = PathPose::Rotation(Vector3{0.0f, 1.0f, 1.0f});
    // A tangent with a z part tips the pose: local +Y follows the slope at 45 degrees, and +Z
    // leans back to stay at a right angle to it.
    ExpectNear(climbing * Vector3{0, 1, 0}, {0, std::sqrt(0.5f), std::sqrt(0.5f)});
    ExpectNear(climbing * Vector3{0, 0, 1}, {0, -std::sqrt(0.5f), std::sqrt(0.5f)});
}

TEST(LinearPath, OnePointNeedsAnEndTangent)
{
    // Without two points there is no leg to take a facing from, so construction fails unless an
    // end tangent supplies one.
    EXPECT_THROW(LinearIntPath({}), std::invalid_argument);
    EXPECT_THROW(LinearIntPath({{2, 3}}), std::invalid_argument);
    EXPECT_THROW(LinearPath2D({}), std::invalid_argument);
    EXPECT_THROW(LinearPath({Vector3{}}), std::invalid_argument);

    const LinearIntPath still({{2, 3}}, Vector2Int{0, -2});
    EXPECT_EQ(still.Length(), 0.0f);
    ExpectNear(still.Evaluate01(0.0f).Position, {2, 3, 0});
    // The tangent (0, -2) is scaled to unit length and holds for the whole path, not just its end.
    ExpectNear(Facing(still.Evaluate01(0.5f)), {0, -1, 0});
}

TEST(LinearPath, SkipsLegsOfNoLength)
{
    // The repeated point makes a leg with no direction. The length is 2 + 0 + 2 = 4, and distance
    // 3 lies one unit into the last leg.
    const LinearPath path({{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, -2}});
    EXPECT_FLOAT_EQ(path.Length(), 4.0f);
    ExpectNear(path.EvaluateDistance(2.0f).Position, {2, 0, 0});
    ExpectNear(path.EvaluateDistance(3.0f).Position, {2, 0, -1});
    ExpectNear(Facing(path.EvaluateDistance(3.0f)), {0, 0, -1});
}

TEST(LinearPath, FindsTheClosestFraction)
{
    const LinearPath2D path({{0, 0}, {4, 0}, {4, 4}});
    struct Case
    {
        Vector2 Point;
        float Fraction;
    };
    // The path is 8 long. The point (2, -1) falls on (2, 0), so 2/8 = 0.25, and (5, 2) falls on
    // (4, 2), so 6/8 = 0.75. The point (5, -1) is nearest to the corner itself, which gives 4/8.
    for (const Case& c :
         {Case{{-3, 1}, 0.0f}, Case{{2, -1}, 0.25f}, Case{{5, 2}, 0.75f}, Case{{4, 9}, 1.0f}, Case{{5, -1}, 0.5f}})
    {
        SCOPED_TRACE(::testing::PrintToString(c.Point.x) + "," + ::testing::PrintToString(c.Point.y));
        EXPECT_FLOAT_EQ(path.FindClosestEval(c.Point), c.Fraction);
    }
    // A path of no length is at its start.
    EXPECT_EQ(LinearPath2D({{1, 1}, {1, 1}}).FindClosestEval({3, 3}), 0.0f);
}

TEST(PathChain, JoinsGapsOfATenthOrMoreWithAFiller)
{
    const auto first = std::make_shared<LinearPath>(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}});
    const auto near = std::make_shared<LinearPath>(std::vector<Vector3>{{1.05f, 0, 0}, {2, 0, 0}});
    const auto far = std::make_shared<LinearPath>(std::vector<Vector3>{{1.2f, 0, 0}, {2, 0, 0}});

    const PathChain jumped({first, near});
    EXPECT_EQ(jumped.Paths().size(), 2u);
    // The gap of 0.05 is jumped and does not count towards the length.
    EXPECT_FLOAT_EQ(jumped.Length(), 1.0f + 0.95f);

    const PathChain filled({first, far});
    ASSERT_EQ(filled.Paths().size(), 3u);
    // The gap of 0.2 gets a piece of its own, so it counts in the length and can be walked:
    // distance 1.1 lies inside it.
    EXPECT_NEAR(filled.Length(), 1.0f + 0.2f + 0.8f, 1e-6f);
    ExpectNear(filled.EvaluateDistance(1.1f).Position, {1.1f, 0, 0});
    // The first path and the filler use up 1.2, so 1.6 is 0.4 into the last piece.
    ExpectNear(filled.EvaluateDistance(1.6f).Position, {1.6f, 0, 0});
    ExpectNear(filled.EvaluateDistance(-1.0f).Position, {0, 0, 0});
    ExpectNear(filled.EvaluateDistance(9.0f).Position, {2, 0, 0});

    EXPECT_THROW(PathChain({}), std::invalid_argument);
}

TEST(SubPath, ClampsToItsStretch)
{
    const auto full = std::make_shared<LinearPath>(std::vector<Vector3>{{0, 0, 0}, {10, 0, 0}});
    // The bounds are distances along the full path. Distance 1.5 on the part is therefore 2 + 1.5
    // = 3.5 on the whole, and anything outside the part stops at 2 or 5.
    const SubPath part(full, 2.0f, 5.0f);
    EXPECT_FLOAT_EQ(part.Length(), 3.0f);
    ExpectNear(part.Evaluate01(2.0f).Position, {5, 0, 0});
    ExpectNear(part.EvaluateDistance(-1.0f).Position, {2, 0, 0});
    ExpectNear(part.EvaluateDistance(1.5f).Position, {3.5f, 0, 0});

    // A stretch of no length is at its start, not at whatever 0 / 0 would give.
    const SubPath none(full, 4.0f, 4.0f);
    ExpectNear(none.EvaluateDistance(3.0f).Position, {4, 0, 0});
}

} // namespace
} // namespace brindle
