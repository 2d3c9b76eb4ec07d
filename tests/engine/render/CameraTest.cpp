#include "engine/render/Camera.h"
#include "engine/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// The game's camera as design.md has it, on a rig at the origin; no GPU is needed for any of this.
struct GameView
{
    Engine engine{EngineOptions{.ScreenSize = {540, 960}, .EchoConsole = false}};
    SceneObject& rig = engine.Scene().Create("Rig");
    Camera& camera = [this]() -> Camera& {
        SceneObject& eye = rig.CreateChild("Camera");
        eye.SetLocalRotation(Euler(Vector3{-30.0f, 0.0f, 0.0f}));
        eye.SetLocalPosition(eye.LocalRotation() * Vector3{0.0f, 0.0f, -60.0f});
        auto& c = eye.Add<Camera>();
        c.OrthographicSize = 8.0f;
        c.NearClip = 1.0f;
        c.FarClip = 200.0f;
        return c;
    }();
};

TEST(Camera, TheGameCameraLooksDownTheScreenAndKeepsHeightsInView)
{
    GameView view;
    const Vector3 forward = view.camera.Object().Rotation() * Vector3{0.0f, 0.0f, 1.0f};
    EXPECT_NEAR(forward.x, 0.0f, 1e-5f);
    EXPECT_NEAR(forward.y, 0.5f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.866f, 1e-3f);

    // The rig's origin is the middle of the screen; +x is right and +y is up the screen.
    const Vector3 middle = view.camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(middle.x, 270.0f, 1e-2f);
    EXPECT_NEAR(middle.y, 480.0f, 1e-2f);
    EXPECT_GT(view.camera.WorldToScreenPoint({1.0f, 0.0f, 0.0f}).x, middle.x);
    EXPECT_GT(view.camera.WorldToScreenPoint({0.0f, 1.0f, 0.0f}).y, middle.y);
    // Height is -z, and something high up shows higher on the screen.
    EXPECT_GT(view.camera.WorldToScreenPoint({0.0f, 0.0f, -1.0f}).y, middle.y);

    // Nothing from z = -30 to 50 is clipped.
    for (float z : {-30.0f, 50.0f})
    {
        const float depth = view.camera.WorldToScreenPoint({0.0f, 0.0f, z}).z;
        EXPECT_GT(depth, view.camera.NearClip);
        EXPECT_LT(depth, view.camera.FarClip);
    }
    // Eight units of half height on a 9 by 16 screen.
    const float unit = view.camera.WorldToScreenPoint({1.0f, 0.0f, 0.0f}).x - middle.x;
    EXPECT_NEAR(unit, 960.0f / 16.0f, 1e-2f);
}

TEST(Camera, ATapBecomesAPointOnTheFloorAndBack)
{
    GameView view;
    view.rig.SetPosition({2.0f, 5.0f, 0.0f});
    const Plane floor = Plane::Through({0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, -0.35f});
    for (const Vector2 tap : {Vector2{270.0f, 480.0f}, Vector2{10.0f, 900.0f}, Vector2{530.0f, 40.0f}})
    {
        const Ray ray = view.camera.ScreenPointToRay(tap);
        const auto distance = floor.Raycast(ray);
        ASSERT_TRUE(distance.has_value());
        const Vector3 hit = ray.At(*distance);
        EXPECT_NEAR(hit.z, -0.35f, 1e-4f);
        const Vector3 back = view.camera.WorldToScreenPoint(hit);
        EXPECT_NEAR(back.x, tap.x, 1e-2f);
        EXPECT_NEAR(back.y, tap.y, 1e-2f);
        // And a screen point at that depth is the same world point.
        const Vector3 again = view.camera.ScreenToWorldPoint({tap.x, tap.y, back.z});
        EXPECT_NEAR(glm::distance(again, hit), 0.0f, 1e-3f);
    }
    // The middle of the screen looks at the rig.
    const Ray middle = view.camera.ScreenPointToRay({270.0f, 480.0f});
    const Vector3 atRig = middle.At(*Plane::Through({0, 0, -1}, {0, 0, 0}).Raycast(middle));
    EXPECT_NEAR(atRig.x, 2.0f, 1e-3f);
    EXPECT_NEAR(atRig.y, 5.0f, 1e-3f);

    // A ray that runs away from the plane misses it.
    EXPECT_FALSE(floor.Raycast({{0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, -1.0f}}).has_value());
    EXPECT_FALSE(floor.Raycast({{0.0f, 0.0f, -5.0f}, {1.0f, 0.0f, 0.0f}}).has_value());
}

