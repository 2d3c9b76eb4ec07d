/*
 * Draws a 3D scene and an interface on top of it through the engine's own frame loop, then checks
 * single pixels of the screenshot and one click. Build makes a fresh engine, renderer, scene and
 * canvas for each screen size; Shoot runs a frame, which also lays out the interface, and only
 * then are rectangles read to find the pixels to test. The pointer events go in afterwards and
 * need another frame to arrive. The fixture owns the renderer, the engine and the target they draw
 * to, and lets them go in that order.
 */
#include "../render/GpuFixture.h"

#include "engine/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldAnchor.h"

#include <fstream>
#include <sstream>

namespace brindle
{
namespace
{

// Relative to the working directory, so the tests have to be run from the directory that holds
// tests/.
const std::string Models = "tests/engine/render/scene/";
// Used both as a layer number and as a bit position in the culling masks, where it becomes 1u << 5
// = 32.
constexpr int PreviewLayer = 5;

std::string ReadText(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error(path + ": cannot be read");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Reaches only the children that exist at the time of the call, so it has to come after the model
// has been instantiated.
void SetLayer(SceneObject& object, int layer)
{
    object.SetLayer(layer);
    for (SceneObject* child : object.Children())
        SetLayer(*child, layer);
}

// Counts the clicks that reach its object. The count starts at 0 with each Build, which adds a new
// one.
class WorldClicks final : public Behaviour, public IPointerClickHandler
{
public:
    int Count = 0;
    void OnPointerClick(const PointerEvent&) override { ++Count; }
};

// The interface drawn by the real renderer over a small restaurant: a top bar with rich text, a label that follows
// the counter, a scrolling list behind a mask, a dish turning in a preview, and a button the pointer reaches.
class InterfaceOverWorld : public testing::GpuTest
{
protected:
    // Can be called repeatedly in one test. What the previous call made is released first, and the
    // models go only after the engine, so that no scene object outlasts the model it came from.
    void Build(Vector2Int size)
    {
        // The renderer goes before the engine it draws.
        renderer.reset();
        engine.reset();
        models.clear();
        engine = std::make_unique<Engine>(EngineOptions{.ScreenSize = size, .EchoConsole = false});
        renderer = std::make_unique<Renderer>(*engine);
        screen = std::make_unique<RenderTarget>(size);
        // Passed as a plain pointer: the fixture keeps ownership, and the target has to live as
        // long as the renderer uses it.
        renderer->SetScreenTarget(screen.get());
        // Comes before the first Place, which parses the models against this palette.
        palette = Palette::Parse(ReadText(Models + "palette.txt"), "palette.txt");
        material = std::make_shared<Material>("World");
        // The names looked up here and for the floor must be in palette.txt, since the result is
        // dereferenced directly.
        material->SetColor("Cushion", *palette.Find("warning"));
        material->SetColor("Clothes", *palette.Find("ads"));

        SceneObject& world = engine->Scene().Create("World");
        auto floor = std::make_shared<Mesh>(shapes::RoundedBox({9, 12, 0.1f}, 0.04f, *palette.Find("floor")));
        world.CreateChild("Floor").Add<MeshRenderer>(floor, material);
        SceneObject& counter = Place(world, "counter", {0, 2, 0});
        Place(world, "cook", {-1.2f, 3.2f, 0}, 180);
        Place(world, "table", {0, -1.5f, 0});
        Place(world, "dish", {0, -1.5f, -0.72f});
        Place(world, "guest", {-0.75f, -1.5f, -0.3f}, 90);

        SceneObject& rig = engine->Scene().Create("Rig");
        rig.SetPosition({0, 0.5f, 0});
        SceneObject& eye = rig.CreateChild("MainCamera");
        eye.SetLocalRotation(Euler(Vector3{-30, 0, 0}));
        // Moves the eye 60 units back along its own line of sight, so the rig's position stays in
        // the middle of the view whatever the tilt. The distance does not change the size in an
        // orthographic view, but it must keep the scene between the clip planes at 1 and 200.
        eye.SetLocalPosition(eye.LocalRotation() * Vector3{0, 0, -60});
        auto& camera = eye.Add<Camera>();
        camera.OrthographicSize = 7;
        camera.NearClip = 1;
        camera.FarClip = 200;
        camera.Background = Color::Hex(0x8ACF6A);
        // Clears only the preview's bit and leaves the other layers visible. The preview camera
        // below does the reverse and sees that one layer alone.
        camera.CullingMask &= ~(1u << PreviewLayer);

        // The preview: a dish far from the restaurant, on a layer only its own camera sees.
        SceneObject& stage = engine->Scene().Create("PreviewStage");
        stage.SetPosition({100, 100, 0});
        SetLayer(Place(stage, "dish", {0, 0, 0}), PreviewLayer);
        SceneObject& previewEye = stage.CreateChild("PreviewCamera");
        previewEye.SetLocalRotation(Euler(Vector3{-50, 0, 0}));
        previewEye.SetLocalPosition(previewEye.LocalRotation() * Vector3{0, 0, -10});
        auto& previewCamera = previewEye.Add<Camera>();
        previewCamera.OrthographicSize = 0.45f;
        previewCamera.CullingMask = 1u << PreviewLayer;
        previewCamera.Background = Color::Hex(0xF0E4CF);

        // Comes last because the label needs the counter to follow and the panel needs the
        // preview's camera.
        BuildInterface(counter, previewCamera);
    }

    // Parses each model once per Build and keeps it under its name: the dish on the table and the
    // one in the preview share one Model. The turn is in degrees about z, the axis that stands
    // upright on the floor.
    SceneObject& Place(SceneObject& parent, const std::string& name, Vector3 at, float turn = 0)
    {
        auto& model = models[name];
        if (!model)
            model = std::make_unique<Model>(Model::Parse(ReadText(Models + name + ".txt"), name + ".txt", palette));
        SceneObject& object = InstantiateModel(parent, *model, material);
        object.SetLocalPosition(at);
        object.SetLocalRotation(Euler(Vector3{0, 0, turn}));
        return object;
    }

    // The anchor serves as the pivot too, so the position is the distance between the same point
    // of box and parent. With {0.5, 1} and {0, -36} the box hangs from the top centre, its upper
    // edge 36 units below the parent's.
    SceneObject& Box(SceneObject& parent, const char* name, Vector2 size, Vector2 anchor, Vector2 at)
    {
        SceneObject& object = parent.CreateChild(name);
        auto& rect = object.Add<RectTransform>();
        rect.SetAnchors(anchor, anchor);
        rect.SetPivot(anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return object;
    }

    // The text fills its parent and picks a size from 24 up to the given one. It takes the sheet
    // the fixture holds at this moment, so sprites must be set before the first label is made.
    Text& Label(SceneObject& parent, const std::string& text, float size, Color tint)
    {
        SceneObject& object = parent.CreateChild("Label");
        object.Add<RectTransform>().FillParent();
        auto& label = object.Add<Text>();
        label.SetText(text);
        label.SetAutoSize(24, size);
        label.SetAlign(TextAlign::Center);
        label.SetTint(tint);
        label.SetSprites(sprites);
        return label;
    }

    void BuildInterface(SceneObject& counter, Camera& previewCamera)
    {
        sprites = std::make_shared<SpriteSheet>();
        sprites->Sprites = {Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
            <circle cx="32" cy="32" r="27" fill="#FFC53D" stroke="#33304A" stroke-width="6"/></svg>)")};

        SceneObject& canvas = engine->Scene().Create("Canvas");
        canvas.Add<Canvas>();
        SceneObject& cash = Box(canvas, "Cash", {420, 110}, {0.5f, 1}, {0, -36});
        cash.Add<UiImage>().SetRounded(55);
        cash.Require<UiImage>().SetTint(Color::Hex(0x33304A, 0.85f));
        Label(cash, "<sprite=0> <b>12.5K</b>", 60, Color::Hex(0xFFFFFF));

        SceneObject& tag = Box(canvas, "Tag", {260, 84}, {0.5f, 0.5f}, {0, 0});
        tag.Add<UiImage>().SetRounded(42);
        tag.Require<UiImage>().SetTint(Color::Hex(0xFFF8EC));
        auto& anchor = tag.Add<WorldAnchor>();
        anchor.SetTarget(&counter);
        // Negative z points up from the floor, so this lifts the label 1.6 units above the
        // counter's origin.
        anchor.Offset = {0, 0, -1.6f};
        Label(tag, "Open <color=#3DBE6B>now</color>", 40, Color::Hex(0x33304A));

        // Starts 300 units up, clear of the button below, whose top is at 60 + 130 = 190.
        SceneObject& panel = Box(canvas, "Panel", {500, 560}, {1, 0}, {-36, 300});
        panel.Add<UiImage>().SetRounded(48);
        panel.Require<UiImage>().SetTint(Color::Hex(0xFFF8EC));
        SceneObject& viewport = Box(panel, "Viewport", {452, 320}, {0.5f, 0}, {0, 24});
        viewport.Add<UiImage>().SetRounded(28);
        viewport.Require<UiImage>().SetTint(Color::Hex(0xF0E4CF));
        viewport.Add<Mask>();
        auto& scroll = viewport.Add<ScrollView>();
        SceneObject& content = Box(viewport, "Content", {452, 10}, {0.5f, 1}, {0, 0});
        // Replaces the point anchors from Box with the parent's whole top edge. A width delta of 0
        // then means as wide as the viewport, and the height of 10 lasts only until the fitter
        // sets the real one.
        content.Require<RectTransform>().SetAnchors({0, 1}, {1, 1});
        content.Require<RectTransform>().SetSizeDelta({0, 10});
        auto& column = content.Add<ColumnLayout>();
        column.Padding = {12, 12, 12, 12};
        column.Spacing = 12;
        column.ControlChildWidth = column.ExpandChildWidth = true;
        content.Add<ContentSizeFitter>().Vertical = ContentSizeFitter::Fit::PreferredSize;
        scroll.Content = content.Require<RectTransform>();
        const char* dishes[] = {"Cherry cake", "Plum tart", "Warm bun", "Lemon pie", "Rice bowl", "Hot soup"};
        for (const char* dish : dishes)
        {
            // The column sets the width, so 0 will do, while the height of 110 is kept. Six rows,
            // five gaps and the padding make 660 + 60 + 24 = 744 units, more than the viewport's
            // 320, so the mask has something to cut.
            SceneObject& row = Box(content, "Row", {0, 110}, {0, 1}, {0, 0});
            row.Add<UiImage>().SetRounded(28);
            row.Require<UiImage>().SetTint(Color::Hex(0xFFF8EC));
            Label(row, dish, 44, Color::Hex(0x33304A));
        }
        SceneObject& preview = Box(panel, "Preview", {200, 180}, {0.5f, 1}, {0, -20});
        preview.Add<ModelView>().Camera = previewCamera;

        SceneObject& button = Box(canvas, "Go", {360, 130}, {0.5f, 0}, {0, 60});
        button.Add<UiImage>().SetRounded(28);
        button.Require<UiImage>().SetTint(Color::Hex(0x3DBE6B));
        // Owned by its scene object, so the pointer is good only until the next Build or TearDown
        // destroys the engine.
        go = &button.Add<WorldClicks>();
        Label(button, "Serve", 56, Color::Hex(0xFFFFFF));
    }

    Image Shoot(const std::string& file)
    {
        engine->Frame(1.0 / 60.0);
        Image shot = renderer->Screenshot();
        shot.SavePng(ShotPath(file));
        return shot;
    }

    // Follows the order of Build, renderer before engine, and frees the target before the base
    // class takes down its own part.
    void TearDown() override
    {
        renderer.reset();
        engine.reset();
        screen.reset();
        GpuTest::TearDown();
    }

    // Positions count from the bottom left but image rows from the top: y = 0 reads row Height -
    // 1.
    static Color At(const Image& shot, Vector2 screen)
    {
        return shot.At(int(screen.x), shot.Height - 1 - int(screen.y));
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<RenderTarget> screen;
    Palette palette;
    std::shared_ptr<Material> material;
    std::map<std::string, std::unique_ptr<Model>> models;
    std::shared_ptr<SpriteSheet> sprites;
    WorldClicks* go = nullptr;
};

// The largest difference in one channel, from 0 to 1, with alpha left out. A limit of 0.03 allows
// about 7 steps of 255.
float Distance(Color a, Color b)
{
    return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
}

TEST_F(InterfaceOverWorld, TheInterfaceIsDrawnOverTheRestaurantAndTakesThePointer)
{
    for (const Vector2Int size : {Vector2Int{540, 960}, Vector2Int{1080, 2340}})
    {
        Build(size);
        const Image shot = Shoot(fmt::format("interface-over-world-{}x{}.png", size.x, size.y));
        auto& ui = UiSystem::Of(*engine);
        // Read after Shoot, because the frame inside it does the layout. The rectangle is in
        // screen pixels, which At and the pointer both take.
        const Rect button = engine->Scene().Find("Canvas/Go")->Require<RectTransform>().WorldRect();
        // The button's green over the world, away from its label.
        EXPECT_LT(Distance(At(shot, button.Min() + Vector2(button.Width * 0.08f, button.Height * 0.5f)),
                           Color::Hex(0x3DBE6B)),
                  0.03f);
        // The preview shows the dish on its own background, inside the panel.
        const Rect preview = engine->Scene().Find("Canvas/Panel/Preview")->Require<RectTransform>().WorldRect();
        // Near the corner only the preview camera's background shows; the centre must differ from
        // it clearly, or the dish was not drawn.
        EXPECT_LT(Distance(At(shot, preview.Min() + Vector2(3, 3)), Color::Hex(0xF0E4CF)), 0.05f);
        EXPECT_GT(Distance(At(shot, preview.Center()), Color::Hex(0xF0E4CF)), 0.1f);
        // The label over the counter is where the camera sees the counter's top.
        const Rect tag = engine->Scene().Find("Canvas/Tag")->Require<RectTransform>().WorldRect();
        EXPECT_LT(Distance(At(shot, tag.Min() + Vector2(tag.Width * 0.1f, tag.Height * 0.5f)), Color::Hex(0xFFF8EC)),
                  0.03f);
        // The camera looks at y = 0.5 and the counter stands at y = 2, so its label belongs in the
        // upper half.
        EXPECT_GT(tag.Center().y, float(size.y) * 0.5f);

        // Press and release both go in before a single frame, and still have to count as exactly
        // one click.
        engine->Input().PointerDown(button.Center());
        engine->Input().PointerUp(button.Center());
        engine->Frame(1.0 / 60.0);
        EXPECT_EQ(go->Count, 1);
        // The label fills the button and lies over its centre, yet the object found has to be the
        // button.
        EXPECT_EQ(ui.ObjectAt(button.Center())->Name(), "Go");
        EXPECT_LT(renderer->LastFrame().DrawCalls, 60);
    }
}

} // namespace
} // namespace brindle
