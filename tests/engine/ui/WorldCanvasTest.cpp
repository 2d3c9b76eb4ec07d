#include "UiFixture.h"

#include "engine/input/Pointer.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace brindle
{
namespace
{

class Counter final : public Behaviour, public IPointerClickHandler
{
public:
    int Clicks = 0;
    void OnPointerClick(const PointerEvent&) override { ++Clicks; }
};

Rect Around(const UiDrawList& list)
{
    Vector2 lo(1e9f), hi(-1e9f);
    for (const auto& batch : list.Batches)
        for (const auto& v : batch.Mesh.Vertices)
        {
            lo = glm::min(lo, v.Position);
            hi = glm::max(hi, v.Position);
        }
    return Rect::FromMinMax(lo, hi);
}

class WorldCanvasTest : public testing::UiTest
{
protected:
    // The game's view: turned -30 degrees about x and set back along its view.
    Camera& Eye(bool orthographic)
    {
        SceneObject& eye = Engine().Scene().Create("Eye");
        eye.SetLocalRotation(Euler(Vector3{-30.0f, 0.0f, 0.0f}));
        eye.SetLocalPosition(eye.LocalRotation() * Vector3{0.0f, 0.0f, -20.0f});
        auto& camera = eye.Add<Camera>();
        camera.Orthographic = orthographic;
        camera.OrthographicSize = 6.0f;
        camera.NearClip = 1.0f;
        camera.FarClip = 100.0f;
        return camera;
    }

    // A world canvas of the given size in reference units, a hundredth of a unit each.
    SceneObject& Panel(SceneObject& parent, Vector2 size)
    {
        SceneObject& object = parent.CreateChild("Panel");
        object.Add<brindle::Canvas>(CanvasSpace::World);
        object.Require<RectTransform>().SetSizeDelta(size);
        object.SetLocalScale(Vector3(0.01f));
        return object;
    }
};

TEST_F(WorldCanvasTest, APanelTiltedAwayFromAPerspectiveCameraTakesTapsWhereItIsSeen)
{
    Camera& camera = Eye(false);
    SceneObject& machine = Engine().Scene().Create("Machine");
    machine.SetPosition({1.0f, 2.0f, 0.0f});
    // Lying flat on the floor, so that the camera sees it foreshortened and in perspective.
    SceneObject& panel = Panel(machine, {400, 200});
    SceneObject& button = panel.CreateChild("Buy");
    auto& rect = button.Add<RectTransform>();
    rect.SetAnchors({1, 0}, {1, 0});
    rect.SetPivot({1, 0});
    rect.SetSizeDelta({100, 100});
    button.Add<UiImage>();
    auto& clicks = button.Add<Counter>();
    Frame();

    // The button's centre is 1.5 units right of the machine and half a unit below it, on the floor.
    const Vector2 onButton(camera.WorldToScreenPoint({2.5f, 1.5f, 0.0f}));
    EXPECT_EQ(Ui().ObjectAt(onButton), &button);
    // Just past its right edge, far from the camera, it is not hit, though the box round its corners on the
    // screen holds that point: the near corner reaches further out.
    const Vector2 pastEdge(camera.WorldToScreenPoint({3.05f, 1.9f, 0.0f}));
    EXPECT_TRUE(rect.WorldRect().Contains(pastEdge));
    EXPECT_EQ(Ui().ObjectAt(pastEdge), nullptr);
    EXPECT_NEAR(rect.WorldRect().Max().y, camera.WorldToScreenPoint({3.0f, 2.0f, 0.0f}).y, 0.05f);

    Tap(onButton);
    EXPECT_EQ(clicks.Clicks, 1);

    // A screen canvas above shields it.
    SceneObject& cover = Box("Cover", {2000, 4000});
    cover.Add<UiImage>();
    EXPECT_EQ(Ui().ObjectAt(onButton), &cover);
    cover.SetActive(false);

    // Behind the camera it is neither hit nor drawn.
    machine.SetPosition(camera.Object().Position() - camera.Object().Rotation() * Vector3{0.0f, 0.0f, 5.0f});
    Frame();
    EXPECT_EQ(Ui().ObjectAt(Vector2(camera.WorldToScreenPoint(button.Position()))), nullptr);
    EXPECT_TRUE(Ui().BuildDrawList().Batches.empty());
}

TEST_F(WorldCanvasTest, ALabelFollowsItsObjectFacesTheCameraAndKeepsItsSizeOnScreen)
{
    Camera& camera = Eye(true);
    SceneObject& cook = Engine().Scene().Create("Cook");
    cook.SetLocalEulerAngles({0.0f, 0.0f, 70.0f});
    SceneObject& label = cook.CreateChild("Label");
    auto& canvas = label.Add<brindle::Canvas>(CanvasSpace::World);
    canvas.FacesCamera = true;
    canvas.KeepsScreenSize = true;
    label.SetLocalPosition({0.0f, 0.0f, -1.5f});
    label.Require<RectTransform>().SetSizeDelta({300, 100});
    label.Add<UiImage>();
    Frame();

    const auto centre = [&] { return Around(Ui().BuildDrawList()).Center(); };
    const Vector2 over(camera.WorldToScreenPoint(cook.TransformPoint({0.0f, 0.0f, -1.5f})));
    EXPECT_NEAR(centre().x, over.x, 0.5f);
    EXPECT_NEAR(centre().y, over.y, 0.5f);
    // Square to the screen though its parent is turned, and as large as on a screen canvas of 540 x 960.
    const Rect drawn = Around(Ui().BuildDrawList());
    EXPECT_NEAR(drawn.Width, 300 * 0.5f, 0.5f);
    EXPECT_NEAR(drawn.Height, 100 * 0.5f, 0.5f);

    cook.SetPosition({3.0f, -2.0f, 0.0f});
    camera.OrthographicSize = 12.0f;
    Frame();
    const Vector2 moved(camera.WorldToScreenPoint({3.0f, -2.0f, -1.5f}));
    EXPECT_NEAR(centre().x, moved.x, 0.5f);
    EXPECT_NEAR(centre().y, moved.y, 0.5f);
    EXPECT_NEAR(Around(Ui().BuildDrawList()).Width, 150.0f, 0.5f);

    // Sized in the world instead, it shrinks as the camera zooms out.
    canvas.KeepsScreenSize = false;
    const float before = Around(Ui().BuildDrawList()).Width;
    camera.OrthographicSize = 24.0f;
    Frame();
    EXPECT_NEAR(Around(Ui().BuildDrawList()).Width, before / 2, 0.5f);
}

TEST_F(WorldCanvasTest, TextInTheWorldIsRasterisedAtTheSizeItIsSeenAndDrawnUnderTheScreen)
{
    Camera& camera = Eye(true);
    SceneObject& near = Engine().Scene().Create("Near");
    SceneObject& far = Engine().Scene().Create("Far");
    far.SetPosition({0.0f, 6.0f, 0.0f});
    Text* texts[2];
    for (int i = 0; i < 2; ++i)
    {
        SceneObject& label = (i == 0 ? near : far).CreateChild("Label");
        auto& canvas = label.Add<brindle::Canvas>(CanvasSpace::World);
        canvas.FacesCamera = true;
        canvas.KeepsScreenSize = true;
        label.Require<RectTransform>().SetSizeDelta({400, 100});
        label.Add<UiImage>();
        SceneObject& line = label.CreateChild("Text");
        line.Add<RectTransform>().FillParent();
        texts[i] = &line.Add<Text>();
        texts[i]->SetText(i == 0 ? "near" : "far");
        texts[i]->SetSize(60);
    }
    SceneObject& bar = Box("Bar", {100, 100});
    bar.Add<UiImage>();
    Frame();

    // One reference unit is half a pixel on this screen, as on its screen canvas.
    EXPECT_NEAR(texts[0]->Rect().PixelsPerUnit(), 0.5f, 1e-4f);
    const UiDrawList list = Ui().BuildDrawList();
    // The far label first, the near one over it, the screen's bar over both.
    ASSERT_EQ(list.Batches.size(), 5u);
    EXPECT_NE(list.Batches[3].Texture, nullptr);
    EXPECT_EQ(list.Batches.back().Texture, nullptr);
    const float farthest = camera.WorldToScreenPoint(far.Position()).y;
    EXPECT_NEAR(Around(UiDrawList{{list.Batches.front()}}).Center().y, farthest, 20.0f);

    // Glyph quads on whole pixels: the text stays sharp.
    for (const auto& batch : list.Batches)
        if (batch.Texture)
            for (const auto& v : batch.Mesh.Vertices)
            {
                EXPECT_NEAR(v.Position.x, std::round(v.Position.x), 1e-3f);
                EXPECT_NEAR(v.Position.y, std::round(v.Position.y), 1e-3f);
            }
}

TEST_F(WorldCanvasTest, AListOnTheFloorScrollsUnderTheFingerAndKeepsItsPlaceWhenTheFingerLeavesThePlane)
{
    Camera& camera = Eye(false);
    // Tilted up off the floor, so that the top of the view looks over its far edge and past its plane.
    SceneObject& panel = Panel(Engine().Scene().Create("Counter"), {400, 300});
    panel.SetLocalEulerAngles({50.0f, 0.0f, 0.0f});
    panel.Add<UiImage>();
    panel.Add<RectMask>();
    auto& scroll = panel.Add<ScrollView>();
    scroll.Inertia = false;
    scroll.MovementType = ScrollView::Movement::Clamped;
    SceneObject& content = panel.CreateChild("Content");
    auto& rect = content.Add<RectTransform>();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 1200});
    scroll.Content = rect;
    Frame();

    // Down on the list and a hundred units up it: the rows follow the finger.
    const Vector2 from(camera.WorldToScreenPoint(panel.TransformPoint({0.0f, 0.0f, 0.0f})));
    const Vector2 along(camera.WorldToScreenPoint(panel.TransformPoint({0.0f, 100.0f, 0.0f})));
    Engine().Input().PointerDown(from);
    Frame();
    Engine().Input().PointerMove(along);
    Frame();
    EXPECT_NEAR(rect.AnchoredPosition().y, 100.0f, 0.5f);

    // On past the horizon, where the finger's ray no longer meets the floor: the rows stay where they were.
    const Vector2 sky(along.x, float(Engine().Screen().Size.y) - 1.0f);
    Vector2 onPlane;
    ASSERT_FALSE(panel.Get<brindle::Canvas>()->ScreenToPlane(panel, sky, onPlane));
    Engine().Input().PointerMove(sky);
    Frame();
    Engine().Input().PointerUp(sky);
    Frame();
    EXPECT_NEAR(rect.AnchoredPosition().y, 100.0f, 0.5f);

    // And the next drag carries on from there.
    Engine().Input().PointerDown(from);
    Frame();
    Engine().Input().PointerMove(along);
    Frame();
    Engine().Input().PointerUp(along);
    Frame();
    EXPECT_NEAR(rect.AnchoredPosition().y, 200.0f, 0.5f);
}

