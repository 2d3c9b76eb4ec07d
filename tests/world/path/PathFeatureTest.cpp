/*
 * Drives PathFeature frame by frame and reads the result from a pose log and from the mover's own
 * components. The tests get their entity from Mover, which gives it a path, a speed and the log as
 * both listeners, and then advance time with Step. Distance is speed times time added up over the
 * frames, so the expected poses follow from the numbers in the test.
 */
#include "world/path/PathFeature.h"
#include "model/paths/LinearPath.h"
#include "support/Printers.h"
#include "world/WorldFixture.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// A listener that keeps what a mover's view would see each frame.
class PoseLog final : public IEvalPointListener, public IPathCompleteListener, public Trackable
{
public:
    void OnEvalPoint(GameEntity&, const EvalPoint& pose) override { Poses.push_back(pose.Position); }
    void OnPathComplete(GameEntity&) override { ++Completions; }

    std::vector<Vector3> Poses;
    int Completions = 0;
};

class PathFeatureTest : public testing::WorldFixture
{
protected:
    PathFeatureTest() { AddFeature<PathFeature>(); }

    GameEntity& Mover(std::vector<Vector2Int> tiles, float speed, std::optional<Vector2Int> endTangent = {})
    {
        GameEntity& e = game().CreateEntity();
        e.AddPath(std::make_shared<LinearIntPath>(std::move(tiles), endTangent));
        e.AddSpeed(speed);
        e.AddEvalPointListener(&log);
        e.AddPathCompleteListener(&log);
        return e;
    }

    PoseLog log;
};

TEST_F(PathFeatureTest, AMoverWalksItsPathAndStopsOnTheLastTile)
{
    GameEntity& e = Mover({{0, 0}, {2, 0}}, 1.0f);
    e.AddGridPosition({0, 0});
    Step(0.25);
    Step(1.0 / 3);
    ASSERT_EQ(log.Poses.size(), 2u);
    EXPECT_FLOAT_EQ(log.Poses[0].x, 0.25f);
    EXPECT_FLOAT_EQ(e.pathDistance().Value, 0.25f + 1.0f / 3);

    // Four more steps of a third bring 0.583 to 1.917; the fifth gives 2.25, past the length of 2.
    // The bound ends the loop even if the path does not end.
    for (int i = 0; i < 5 && e.hasPath(); ++i)
        Step(1.0 / 3);
    EXPECT_EQ(log.Completions, 1);
    EXPECT_EQ(log.Poses.back(), Vector3(2, 0, 0));
    EXPECT_FALSE(e.hasPath());
    EXPECT_FALSE(e.hasPathDistance());
    EXPECT_TRUE(e.hasSpeed());
    EXPECT_EQ(e.gridPosition().Value, Vector2Int(2, 0));
    // The frame's marks are gone once it ends.
    EXPECT_FALSE(e.isPathComplete());
    EXPECT_FALSE(e.hasEvalPoint());
}

TEST_F(PathFeatureTest, ReachingTheLengthExactlyIsNotYetTheEnd)
{
    GameEntity& e = Mover({{0, 0}, {0, 1}}, 4.0f);
    // 4 * 0.25 is exactly 1, the length, and ends nothing; 0.01 seconds more give 1.04, which
    // does.
    Step(0.25);
    EXPECT_TRUE(e.hasPath());
    EXPECT_EQ(log.Completions, 0);
    Step(0.01);
    EXPECT_EQ(log.Completions, 1);
}

TEST_F(PathFeatureTest, APathOfOneTileEndsInTheFirstFrameThatMoves)
{
    // One tile makes a path of length 0, so at speed 0 the distance is 0 of 0, which is not past
    // the end. A single point has no direction either, so the end tangent supplies one.
    GameEntity& still = Mover({{3, 3}}, 0.0f, Vector2Int{1, 0});
    Step();
    Step();
    EXPECT_TRUE(still.hasPath());
    EXPECT_EQ(log.Completions, 0);

    still.ReplaceSpeed(0.1f);
    Step();
    EXPECT_EQ(log.Completions, 1);
    EXPECT_FALSE(still.hasPath());
}

TEST_F(PathFeatureTest, ALoopingPathStartsOverWithoutTheOvershoot)
{
    GameEntity& e = Mover({{0, 0}, {10, 0}}, 103.0f);
    e.isRepeatPath(true);
    Step(0.1);
    // 10.3 of 10: the start pose, and the distance from 0 again.
    EXPECT_EQ(log.Completions, 1);
    EXPECT_EQ(log.Poses.back(), Vector3(0, 0, 0));
    EXPECT_TRUE(e.hasPath());
    Step(0.05);
    // 103 * 0.05 = 5.15; had the 0.3 of overshoot been kept, it would be 5.45.
    EXPECT_NEAR(e.pathDistance().Value, 5.15f, 1e-5f);
    EXPECT_EQ(log.Completions, 1);
}

TEST_F(PathFeatureTest, ANewPathGoesOnFromTheDistanceWalked)
{
    GameEntity& e = Mover({{0, 0}, {4, 0}}, 1.0f);
    Step(1.0 / 4);
    // The distance stays at 0.25 and grows to 0.5, so the pose is half a tile along the new row.
    e.ReplacePath(std::make_shared<LinearIntPath>(std::vector<Vector2Int>{{0, 1}, {4, 1}}));
    Step(1.0 / 4);
    EXPECT_EQ(log.Poses.back(), Vector3(0.5f, 1, 0));
}

TEST_F(PathFeatureTest, ADestroyedMoverStandsStill)
{
    GameEntity& e = Mover({{0, 0}, {4, 0}}, 1.0f);
    e.isDestroyed(true);
    Step();
    EXPECT_TRUE(log.Poses.empty());
}

} // namespace
} // namespace brindle
