/*
 * Checks curve geometry against fixed figures: the length and poses of Bezier paths, and the two
 * forms of GetWithRoundedCorners that cut the corners of a polyline. The Vector3 form returns a
 * path made of straight pieces and curves, while the Vector2 form returns a list of points. The
 * curve lengths tested first reappear in the rail tests, so a change to how length is measured
 * moves both.
 */
#include "model/paths/Bezier.h"
#include "model/paths/GeometryUtils.h"
#include "model/paths/PathChain.h"
#include "model/paths/PathPose.h"
#include "model/paths/PathTestSupport.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::ExpectNear;
using testing::Facing;

TEST(Curves, MeasureTheirLengthByTheFivePointRule)
{
    struct Case
    {
        std::array<Vector3, 4> Points;
        float Length;
    };
    for (const Case& c : {
             // The expected lengths are results of the five-point rule, not exact arc lengths. The
             // third curve is a right-angled corner cut 0.85 before and after its point.
             Case{{{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}}, 3.0f},
             Case{{{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}}, 2.0f},
             Case{{{{-0.85f, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0.85f, 0}}}, 1.2387f},
             Case{{{{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}}}, 4.1309f},
         })
        EXPECT_NEAR(BezierUtils::GetCubicBezierLength(c.Points), c.Length, 1e-4f);

    const std::array<Vector3, 3> three{};
    EXPECT_THROW(BezierUtils::GetCubicBezierLength(three), std::invalid_argument);
}

TEST(Curves, AreFollowedByTheirOwnParameter)
{
    const QuadraticBezierPath corner({0, 0, 0}, {4, 0, 0}, {4, 4, 0});
    ExpectNear(corner.Evaluate01(0.0f).Position, {0, 0, 0});
    ExpectNear(corner.Evaluate01(1.0f).Position, {4, 4, 0});
    // Half the length is the curve at t = 0.5, not the point halfway along it.
    ExpectNear(corner.EvaluateDistance(corner.Length() * 0.5f).Position,
               Bezier::GetPoint({0, 0, 0}, {4, 0, 0}, {4, 4, 0}, 0.5f));
    ExpectNear(Facing(corner.Evaluate01(0.0f)), {1, 0, 0});
    // Beyond the end the position stays while the facing keeps turning.
    const EvalPoint beyond = corner.Evaluate01(2.0f);
    ExpectNear(beyond.Position, {4, 4, 0});
    // At t = 2 the tangent points along 2(1 - 2)(4, 0) + 2 * 2(0, 4) = (-8, 16), which is no
    // longer the direction at the end.
    ExpectNear(Facing(beyond), PathPose::Unit(Bezier::GetTangent({0, 0, 0}, {4, 0, 0}, {4, 4, 0}, 2.0f)));

    const CubicBezierPath arch({0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0});
    // Halfway, the height is 3/8 * 2 + 3/8 * 2 = 1.5, and by symmetry the facing is level.
    ExpectNear(arch.Evaluate01(0.5f).Position, {2, 1.5f, 0});
    ExpectNear(Facing(arch.Evaluate01(0.5f)), {1, 0, 0});
    // The cubic tangent clamps, so the end pose faces along the last control leg.
    ExpectNear(Facing(arch.Evaluate01(3.0f)), PathPose::Unit(Vector3{1, -2, 0}));

    const QuadraticBezierPath point({1, 1, 0}, {1, 1, 0}, {1, 1, 0});
    EXPECT_EQ(point.Length(), 0.0f);
    // With a length of 0, a distance cannot be divided into a fraction, yet the position must
    // still be the point itself.
    ExpectNear(point.EvaluateDistance(1.0f).Position, {1, 1, 0});
}

TEST(RoundedRails, CutEachCornerWithACurve)
{
    const std::vector<Vector3> way{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}};
    const auto rail = GeometryUtils::GetWithRoundedCorners(way, 0.85f);
    // Each leg of 4 gives up 0.85 to the corner, leaving 3.15, and the curve between them adds
    // 1.2387.
    EXPECT_NEAR(rail->Length(), 3.15f + 1.2387f + 3.15f, 1e-4f);
    ExpectNear(rail->EvaluateDistance(3.15f).Position, {3.15f, 0, 0});
    ExpectNear(rail->Evaluate01(1.0f).Position, {4, 4, 0});
    ExpectNear(rail->EvaluateDistance(3.15f + 1.2387f).Position, {4, 0.85f, 0}, 1e-4f);
}

TEST(RoundedRails, FillTheStraightBetweenTwoCornersOnlyWhenItIsLongEnough)
{
    const auto pieces = [](float gap) {
        // The two corners take 0.85 each from the middle leg, 1.7 in all, so gap is the straight
        // left between them.
        const std::vector<Vector3> way{{0, 0, 0}, {4, 0, 0}, {4, 1.7f + gap, 0}, {8, 1.7f + gap, 0}};
        const auto rail = GeometryUtils::GetWithRoundedCorners(way, 0.85f);
        // The cast is to a reference, so a rail that is not a PathChain throws instead of giving a
        // wrong count.
        return dynamic_cast<const PathChain&>(*rail).Paths().size();
    };
    // Three straights and two curves make 5 pieces. A gap of 0.05 is too short for a straight of
    // its own, which leaves 4.
    EXPECT_EQ(pieces(1.0f), 5u);
    EXPECT_EQ(pieces(0.05f), 4u);
}

TEST(RoundedRails, OfTwoPointsAreStraightAndOfFewerThrow)
{
    const std::vector<Vector3> two{{0, 0, 0}, {0, 3, 0}};
    const auto rail = GeometryUtils::GetWithRoundedCorners(two, 0.85f);
    EXPECT_FLOAT_EQ(rail->Length(), 3.0f);
    ExpectNear(rail->Evaluate01(0.5f).Position, {0, 1.5f, 0});

    const std::vector<Vector3> one{{0, 0, 0}};
    EXPECT_THROW(GeometryUtils::GetWithRoundedCorners(one, 0.85f), std::invalid_argument);
}

TEST(RoundedRoads, RoundOnlyCornersThatTurnEnough)
{
    const std::vector<Vector2> bend{{0, 0}, {10, 0}, {10, 10}};
    const auto rounded = GeometryUtils::GetWithRoundedCorners(bend, 20, 1.1f, 0.5f);
    // Both end points stay and 20 points replace the corner. They run from 1.1 before it, at x =
    // 8.9, to 1.1 after it, at y = 1.1.
    ASSERT_EQ(rounded.size(), 22u);
    EXPECT_EQ(rounded.front(), Vector2(0, 0));
    EXPECT_NEAR(rounded[1].x, 8.9f, 1e-5f);
    EXPECT_NEAR(rounded[1].y, 0.0f, 1e-5f);
    EXPECT_NEAR(rounded[20].x, 10.0f, 1e-5f);
    EXPECT_NEAR(rounded[20].y, 1.1f, 1e-5f);
    EXPECT_EQ(rounded.back(), Vector2(10, 10));

    // This corner turns by only about 6 degrees, so with the limit at 0.5 the points come back
    // unchanged.
    const std::vector<Vector2> gentle{{0, 0}, {10, 0}, {20, 1}};
    EXPECT_EQ(GeometryUtils::GetWithRoundedCorners(gentle, 20, 1.1f, 0.5f), gentle);
    // With no limit every inner point is rounded.
    EXPECT_EQ(GeometryUtils::GetWithRoundedCorners(gentle, 20, 1.1f, 0.0f).size(), 22u);
}

} // namespace
} // namespace brindle
