/*
 * Checks lines, progress bars, auto scrolling and tutorial indicators on a small engine built
 * afresh in each test that needs one. Line tests set a component's fields and read the mesh it
 * builds through LineProbe, without running a frame. The others change state, let simulated time
 * pass with RunFor and compare positions, scales or fill. Frames are a tenth of a second long, so
 * values caught in the middle of an animation are compared with tolerances of that order.
 */
#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "framework/lines/UiMeshLine.h"
#include "framework/tutorial/TutorialIndicators.h"
#include "framework/widgets/ProgressBar.h"
#include "model/paths/IPath.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brindle
{
namespace
{

// An engine with one canvas whose frames last a tenth of a second.
class Widgets
{
public:
    Widgets() : _engine(EngineOptions{.ScreenSize = {1080, 1920}, .EchoConsole = false})
    {
        Canvas = &_engine.Scene().Create("Canvas");
        // The member named Canvas hides the type of the same name inside this class, hence the
        // namespace.
        Canvas->Add<brindle::Canvas>();
    }

    Engine& engine() { return _engine; }
    // Without a parent the object goes under the canvas. It already has its RectTransform, so
    // callers can Require one at once.
    SceneObject& Child(const char* name, SceneObject* parent = nullptr)
    {
        SceneObject& object = (parent ? *parent : *Canvas).CreateChild(name);
        object.Add<RectTransform>();
        return object;
    }
    // The small slack absorbs rounding in the sum: ten steps of 0.1 add up to slightly less than
    // 1.0, and without it RunFor(1.0) would run an eleventh frame.
    void RunFor(double seconds, double dt = 0.1)
    {
        for (double t = 0; t < seconds - 1e-9; t += dt)
            _engine.Frame(dt);
    }

    SceneObject* Canvas = nullptr;

private:
    Engine _engine;
};

// A line that only measures: its parts are built as the interface would build them.
struct LineProbe
{
    // A graphic with no parts gives a shared empty mesh, so "draws nothing" can be checked like
    // any other mesh.
    static const UiMesh& Mesh(Graphic& graphic)
    {
        const auto& parts = graphic.Parts(1.0f);
        static const UiMesh empty;
        return parts.empty() ? empty : parts[0].Mesh;
    }
};

TEST(UiLines, AStraightLineIsOneQuadAcrossItsWidth)
{
    Widgets widgets;
    auto& line = widgets.Child("Line").Add<UiMeshLine>();
    line.P0 = {0, 0};
    line.P1 = {0, 25};
    line.P2 = {0, 75};
    line.P3 = {0, 100};
    line.Width = 10;
    line.PointCount = 1;
    const UiMesh& mesh = LineProbe::Mesh(line);
    ASSERT_EQ(mesh.Vertices.size(), 4u);
    // The line runs straight up from 0 to 100, so a width of 10 puts its corners 5 to either side.
    // The order is right foot, left foot, left top, right top; u runs across the width and v along
    // the length.
    const Vector2 corners[] = {{5, 0}, {-5, 0}, {-5, 100}, {5, 100}};
    const Vector2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(mesh.Vertices[i].Position.x, corners[i].x, 1e-4) << i;
        EXPECT_NEAR(mesh.Vertices[i].Position.y, corners[i].y, 1e-4) << i;
        EXPECT_EQ(mesh.Vertices[i].Uv, uvs[i]) << i;
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    EXPECT_EQ(mesh.Indices, (std::vector<std::uint32_t>{0, 2, 1, 3, 2, 0}));

    line.PointCount = 0;
    line.SetDirty();
    EXPECT_TRUE(LineProbe::Mesh(line).Indices.empty());
}

TEST(UiLines, TheSplinesHandlesFollowItsPointsAndItsCurveIsKept)
{
    // Three points give seven control points: the points sit at 0, 3 and 6, with two handles
    // between neighbours, so c[2] and c[4] lie on either side of the middle point.
    const auto c = UiLines::SplineControlPoints({{0, 0}, {200, 200}, {0, 400}}, 0.3f);
    ASSERT_EQ(c.size(), 7u);
    // Both neighbours are 200 * sqrt(2), about 282.8, from the middle point, so a handle is 0.3 of
    // that, about 84.9. The middle handles run parallel to the line between the neighbours, which
    // is vertical here.
    const float h = 0.3f * std::sqrt(2.0f) * 200.0f;
    EXPECT_NEAR(c[2].x, 200, 1e-3);
    EXPECT_NEAR(c[2].y, 200 - h, 1e-3);
    EXPECT_NEAR(c[4].y, 200 + h, 1e-3);
    EXPECT_NEAR(glm::length(c[1] - c[0]), h, 1e-3);
    EXPECT_NEAR(glm::length(c[5] - c[6]), h, 1e-3);
    // c[1] lies on the way from the first point to c[2].
    EXPECT_NEAR(c[1].x / c[1].y, c[2].x / c[2].y, 1e-4);

    // The equal points are control points 3 and 6. The stretch between them has no length, so
    // handle 5 falls on point 6.
    const auto repeated = UiLines::SplineControlPoints({{0, 0}, {100, 0}, {100, 0}, {200, 0}}, 0.3f);
    EXPECT_EQ(repeated[6], repeated[5]) << "two equal points give handles of no length";
    EXPECT_TRUE(UiLines::SplineControlPoints({{0, 0}, {1, 1}}, 0.3f).empty());

    Widgets widgets;
    auto& spline = widgets.Child("Route").Add<UiSpline>();
    const auto path = spline.Path();
    ASSERT_TRUE(path);
    // Points has not been set, so this is the end of the component's default route.
    EXPECT_NEAR(path->Evaluate01(1).Position.y, 400, 1e-3);
    spline.Points = {{0, 0}, {10, 0}, {20, 0}};
    EXPECT_EQ(spline.Path(), path) << "the curve is made once";
    spline.Points = {{0, 0}};
    auto& empty = widgets.Child("Empty").Add<UiSpline>();
    // Set before the first call to Path, since a curve once made is kept whatever happens to
    // Points later.
    empty.Points = {{0, 0}};
    EXPECT_EQ(empty.Path(), nullptr);
    EXPECT_TRUE(LineProbe::Mesh(empty).Indices.empty());
}

TEST(UiLines, TheSplinesTextureRunsOnAlongTheCurveAndWrapsAtWholeNumbers)
{
    Widgets widgets;
    auto& spline = widgets.Child("Route").Add<UiSpline>();
    spline.PointCount = 4;
    spline.UvScale = 2;
    const UiMesh& mesh = LineProbe::Mesh(spline);
    ASSERT_EQ(mesh.Vertices.size(), 16u);
    // Four quads share a v range of 2, so each covers 0.5. A value that reaches a whole number
    // reads 0: the second quad runs from 0.5 to 0, not to 1. Vertex 0 of a quad is at its start
    // and vertex 2 at its end.
    const float starts[] = {0.0f, 0.5f, 0.0f, 0.5f};
    const float ends[] = {0.5f, 0.0f, 0.5f, 0.0f};
    for (int quad = 0; quad < 4; ++quad)
    {
        EXPECT_FLOAT_EQ(mesh.Vertices[quad * 4].Uv.y, starts[quad]) << quad;
        EXPECT_FLOAT_EQ(mesh.Vertices[quad * 4 + 2].Uv.y, ends[quad]) << quad;
    }
}

TEST(ProgressBars, FillTheirMaterialUnclampedAndOverTime)
{
    Widgets widgets;
    SceneObject& object = widgets.engine().Scene().Create("Plant");
    auto& bar = object.Add<ProgressBar>();
    bar.Material = std::make_shared<Material>();
    bar.SetProgress(1.5f);
    EXPECT_EQ(bar.Material->GetFloat(ProgressBar::Fill), 1.5f);

    // Goes from 0.4 to 1.0 in 2 s, so after 1 s it should read 0.4 + 0.6 / 2 = 0.7. One frame
    // moves it by 0.03, and the tolerance allows two.
    ProgressBarExtensions::DoFill(bar, 0.4f, 1.0f, 2.0f).SetEase(Ease::Linear);
    widgets.RunFor(1.0);
    EXPECT_NEAR(bar.Progress(), 0.7f, 0.06f);
    widgets.RunFor(1.1);
    EXPECT_FLOAT_EQ(bar.Progress(), 1.0f);
    ProgressBarExtensions::DoFill(bar, 0.0f, 1.0f).SetEase(Ease::Linear);
    // From 1.0 down to 0 in 1 s, half the time leaves 0.5; a frame is worth 0.1 here.
    widgets.RunFor(0.5);
    EXPECT_NEAR(bar.Progress(), 0.5f, 0.11f) << "the second form starts where the bar stands";
}

TEST(AutoScroll, WaitsForTheContentAndStopsAtItsEnd)
{
    Widgets widgets;
    SceneObject& viewport = widgets.Child("Shop");
    viewport.Require<RectTransform>().SetSizeDelta({800, 1000});
    viewport.Add<UiImage>();
    auto& scroll = viewport.Add<ScrollView>();
    SceneObject& content = widgets.Child("Content", &viewport);
    auto& contentRect = content.Require<RectTransform>();
    // Hung from the viewport's top edge by its own top edge, so a positive anchored y is the
    // distance scrolled down.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 0});
    scroll.Content = contentRect;
    auto& column = content.Add<ColumnLayout>();
    column.Padding.Top = 24;
    SceneObject& row = widgets.Child("Row", &content);
    row.Require<RectTransform>().SetAnchoredPosition({0, -1500});
    auto& auto_ = viewport.Add<AutoScrollView>();
    auto_.ScrollArea = scroll;

    auto_.ScrollToTarget(row);
    widgets.RunFor(0.2);
    // The content still lacks the height to hold the row, so the request waits and nothing moves.
    EXPECT_FALSE(auto_.IsReady());
    EXPECT_EQ(contentRect.AnchoredPosition().y, 0.0f);

    // The sizes below are set by hand, so the layout is switched off first. Its top padding still
    // counts in the scroll position.
    column.SetEnabled(false);
    contentRect.SetSizeDelta({0, 2000});
    row.Require<RectTransform>().SetAnchoredPosition({0, -500});
    row.Require<RectTransform>().SetSizeDelta({100, 100});
    widgets.RunFor(0.1);
    ASSERT_TRUE(auto_.IsReady());
    // The row's middle is 500 down, its top edge half a height (50) higher, and the padding of 24
    // stays visible above it: 426.
    EXPECT_FLOAT_EQ(contentRect.AnchoredPosition().y, 500 - 50 - 24)
        << "the row's top edge, not its middle, at the top";

    row.Require<RectTransform>().SetAnchoredPosition({0, -1900});
    auto_.ScrollToTarget(row);
    // The row alone would ask for 1900 - 50 - 24 = 1826, but 2000 of content in a viewport of 1000
    // leaves 1000 to scroll. Once ready, the view moves within the call, with no frame needed.
    EXPECT_FLOAT_EQ(contentRect.AnchoredPosition().y, 2000 - 1000) << "never past the content's end";
}

TEST(TutorialIndicators, FlyInFromEightTimesTheirBobThenBobForAsLongAsTheyShow)
{
    Widgets widgets;
    SceneObject& holder = widgets.Child("Hint");
    SceneObject& arrow = widgets.Child("Arrow", &holder);
    // Kept inactive while it is set up, because the entrance starts on activation and needs the
    // arrow by then.
    holder.SetActive(false);
    auto& view = holder.Add<TutorialIndicatorView>();
    view.ArrowTransform = arrow.Require<RectTransform>();
    // Created after the holder, so the holder is not the last child until its activation moves it
    // there.
    widgets.Child("Other");

    holder.SetActive(true);
    auto& rect = arrow.Require<RectTransform>();
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{0, 400}));
    EXPECT_EQ(arrow.LocalScale(), Vector3{8.0f});
    EXPECT_EQ(widgets.Canvas->Children().back(), &holder) << "drawn above its siblings";

    // The entrance takes 0.2 s, then each bob 0.7 s: up 50 in 0.5 s with a squash, back in 0.2 s.
    widgets.RunFor(0.3);
    EXPECT_NEAR(arrow.LocalScale().x, 1.0f, 0.12f);
    std::vector<float> heights;
    float squash = 1.0f;
    // 14 frames are 1.4 s, exactly two bobs, so samples seven apart are at the same phase.
    for (int frame = 0; frame < 14; ++frame)
    {
        widgets.RunFor(0.1);
        heights.push_back(rect.AnchoredPosition().y);
        squash = std::min(squash, arrow.LocalScale().y);
    }
    EXPECT_NEAR(*std::max_element(heights.begin(), heights.end()), 50, 1.0);
    EXPECT_NEAR(*std::min_element(heights.begin(), heights.end()), 0, 1.0);
    EXPECT_NEAR(squash, 0.9f, 0.01f);
    // Searches the first bob alone, so that the index plus 7 stays within the 14 samples.
    const auto top = std::max_element(heights.begin(), heights.begin() + 7) - heights.begin();
    EXPECT_NEAR(heights[std::size_t(top) + 7], heights[std::size_t(top)], 1.0) << "a bob every 0.7 s";
    const float stood = rect.AnchoredPosition().y;

    holder.SetActive(false);
    widgets.RunFor(0.3);
    EXPECT_EQ(rect.AnchoredPosition().y, stood) << "hidden, it stops where it stands";
    holder.SetActive(true);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{0, 400}));

    SceneObject& marker = widgets.engine().Scene().Create("Marker");
    marker.SetActive(false);
    marker.Add<TutorialIndicatorWorldBehaviour>();
    marker.SetActive(true);
    // The world marker rises towards negative z: it starts at 8 * 0.5 = 4 up, and the smallest z
    // seen later is the top of its bob.
    EXPECT_EQ(marker.LocalPosition(), (Vector3{0, 0, -4}));
    widgets.RunFor(0.3);
    float lowest = 0.0f;
    for (int frame = 0; frame < 10; ++frame)
    {
        widgets.RunFor(0.1);
        lowest = std::min(lowest, marker.LocalPosition().z);
    }
    EXPECT_NEAR(lowest, -0.5f, 0.03f) << "half a tile up at the top of its bob";
}

} // namespace
} // namespace brindle