TEST_F(WorldCanvasTest, AListTurnedOnTheFloorShowsItsRowsOnlyInsideItsOwnEdges)
{
    Eye(true);
    SceneObject& panel = Panel(Engine().Scene().Create("Counter"), {400, 300});
    panel.SetLocalEulerAngles({0.0f, 0.0f, 35.0f});
    panel.Add<RectMask>();
    // A row far wider and taller than the list, as a list's content is.
    Box("Row", {1200, 900}, &panel).Add<UiImage>();
    Frame();

    const UiDrawList list = Ui().BuildDrawList();
    ASSERT_FALSE(list.Batches.empty());
    const auto& rect = panel.Require<RectTransform>();
    const Rect inside = rect.LocalRect();
    float area = 0.0f;
    for (const auto& batch : list.Batches)
    {
        for (const auto& v : batch.Mesh.Vertices)
        {
            const Vector2 local = rect.WorldToLocal(v.Position);
            EXPECT_GE(local.x, inside.X - 1.0f);
            EXPECT_LE(local.x, inside.X + inside.Width + 1.0f);
            EXPECT_GE(local.y, inside.Y - 1.0f);
            EXPECT_LE(local.y, inside.Y + inside.Height + 1.0f);
        }
        const auto& m = batch.Mesh;
        for (std::size_t t = 0; t + 2 < m.Indices.size(); t += 3)
        {
            const Vector2 a = m.Vertices[m.Indices[t]].Position, b = m.Vertices[m.Indices[t + 1]].Position,
                          c = m.Vertices[m.Indices[t + 2]].Position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
    }
    // And the whole of the list is covered: as much of the screen as the list's own corners hold.
    const auto corners = rect.WorldCorners();
    float own = 0.0f;
    for (int i = 0; i < 4; ++i)
        own += corners[i].x * corners[(i + 1) % 4].y - corners[(i + 1) % 4].x * corners[i].y;
    EXPECT_NEAR(area, std::abs(own) / 2, std::abs(own) / 2 * 0.01f);
}

} // namespace
} // namespace brindle
