#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace brindle
{
namespace
{

// A shop list of rows, each a rounded panel, a rich-text title, a price and a bar, in a masked scroll view.
SceneObject& BuildList(Engine& engine, int rows)
{
    SceneObject& canvas = engine.Scene().Create("Canvas");
    canvas.Add<Canvas>();
    SceneObject& viewport = canvas.CreateChild("Viewport");
    viewport.Add<RectTransform>().SetSizeDelta({900, 1400});
    viewport.Add<UiImage>().SetRounded(28);
    viewport.Add<RectMask>();
    auto& scroll = viewport.Add<ScrollView>();
    SceneObject& content = viewport.CreateChild("Content");
    auto& rect = content.Add<RectTransform>();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 10});
    scroll.Content = rect;
    auto& column = content.Add<ColumnLayout>();
    column.Spacing = 12;
    column.ControlChildWidth = column.ExpandChildWidth = true;
    content.Add<ContentSizeFitter>().Vertical = ContentSizeFitter::Fit::PreferredSize;
    for (int i = 0; i < rows; ++i)
    {
        SceneObject& row = content.CreateChild("Row");
        row.Add<RectTransform>().SetSizeDelta({0, 180});
        row.Add<UiImage>().SetRounded(28);
        SceneObject& title = row.CreateChild("Title");
        title.Add<RectTransform>().SetSizeDelta({500, 80});
        title.Add<Text>().SetText(fmt::format("Dish <b>{}</b> <color=#3DBE6B>+{}%</color>", i, i % 40));
        SceneObject& bar = row.CreateChild("Bar");
        bar.Add<RectTransform>().SetSizeDelta({400, 28});
        auto& fill = bar.Add<UiImage>();
        fill.SetRounded(14);
        fill.SetFill(FillMethod::Horizontal);
        fill.SetFillAmount(float(i % 10) / 10.0f);
    }
    return content;
}

// A frame of a screen holding a long list while it scrolls: layout, then what to draw.
void FrameOfAScrollingList(benchmark::State& state)
{
    Engine engine{{.ScreenSize = {1080, 2340}, .EchoConsole = false}};
    SceneObject& content = BuildList(engine, int(state.range(0)));
    auto& rect = content.Require<RectTransform>();
    auto& ui = UiSystem::Of(engine);
    engine.Frame(1.0 / 60);
    float y = 0;
    for (auto _ : state)
    {
        y = y > 2000 ? 0 : y + 7;
        rect.SetAnchoredPosition({0, y});
        engine.Frame(1.0 / 60);
        benchmark::DoNotOptimize(ui.BuildDrawList().TriangleCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameOfAScrollingList)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// A frame of a floor with many amounts written over it, each a world canvas that faces the camera and keeps its size
// on the screen, while the camera scrolls: their fitting, layout and projection, then what to draw.
void FrameOfWorldLabels(benchmark::State& state)
{
    Engine engine{{.ScreenSize = {1080, 2340}, .EchoConsole = false}};
    SceneObject& eye = engine.Scene().Create("Eye");
    eye.SetLocalEulerAngles({-30, 0, 0});
    auto& camera = eye.Add<Camera>();
    camera.OrthographicSize = 10;
    camera.FarClip = 200;
    for (int i = 0; i < int(state.range(0)); ++i)
    {
        SceneObject& label = engine.Scene().Create("Label");
        label.SetPosition({float(i % 8) - 4, float(i / 8) - 4, -1.5f});
        label.Add<RectTransform>().SetSizeDelta({480, 90});
        auto& canvas = label.Add<Canvas>(CanvasSpace::World);
        canvas.FacesCamera = true;
        canvas.KeepsScreenSize = true;
        SceneObject& line = label.CreateChild("Text");
        line.Add<RectTransform>().FillParent();
        auto& text = line.Add<Text>();
        text.SetText(fmt::format("{}.{}K", i, i % 10));
        text.SetOutline(Color::Hex(0x33304A), 4);
    }
    auto& ui = UiSystem::Of(engine);
    engine.Frame(1.0 / 60);
    float y = 0;
    for (auto _ : state)
    {
        y = y > 20 ? -60 : y + 0.1f;
        eye.SetPosition(eye.LocalRotation() * Vector3{0, 0, -60} + Vector3{0, y, 0});
        engine.Frame(1.0 / 60);
        benchmark::DoNotOptimize(ui.BuildDrawList().TriangleCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameOfWorldLabels)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

// Setting a paragraph of rich text afresh in a box, as a counter that changes every frame does.
void SettingAParagraph(benchmark::State& state)
{
    Engine engine{{.EchoConsole = false}};
    auto& font = UiSystem::Of(engine).TextFont();
    const RichText text = ParseRichText("Every dish that leaves the kitchen <b>warm</b> earns a little more, and a "
                                        "<color=#3DBE6B>happy guest</color> tells a friend about the place.");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            LayoutText(font, text, {.AutoSize = true, .MinSize = 24, .MaxSize = 60}, {0, 0, 700, 300}, 1.0f));
}
BENCHMARK(SettingAParagraph)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brindle
