/*
 * Checks how the main camera is framed, zoomed, scrolled and resized, and how world buttons are
 * kept on screen. The fixture sets up a tall 500 by 1000 screen with both camera features and runs
 * a frame. Tests then write components to the game context, as bounds, a restaurant or a pointer
 * drag, and run frames for the features to act on them. Zoom is read from the camera and scroll
 * from its parent, the rig, whose height should stay within the limits in the context.
 */
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/camera/CameraFeature.h"
#include "framework/camera/KeepInView.h"
#include "framework/camera/MainCameraView.h"
#include "framework/views/ViewWorld.h"
#include "model/config/ConfigAssets.h"
#include "model/config/RestaurantConfig.h"
#include "model/layout/RestaurantLayoutConfig.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

TEST(BoundsHelper, ARestaurantIsFramedAtLeastNineWideAndAlwaysNineHigh)
{
    struct Case
    {
        Vector2 Min, Max;
        Vector3 Center, Size;
    };
    // The centre's x is (min + max - 1) / 2 and the width is max - min + 1, raised to 9 if
    // smaller. For 2 to 8 that gives 4.5 and a width of 7, which becomes 9. The height is 9
    // whatever the floor's height, which only moves the centre.
    for (const Case& c :
         {Case{{0, 0}, {9, 27}, {4, 13.5f, 0}, {10, 9, 1}}, Case{{0, 0}, {9, 21}, {4, 10.5f, 0}, {10, 9, 1}},
          Case{{2, 0}, {8, 4}, {4.5f, 2, 0}, {9, 9, 1}}})
    {
        const Bounds bounds = BoundsHelper::GetBounds(c.Min, c.Max);
        EXPECT_EQ(bounds.Center, c.Center);
        EXPECT_EQ(bounds.Size(), c.Size);
    }
}

class Cameras : public ::testing::Test
{
protected:
    Cameras()
    {
        world.engine().SetScreenSize({500, 1000});
        // The reader finds nothing for any path, so a layout has to be put in by hand, as Enter
        // does.
        world.engine().Install(std::make_unique<ConfigAssets>([](const std::string&) { return std::nullopt; }));
        world.AddFeature<CameraFeature>();
        world.AddFeature<GameCameraFeature>();
        world.Frame();
    }

    GameContext& game() { return world.contexts().game; }
    Camera& MainCamera() { return *game().mainCamera().Value; }
    SceneObject& Rig() { return *MainCamera().Object().Parent(); }

    // Enters a restaurant of this floor in one frame.
    void Enter(int id, Vector2Int min, Vector2Int max, float startPos)
    {
        RestaurantLayoutConfig layout;
        layout.RestaurantBounds = {min, max, startPos};
        // Stored under the same path that the config names below, so the layout is found without a
        // file.
        ConfigAssets::Of(world.contexts())
            .Keep<RestaurantLayoutConfig>("layouts/Test", std::make_shared<RestaurantLayoutConfig>(std::move(layout)));
        auto config = std::make_shared<RestaurantConfig>();
        config->Layout = {"layouts/Test", "the test"};
        game().ReplaceRestaurantId(id);
        game().ReplaceRestaurantConfig(config);
        // Id, config and the request to enter are all in place before the frame runs, so the
        // features see them together.
        game().ReplaceEnterRestaurant(id);
        world.Frame();
    }

    testing::ViewWorld world;
};

TEST_F(Cameras, TheMainCameraFramesTheBoundsByTheirWiderSide)
{
    ASSERT_TRUE(game().hasOverlayCamera());
    // Half the width is 5, and 5 / 0.5 = 10 beats half the height, 4.5, so the width decides the
    // zoom.
    game().ReplaceCameraBounds(Bounds{.Center = {3, 7, 0}, .Extents = Vector3{10, 9, 1} * 0.5f});
    world.Frame();
    EXPECT_FLOAT_EQ(MainCamera().OrthographicSize, 10.0f) << "half the width over the aspect of 0.5";
    EXPECT_FLOAT_EQ(game().overlayCamera().Value->OrthographicSize, 10.0f);
    EXPECT_FLOAT_EQ(Rig().Position().x, 3.0f);
    EXPECT_LE(Rig().Position().y, game().cameraScrollLimits().Max) << "up and down, the scroll has the last word";
}

