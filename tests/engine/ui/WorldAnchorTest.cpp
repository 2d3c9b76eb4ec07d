/*
 * Checks two links between the interface and a camera: a label placed over the projected position
 * of a scene object, and a view that has a camera draw into a texture it shows. The tests change
 * the scene, run a frame and then read the result, because placement and texture size are brought
 * up to date during the frame.
 */
#include "UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/WorldAnchor.h"

namespace brindle
{
namespace
{

using WorldAnchorTest = testing::UiTest;

TEST_F(WorldAnchorTest, ALabelStaysOverItsPointAndHidesBehindTheCamera)
{
    SceneObject& eye = Engine().Scene().Create("Camera");
    auto& camera = eye.Add<Camera>();
    camera.Orthographic = false;
    eye.SetPosition({0, 0, -10});

    SceneObject& counter = Engine().Scene().Create("Counter");
    counter.SetPosition({2, 1, 0});
    SceneObject& tag = Box("PriceTag", {120, 60});
    tag.Add<UiImage>();
    auto& anchor = tag.Add<WorldAnchor>();
    anchor.SetTarget(&counter);
    anchor.Offset = {0, 0, -1};
    Frame();

    // The offset is added to the target's position before projecting: (2, 1, 0) plus (0, 0, -1)
    // gives (2, 1, -1).
    const Vector3 expected = camera.WorldToScreenPoint({2, 1, -1});
    const Vector2 placed = tag.Require<RectTransform>().WorldRect().Center();
    EXPECT_NEAR(placed.x, expected.x, 0.01f);
    EXPECT_NEAR(placed.y, expected.y, 0.01f);
    EXPECT_EQ(Ui().ObjectAt(placed), &tag);

    // It moves with the counter the same frame.
    counter.SetPosition({-1, 0, 0});
    Frame();
    EXPECT_NEAR(tag.Require<RectTransform>().WorldRect().Center().x, camera.WorldToScreenPoint({-1, 0, -1}).x, 0.01f);

    // Behind the camera it is neither drawn nor hit.
    counter.SetPosition({0, 0, -30});
    Frame();
    EXPECT_TRUE(anchor.IsHidden());
    // The tag holds the one image in this scene, so an empty list proves that hiding it stops its
    // drawing.
    EXPECT_TRUE(Ui().BuildDrawList().Batches.empty());
    EXPECT_EQ(Ui().ObjectAt(tag.Require<RectTransform>().WorldRect().Center()), nullptr);

    // When the counter goes, the tag stays where it was last shown.
    counter.SetPosition({1, 1, 0});
    Frame();
    const Vector2 last = tag.Require<RectTransform>().WorldRect().Center();
    counter.Destroy();
    Frame();
    Frame();
    EXPECT_EQ(tag.Require<RectTransform>().WorldRect().Center(), last);
}

TEST_F(WorldAnchorTest, AModelViewGivesItsCameraATextureTheSizeOfItsPixels)
{
    SceneObject& eye = Engine().Scene().Create("PreviewCamera");
    auto& camera = eye.Add<Camera>();
    SceneObject& preview = Box("Preview", {300, 400});
    auto& view = preview.Add<ModelView>();
    view.Camera = camera;
    Frame();

    // Half a pixel a unit on this screen.
    ASSERT_TRUE(view.Picture());
    EXPECT_EQ(view.Picture()->Size(), Vector2Int(150, 200));
    EXPECT_EQ(camera.Target, view.Picture());
    EXPECT_EQ(preview.Require<RawImage>().Texture(), view.Picture());

    preview.Require<RectTransform>().SetSizeDelta({600, 400});
    // Resolution multiplies the pixel size: 600 x 400 units cover 300 x 200 pixels here, and twice
    // that is 600 x 400.
    view.Resolution = 2;
    Frame();
    EXPECT_EQ(view.Picture()->Size(), Vector2Int(600, 400));
    EXPECT_EQ(camera.Target, view.Picture());

    // Disabling the view releases the camera at once, with no frame in between, so it no longer
    // draws into the view's texture.
    view.SetEnabled(false);
    EXPECT_EQ(camera.Target, nullptr);
}

} // namespace
} // namespace brindle
