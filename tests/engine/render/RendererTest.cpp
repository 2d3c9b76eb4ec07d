#include "GpuFixture.h"

#include "engine/Engine.h"
#include "engine/render/Batch2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/SceneObject.h"

namespace brindle
{
namespace
{

const Color Ink = Color::Hex(0x33304A);
const Color Go = Color::Hex(0x3DBE6B);
const Color Warning = Color::Hex(0xEF4B5B);
const Color Ads = Color::Hex(0x3FA7F0);
const Color Sky = Color::Hex(0xFFFFFF);

float Distance(Color a, Color b)
{
    return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
}

// A 64 x 64 screen seen from straight above by an orthographic camera 8 units across, unlit unless asked.
class RendererTest : public testing::GpuTest
{
protected:
    void SetUp() override
    {
        GpuTest::SetUp();
        engine = std::make_unique<Engine>(EngineOptions{.ScreenSize = {64, 64}, .EchoConsole = false});
        renderer = std::make_unique<Renderer>(*engine);
        screen = std::make_unique<RenderTarget>(Vector2Int{64, 64});
        renderer->SetScreenTarget(screen.get());
        SceneObject& eye = engine->Scene().Create("Camera");
        eye.SetPosition({0.0f, 0.0f, -20.0f});
        camera = &eye.Add<Camera>();
        camera->OrthographicSize = 4.0f;
        camera->Background = Sky;
        flat = std::make_shared<Material>("Flat");
        flat->Lit = false;
    }

    void TearDown() override
    {
        renderer.reset();
        engine.reset();
        screen.reset();
        GpuTest::TearDown();
    }

    MeshRenderer& Box(Vector3 at, Color color, Vector3 size = Vector3{2.0f})
    {
        SceneObject& object = engine->Scene().Create("Box");
        object.SetPosition(at);
        return object.Add<MeshRenderer>(std::make_shared<Mesh>(shapes::RoundedBox(size, 0.0f, color)), flat);
    }

    Image Frame()
    {
        engine->Frame(1.0 / 60.0);
        return renderer->Screenshot();
    }