TEST_F(Cameras, AnAnimatedZoomTakesThreeSecondsAndANewOneGoesOnFromWhereItIs)
{
    // With a width of 2 the height decides: heights of 9, 19 and 29 give sizes of 4.5, 9.5 and
    // 14.5.
    game().ReplaceCameraBounds(Bounds{.Center = {}, .Extents = Vector3{2, 9, 1} * 0.5f});
    world.Frame();
    EXPECT_FLOAT_EQ(MainCamera().OrthographicSize, 4.5f);
    // Set before the bounds change, so that the change is animated; the flag is not set again for
    // the second zoom.
    game().cameraBoundsEntity()->isAnimated(true);
    game().ReplaceCameraBounds(Bounds{.Center = {}, .Extents = Vector3{2, 19, 1} * 0.5f});
    world.RunFor(1.5f);
    const float halfway = MainCamera().OrthographicSize;
    EXPECT_GT(halfway, 4.5f);
    EXPECT_LT(halfway, 9.5f);
    game().ReplaceCameraBounds(Bounds{.Center = {}, .Extents = Vector3{2, 29, 1} * 0.5f});
    world.Frame();
    EXPECT_NEAR(MainCamera().OrthographicSize, halfway, 0.2f) << "no jump back to the start";
    // With the frame above this is still short of 3 s from the second change, so the zoom must not
    // have arrived; the next 0.3 s takes it past the end.
    world.RunFor(2.8f);
    EXPECT_LT(MainCamera().OrthographicSize, 14.5f);
    world.RunFor(0.3f);
    EXPECT_FLOAT_EQ(MainCamera().OrthographicSize, 14.5f);
}

TEST_F(Cameras, EnteringARestaurantSetsItsLimitsAndStartsWhereItsFloorSays)
{
    // A start of 1.5 lies beyond the whole scroll range and is held at the upper limit, 25.
    Enter(1001, {0, 0}, {8, 20}, 1.5f);
    EXPECT_FLOAT_EQ(game().cameraScrollLimits().Min, 2.0f);
    EXPECT_FLOAT_EQ(game().cameraScrollLimits().Max, 25.0f);
    EXPECT_EQ(game().cameraBounds().Value.Center, (Vector3{4, 13.5f, 0}));
    EXPECT_FLOAT_EQ(Rig().Position().y, 25.0f) << "a start past the top starts at the top";

    // The same floor under id 0 has an upper limit 6 lower than under 1001, and a negative start
    // is held at the lower limit.
    Enter(0, {0, 0}, {8, 20}, -0.2f);
    EXPECT_FLOAT_EQ(game().cameraScrollLimits().Max, 19.0f);
    EXPECT_FLOAT_EQ(Rig().Position().y, 2.0f);
}

TEST_F(Cameras, AResizedWindowReframesTheRestaurantAtOnceAndKeepsItsShareOfTheScroll)
{
    Enter(1001, {0, 0}, {14, 40}, 0.25f);
    const float before = game().cameraScrollLimits().Max - game().cameraScrollLimits().Min;
    // The share is the rig's height within the limits, 0 at the bottom and 1 at the top. It is
    // compared because the limits themselves change with the window's shape.
    const float share = (Rig().Position().y - game().cameraScrollLimits().Min) / before;

    world.engine().SetScreenSize({1280, 800});
    world.Frame();
    world.Frame();
    RestaurantBounds floor{{0, 0}, {14, 40}, 0.25f};
    // The expected framing is worked out by the Framing functions for the same floor and the new
    // screen, so the test checks that the features apply it, not the formula itself.
    const FloorFraming wide = Framing::ForFloor(floor, true, {1280, 800}, {});
    EXPECT_FLOAT_EQ(game().cameraScrollLimits().Min, wide.Min);
    EXPECT_FLOAT_EQ(game().cameraScrollLimits().Max, wide.Max);
    EXPECT_FLOAT_EQ(MainCamera().OrthographicSize, Framing::OrthoSize(wide.Box.Size(), {1280, 800}, {}));
    EXPECT_NEAR((Rig().Position().y - wide.Min) / (wide.Max - wide.Min), share, 1e-4f);

    // Back to the first shape, the first framing comes back.
    world.engine().SetScreenSize({500, 1000});
    world.Frame();
    world.Frame();
    EXPECT_FLOAT_EQ(game().cameraScrollLimits().Max - game().cameraScrollLimits().Min, before);
}

