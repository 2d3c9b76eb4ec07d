/*
 * Follows a rail's view from locked to open: the track is hidden, then shown in the first frame
 * after unlocking, while the view rises from below, overshoots and settles.
 */
#include "support/LooksFixture.h"

#include "model/paths/LinearPath.h"
#include "world/rails/RailMeshView.h"
#include "world/views/WorldTemplates.h"

namespace brindle::testing
{
namespace
{

class RailViewTest : public LooksFixture
{
protected:
    RailViewTest() { RegisterWorldTemplates(engine); }
};

TEST_F(RailViewTest, ARailThatOpensShowsItsTrackAtOnceAndSettlesIntoPlace)
{
    GameEntity& rail = game().CreateEntity();
    rail.AddPath(std::make_shared<LinearPath>(std::vector<Vector3>{{0, 0, 0}, {0, 3, 0}}));
    rail.isLocked(true);
    SceneObject& view = View("RailView", rail);
    SceneObject& track = view.GetInChildren<RailMeshView>(true)->Object();
    Step();
    EXPECT_FALSE(track.ActiveSelf()) << "a locked rail shows no track";

    rail.isLocked(false);
    Step();
    EXPECT_TRUE(track.ActiveSelf());
    EXPECT_GT(view.Position().z, 40.0f) << "it comes from deep below the floor";
    // Up is towards negative z, so the highest point is the smallest z.
    float highest = view.Position().z;
    // 40 steps of 0.02 are 0.8 seconds, longer than the half second the movement takes, so the
    // loop sees both the overshoot and the rest.
    for (int i = 0; i < 40; ++i)
    {
        Step(0.02);
        highest = std::min(highest, view.Position().z);
    }
    EXPECT_NEAR(highest, -1.0f, 0.05f) << "past the floor by a tile";
    EXPECT_NEAR(view.Position().z, 0.0f, 1e-4f) << "and back, half a second on";
}

} // namespace
} // namespace brindle::testing