    // A world point on the floor plane to its pixel: 8 pixels a unit, y up.
    static Color At(const Image& image, float x, float y)
    {
        return image.At(int(32.0f + x * 8.0f), int(32.0f - y * 8.0f));
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<RenderTarget> screen;
    Camera* camera = nullptr;
    std::shared_ptr<Material> flat;
};

TEST_F(RendererTest, ClockwiseFacesShowAndTheirBacksAreCulled)
{
    // Two triangles seen from the camera: one wound clockwise on screen, one counterclockwise.
    auto triangle = [&](Vector3 offset, bool clockwise) {
        auto mesh = std::make_shared<Mesh>();
        const Vector3 a = offset + Vector3{-1, -1, 0}, b = offset + Vector3{0, 1, 0}, c = offset + Vector3{1, -1, 0};
        mesh->SetPositions(clockwise ? std::vector<Vector3>{a, b, c} : std::vector<Vector3>{a, c, b});
        mesh->SetIndices({0, 1, 2});
        mesh->SetColors({Go, Go, Go});
        engine->Scene().Create("Triangle").Add<MeshRenderer>(mesh, flat);
    };
    triangle({-2.0f, 0.0f, 0.0f}, true);
    triangle({2.0f, 0.0f, 0.0f}, false);
    Box({0.0f, -3.0f, 0.0f}, Warning, Vector3{1.0f});
    const Image image = Frame();
    EXPECT_LT(Distance(At(image, -2.0f, -0.3f), Go), 0.02f);
    EXPECT_LT(Distance(At(image, 2.0f, -0.3f), Sky), 0.02f);
    // A closed shape shows its outside from any side.
    EXPECT_LT(Distance(At(image, 0.0f, -3.0f), Warning), 0.02f);
}

TEST_F(RendererTest, RenderersOfOneMeshAndMaterialAreOneDrawCallWithTheirOwnTints)
{
    auto mesh = std::make_shared<Mesh>(shapes::RoundedBox(Vector3{0.2f}, 0.05f, Color{}));
    for (int i = 0; i < 300; ++i)
    {
        SceneObject& object = engine->Scene().Create("Crate");
        object.SetPosition({-3.9f + 0.39f * float(i % 20), -3.9f + 0.39f * float(i / 20), 0.0f});
        object.Add<MeshRenderer>(mesh, flat);
    }
    // One of them tinted alone; the material stays as it was for the others.
    auto* tinted = Graphics::Of(*engine).MeshRenderers()[0];
    tinted->SetTint(Warning);
    const Image image = Frame();
    EXPECT_EQ(renderer->LastFrame().DrawCalls, 1);
    EXPECT_EQ(renderer->LastFrame().Triangles, int(300 * mesh->TriangleCount()));
    EXPECT_LT(Distance(At(image, -3.9f, -3.9f), Warning), 0.02f);
    EXPECT_LT(Distance(At(image, -3.51f, -3.9f), Color{}), 0.02f);
    EXPECT_FALSE(flat->GetColor("_Color").has_value());
}

TEST_F(RendererTest, WhatLiesOutsideTheViewCostsNothing)
{
    auto mesh = std::make_shared<Mesh>(shapes::RoundedBox(Vector3{1.0f}, 0.1f, Go));
    for (int i = 0; i < 100; ++i)
        engine->Scene().Create("Far").Add<MeshRenderer>(mesh, flat).Object().SetPosition({20.0f + float(i), 0, 0});
    Frame();
    EXPECT_EQ(renderer->LastFrame().DrawCalls, 0);
    EXPECT_EQ(renderer->LastFrame().Triangles, 0);
    // One that reaches into the view by its edge is drawn.
    engine->Scene().Create("Near").Add<MeshRenderer>(mesh, flat).Object().SetPosition({4.2f, 0, 0});
    const Image image = Frame();
    EXPECT_EQ(renderer->LastFrame().DrawCalls, 1);
    EXPECT_EQ(renderer->LastFrame().Triangles, int(mesh->TriangleCount()));
    EXPECT_LT(Distance(image.At(63, 32), Go), 0.02f);
}

TEST_F(RendererTest, AFadedRendererShowsWhatIsBehindIt)
{
    Box({0.0f, 0.0f, 0.0f}, Ink, {8.0f, 8.0f, 0.2f});
    MeshRenderer& front = Box({0.0f, 0.0f, -1.0f}, Go);
    front.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(front.Alpha(), 0.5f);
    const Image image = Frame();
    const Color mixed = At(image, 0.0f, 0.0f);
    const Color expected{(Ink.R + Go.R) / 2, (Ink.G + Go.G) / 2, (Ink.B + Go.B) / 2};
    EXPECT_LT(Distance(mixed, expected), 0.03f);
    EXPECT_LT(Distance(At(image, 2.5f, 2.5f), Ink), 0.02f);
}

// Faded pictures of one look share a call, unless one that would then be drawn out of turn crosses another.
TEST_F(RendererTest, FadedPicturesApartShareACallAndCrossingOnesKeepTheirOrder)
{
    const auto picture = [&](Vector3 at, float size, Color color) -> MeshRenderer& {
        // Each sign makes its own square, as the game's do.
        auto square = std::make_shared<Mesh>();
        const float h = size * 0.5f;
        square->SetPositions({{-h, -h, 0.0f}, {-h, h, 0.0f}, {h, h, 0.0f}, {h, -h, 0.0f}});
        square->SetIndices({0, 1, 2, 0, 2, 3});
        MeshRenderer& renderer = engine->Scene().Create("Picture").Add<MeshRenderer>(square, flat);
        renderer.Object().SetPosition(at);
        renderer.SetTint(color);
        renderer.SetAlpha(0.5f);
        return renderer;
    };
    Box({0.0f, 0.0f, 0.0f}, Ink, {8.0f, 8.0f, 0.2f});
    picture({-2.0f, 0.0f, -1.0f}, 1.5f, Go);
    picture({2.0f, 0.0f, -3.0f}, 1.5f, Go);
    Frame();
    EXPECT_EQ(renderer->LastFrame().DrawCalls, 2);

    // A larger one between them in depth, crossing the nearer: drawn in its turn, under the nearer.
    picture({2.5f, 0.0f, -2.0f}, 2.5f, Warning);
    const Image image = Frame();
    EXPECT_EQ(renderer->LastFrame().DrawCalls, 4);
    const auto mix = [](Color under, Color over) {
        return Color{(under.R + over.R) / 2, (under.G + over.G) / 2, (under.B + over.B) / 2};
    };
    EXPECT_LT(Distance(At(image, -2.0f, 0.0f), mix(Ink, Go)), 0.03f);
    EXPECT_LT(Distance(At(image, 2.0f, 0.0f), mix(mix(Ink, Warning), Go)), 0.03f);
}

TEST_F(RendererTest, AnOverlayCameraDrawsItsLayerOverTheWorld)
{
    Box({0.0f, 0.0f, 0.0f}, Ink, {8.0f, 8.0f, 0.2f});
    MeshRenderer& label = Box({0.0f, 0.0f, 5.0f}, Warning);
    label.Object().SetLayer(5);
    camera->CullingMask = ~(1u << 5);

    SceneObject& overlayEye = engine->Scene().Create("Overlay");
    overlayEye.SetPosition({0.0f, 0.0f, -20.0f});
    Camera& overlay = overlayEye.Add<Camera>();
    overlay.OrthographicSize = 4.0f;
    overlay.Clear = CameraClear::Depth;
    overlay.CullingMask = 1u << 5;
    overlay.Depth = 1.0f;

    // Below the floor in the world, yet on top in the picture.
    EXPECT_LT(Distance(At(Frame(), 0.0f, 0.0f), Warning), 0.02f);
    overlay.SetEnabled(false);
    EXPECT_LT(Distance(At(Frame(), 0.0f, 0.0f), Ink), 0.02f);
}

// Shows a texture over the whole screen, as an interface image would.
class FullScreenImage final : public Behaviour, public IInterfaceDrawer
{
public:
    std::shared_ptr<Texture> Picture;
    void DrawInterface(Batch2D& batch, Vector2Int size) override
    {
        batch.DrawRect({0.0f, 0.0f, float(size.x), float(size.y / 2)}, Color{}, Picture.get());
    }

private:
    void OnCreated() override { Graphics::Of(Engine()).AddInterface(Weak<IInterfaceDrawer>(this)); }
};

TEST_F(RendererTest, ACameraDrawsIntoATextureThatTheInterfaceShows)
{
    Box({0.0f, 2.0f, 0.0f}, Ads, {8.0f, 4.0f, 0.2f});
    Box({0.0f, -2.0f, 0.0f}, Go, {8.0f, 4.0f, 0.2f});
    SceneObject& previewEye = engine->Scene().Create("Preview");
    previewEye.SetPosition({0.0f, 0.0f, -20.0f});
    Camera& preview = previewEye.Add<Camera>();
    preview.OrthographicSize = 4.0f;
    preview.Target = std::make_shared<Texture>(32, 32);

    auto& image = engine->Scene().Create("Image").Add<FullScreenImage>();
    image.Picture = preview.Target;
    const Image shot = Frame();
    // The lower half of the screen shows the camera's picture the right way up: blue above green.
    EXPECT_LT(Distance(shot.At(32, 40), Ads), 0.03f);
    EXPECT_LT(Distance(shot.At(32, 60), Go), 0.03f);
    // The upper half is the main camera's own view, which shows only the blue box there.
    EXPECT_LT(Distance(shot.At(32, 4), Ads), 0.03f);
    EXPECT_LT(Distance(shot.At(32, 28), Ads), 0.03f);

    // Once the image is gone, the interface draws nothing more.
    image.Object().DestroyImmediate();
    EXPECT_LT(Distance(Frame().At(32, 60), Go), 0.03f);
}

TEST_F(RendererTest, ChangedMeshesAndMaterialValuesAreDrawnAsChanged)
{
    auto mesh = std::make_shared<Mesh>(shapes::RoundedBox({6.0f, 6.0f, 0.2f}, 0.0f, Go));
    MeshRenderer& renderer = engine->Scene().Create("Panel").Add<MeshRenderer>(mesh, flat);
    EXPECT_LT(Distance(At(Frame(), 0.0f, 0.0f), Go), 0.02f);
    mesh->SetColors(std::vector<Color>(mesh->VertexCount(), Ads));
    EXPECT_LT(Distance(At(Frame(), 0.0f, 0.0f), Ads), 0.02f);

    // A mesh made in the place of one that has gone is never mistaken for it.
    renderer.SetMesh(std::make_shared<Mesh>(shapes::RoundedBox({6.0f, 6.0f, 0.2f}, 0.0f, Warning)));
    mesh.reset();
    EXPECT_LT(Distance(At(Frame(), 0.0f, 0.0f), Warning), 0.02f);

    // Colour slots take the renderer's value over the material's.
    auto slotted = std::make_shared<Mesh>(shapes::RoundedBox({6.0f, 6.0f, 0.2f}, 0.0f, Color{}));
    slotted->SetColorSlots(std::vector<std::uint8_t>(slotted->VertexCount(), 1), {"Skin"});
    renderer.SetMesh(slotted);
    flat->SetColor("Skin", Go);
    EXPECT_LT(Distance(At(Frame(), 0.0f, 0.0f), Go), 0.02f);
    renderer.Overrides().SetColor("Skin", Ink);
    EXPECT_LT(Distance(At(Frame(), 0.0f, 0.0f), Ink), 0.02f);
}

TEST_F(RendererTest, AFillShowsOnlyItsShareOfABar)
{
    auto bar = std::make_shared<Mesh>();
    bar->SetPositions({{-3, -1, 0}, {-3, 1, 0}, {3, 1, 0}, {3, -1, 0}});
    bar->SetUvs({{0, 1}, {0, 0}, {1, 0}, {1, 1}});
    bar->SetColors({Go, Go, Go, Go});
    bar->SetIndices({0, 1, 2, 0, 2, 3});
    MeshRenderer& renderer = engine->Scene().Create("Bar").Add<MeshRenderer>(bar, flat);
    renderer.Overrides().SetFloat("_Fill", 0.5f);
    const Image image = Frame();
    EXPECT_LT(Distance(At(image, -1.5f, 0.0f), Go), 0.02f);
    EXPECT_LT(Distance(At(image, 1.5f, 0.0f), Sky), 0.02f);
    renderer.Overrides().SetFloat("_Fill", 1.0f);
    EXPECT_LT(Distance(At(Frame(), 2.9f, 0.0f), Go), 0.02f);
}

// Gives lines each frame, as the game's debug views do.
struct LineDrawer final : IRoot, Trackable
{
    Graphics* To = nullptr;
    bool Drawing = true;
    void OnFrame() override
    {
        if (Drawing)
            To->Lines().Line({-4.0f, 0.0f, 5.0f}, {4.0f, 0.0f, 5.0f}, Warning, 3.0f);
    }
};

TEST_F(RendererTest, DebugLinesDrawOverTheWorldInTheFrameTheyAreGiven)
{
    Box({0.0f, 0.0f, 0.0f}, Ink, {8.0f, 8.0f, 0.2f});
    LineDrawer drawer;
    drawer.To = &Graphics::Of(*engine);
    engine->SetRoot(Weak<IRoot>(&drawer));
    // Behind the floor in the world, yet on top in the picture.
    const Image image = Frame();
    EXPECT_LT(Distance(At(image, 1.0f, 0.0f), Warning), 0.02f);
    EXPECT_LT(Distance(At(image, 1.0f, 1.0f), Ink), 0.02f);
    drawer.Drawing = false;
    EXPECT_LT(Distance(At(Frame(), 1.0f, 0.0f), Ink), 0.02f);
    camera->ShowsDebugLines = false;
    drawer.Drawing = true;
    EXPECT_LT(Distance(At(Frame(), 1.0f, 0.0f), Ink), 0.02f);
}

} // namespace
} // namespace brindle