TEST_F(Cameras, TheFloorFollowsTheFingerAndGlidesToAStopWithinHalfASecond)
{
    Enter(1001, {0, 0}, {8, 40}, 0.0f);
    const float start = Rig().Position().y;
    game().ReplaceLastPointerDown(Vector2{0, 10});
    // The finger goes from 10 down to 7, so the rig moves up by the same 3.
    game().ReplacePointerDrag(Vector2{0, 7});
    world.Frame();
    EXPECT_FLOAT_EQ(Rig().Position().y, start + 3.0f);
    game().RemovePointerDrag();
    float last = Rig().Position().y;
    float step = 3.0f;
    // With the drag gone the rig glides on. Each frame may move it no further than the one before,
    // starting from the 3 of the drag, until a frame moves it by nothing.
    for (int frame = 0; frame < 40; ++frame)
    {
        world.Frame();
        const float moved = Rig().Position().y - last;
        EXPECT_LE(moved, step + 1e-4f);
        step = moved;
        last = Rig().Position().y;
    }
    EXPECT_EQ(step, 0.0f);

    // An open panel holds the floor still.
    game().CreateEntity().isOpen(true);
    // Without the open panel this drag would move the rig, as it lies 6 below the pointer's
    // starting point.
    game().ReplacePointerDrag(Vector2{0, 4});
    world.Frame();
    EXPECT_FLOAT_EQ(Rig().Position().y, last);
}

TEST_F(Cameras, AWorldButtonNearTheScreensEdgeSlidesInsideItAndOneInTheMiddleStays)
{
    game().ReplaceCameraBounds(Bounds{.Center = {0, 0, 0}, .Extents = Vector3{10, 9, 1} * 0.5f});
    world.Frame();
    const Camera& camera = MainCamera();
    const float width = camera.PixelRect().Width;
    // The size is 10 and the aspect 0.5, so 5 units show on either side of the centre: signs at
    // 5.2 have their point just outside the screen, those at 3 inside.
    for (const float x : {-5.2f, -3.0f, 0.0f, 3.0f, 5.2f})
    {
        SceneObject& object = world.engine().Scene().Create("Sign");
        object.SetPosition({x, 0.0f, 0.0f});
        object.Add<RectTransform>().SetSizeDelta({300, 110});
        auto& canvas = object.Add<Canvas>(CanvasSpace::World);
        canvas.FacesCamera = canvas.KeepsScreenSize = true;
        SceneObject& slot = object.CreateChild("Slot");
        auto& panel = slot.Add<RectTransform>();
        // The panel fills its slot, so an anchored position of 0 means it sits centred over the
        // sign's point and any other value is the slide.
        panel.FillParent();
        auto& keep = object.Add<KeepOnScreenView>();
        keep.Canvas = canvas;
        keep.Panel = panel;
        world.Frame();
        world.Frame();

        const float scale = canvas.ScaleFactor();
        ASSERT_GT(scale, 0.0f);
        const float at = camera.WorldToScreenPoint(object.Position()).x;
        // The slide is in canvas units and the sign's point in pixels, so the slide is multiplied
        // by the scale, as is half of the 300 width.
        const float centre = at + panel.AnchoredPosition().x * scale;
        const float half = 150.0f * scale;
        EXPECT_GE(centre - half, 0.0f) << x;
        EXPECT_LE(centre + half, width) << x;
        // A sign with more than 24 canvas units free on both sides must not move at all. Nearer
        // the edge, the test asks no more than that it stays on the screen.
        if (at - half > 24.0f * scale && at + half < width - 24.0f * scale)
        {
            EXPECT_FLOAT_EQ(panel.AnchoredPosition().x, 0.0f) << x << ": room enough, it stays over its point";
        }
        // Removed before the next position is tried, so that signs do not pile up in the scene.
        object.Destroy();
        world.Frame();
    }
}

} // namespace
} // namespace brindle