TEST(Camera, PerspectiveViewportsAndTargetsShapeTheProjection)
{
    GameView view;
    Camera& camera = view.camera;
    camera.Orthographic = false;
    camera.FieldOfView = 60.0f;
    // A point twice as far away is half as far from the middle.
    const Vector3 eye = camera.Object().Position();
    const Vector3 forward = camera.Object().Rotation() * Vector3{0.0f, 0.0f, 1.0f};
    const Vector3 right = camera.Object().Rotation() * Vector3{1.0f, 0.0f, 0.0f};
    const float near = camera.WorldToScreenPoint(eye + forward * 10.0f + right).x - 270.0f;
    const float far = camera.WorldToScreenPoint(eye + forward * 20.0f + right).x - 270.0f;
    EXPECT_NEAR(near, 2.0f * far, 1e-2f);
    EXPECT_NEAR(camera.WorldToScreenPoint(eye + forward * 20.0f).z, 20.0f, 1e-3f);
    const Ray ray = camera.ScreenPointToRay({270.0f, 480.0f});
    EXPECT_NEAR(glm::dot(ray.Direction, forward), 1.0f, 1e-5f);

    // The right half of the screen: its middle is three quarters across.
    camera.Viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    EXPECT_NEAR(camera.Aspect(), 270.0f / 960.0f, 1e-5f);
    EXPECT_NEAR(camera.WorldToScreenPoint(eye + forward * 10.0f).x, 405.0f, 1e-2f);

    // With a target texture the texture's size counts, not the screen's.
    camera.Viewport = {0.0f, 0.0f, 1.0f, 1.0f};
    camera.Target = std::make_shared<Texture>(256, 128);
    EXPECT_EQ(camera.PixelRect(), (Rect{0.0f, 0.0f, 256.0f, 128.0f}));
    EXPECT_NEAR(camera.Aspect(), 2.0f, 1e-6f);
}

TEST(Camera, OnlyEnabledCamerasAreListedInDepthOrder)
{
    Engine engine{EngineOptions{.EchoConsole = false}};
    SceneObject& a = engine.Scene().Create("A");
    SceneObject& b = engine.Scene().Create("B");
    auto& overlay = a.Add<Camera>();
    overlay.Depth = 1.0f;
    auto& main = b.Add<Camera>();
    Graphics& graphics = Graphics::Of(engine);
    EXPECT_EQ(graphics.Cameras(), (std::vector<Camera*>{&main, &overlay}));
    overlay.Depth = -1.0f;
    EXPECT_EQ(graphics.Cameras(), (std::vector<Camera*>{&overlay, &main}));
    a.SetActive(false);
    EXPECT_EQ(graphics.Cameras(), (std::vector<Camera*>{&main}));
    main.SetEnabled(false);
    EXPECT_TRUE(graphics.Cameras().empty());
    a.SetActive(true);
    EXPECT_EQ(graphics.Cameras(), (std::vector<Camera*>{&overlay}));
    EXPECT_TRUE(overlay.Sees(0));
    overlay.CullingMask = 1u << 5;
    EXPECT_FALSE(overlay.Sees(0));
    EXPECT_TRUE(overlay.Sees(5));
}

} // namespace
} // namespace brindle
