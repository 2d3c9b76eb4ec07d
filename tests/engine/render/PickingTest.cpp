/*
 * Sends taps through a tilted orthographic camera and casts rays at a single box, to check which
 * object is reached and at what point. World::Tap turns a world point into a screen position and
 * presses and releases there, and Taps keeps the world positions that come back. Tap runs a frame
 * before it returns, so the tests read the recorded points straight after it.
 */
#include "engine/render/Picking.h"
#include "engine/Engine.h"
#include "engine/input/Pointer.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

struct Taps final : Behaviour, IPointerClickHandler
{
    std::vector<Vector3> Points;
    void OnPointerClick(const PointerEvent& event) override { Points.push_back(event.WorldPosition); }
};

struct World
{
    Engine engine{EngineOptions{.ScreenSize = {540, 960}, .EchoConsole = false}};
    // The lambda uses engine, and members are initialised in the order they are declared, so
    // engine has to stay above this one.
    Camera& camera = [this]() -> Camera& {
        SceneObject& eye = engine.Scene().Create("Camera");
        eye.SetLocalRotation(Euler(Vector3{-30.0f, 0.0f, 0.0f}));
        eye.SetLocalPosition(eye.LocalRotation() * Vector3{0.0f, 0.0f, -60.0f});
        auto& c = eye.Add<Camera>();
        c.OrthographicSize = 8.0f;
        c.FarClip = 200.0f;
        return c;
    }();

    void Tap(Vector3 world)
    {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        engine.Input().PointerDown(Vector2(screen));
        engine.Input().PointerUp(Vector2(screen));
        engine.Frame(1.0 / 60.0);
    }
};

TEST(Picking, TapsOnTheFloorArriveWithTheirPointAndThingsOnItComeFirst)
{
    World world;
    SceneObject& floor = world.engine.Scene().Create("Floor");
    floor.SetPosition({0.0f, 0.0f, -0.35f});
    floor.Add<Pickable>().IsFloor = true;
    auto& floorTaps = floor.Add<Taps>();

    SceneObject& gift = world.engine.Scene().Create("Gift");
    gift.SetPosition({2.0f, 1.0f, 0.0f});
    gift.Add<Pickable>();
    auto& giftTaps = gift.Add<Taps>();

    world.Tap({-1.0f, 2.0f, -0.35f});
    ASSERT_EQ(floorTaps.Points.size(), 1u);
    EXPECT_NEAR(glm::distance(floorTaps.Points[0], Vector3(-1.0f, 2.0f, -0.35f)), 0.0f, 1e-3f);

    // The gift's box stands on the floor, so it takes the tap over the floor behind it.
    world.Tap({2.0f, 1.0f, -0.5f});
    EXPECT_EQ(giftTaps.Points.size(), 1u);
    EXPECT_EQ(floorTaps.Points.size(), 1u);

    // A disabled one is passed over.
    gift.Get<Pickable>()->SetEnabled(false);
    // With the gift out of the way the same tap reaches the floor, whose count goes to 2.
    world.Tap({2.0f, 1.0f, -0.5f});
    EXPECT_EQ(giftTaps.Points.size(), 1u);
    EXPECT_EQ(floorTaps.Points.size(), 2u);
}

TEST(Picking, BoxesFollowTheirObjectsTurnAndScale)
{
    World world;
    SceneObject& crate = world.engine.Scene().Create("Crate");
    auto& pickable = crate.Add<Pickable>();
    // The second triple holds half sizes: the box reaches x = 1, short of the ray at 1.5, until
    // the doubled scale takes it to 2.
    pickable.Box = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.1f, 0.1f}};
    crate.SetPosition({0.0f, 0.0f, -1.0f});
    const Ray down{{1.5f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}};
    EXPECT_FALSE(pickable.Hit(down).has_value());
    crate.SetLocalScale({2.0f, 1.0f, 1.0f});
    ASSERT_TRUE(pickable.Hit(down).has_value());
    // The near side lies at z = -1 - 0.1 = -1.1, which is 8.9 from the ray's start at -10.
    EXPECT_NEAR(*pickable.Hit(down), 8.9f, 1e-4f);
    // A quarter turn about z lays the long side along y, so the ray at x = 1.5 misses and one at y
    // = 1.5 hits.
    crate.SetLocalRotation(Euler(Vector3{0.0f, 0.0f, 90.0f}));
    EXPECT_FALSE(pickable.Hit(down).has_value());
    EXPECT_TRUE(pickable.Hit({{0.0f, 1.5f, -10.0f}, {0.0f, 0.0f, 1.0f}}).has_value());
}

} // namespace
} // namespace brindle
