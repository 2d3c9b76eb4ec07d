/*
 * Builds one crowded scene from text models, generated tiles and a particle burst, renders it to
 * an off-screen target and checks pixels, draw counts and repeatability. SetUp makes the engine,
 * renderer, palette and shared material; BuildRestaurant then fills the world through Tile and
 * Place, which reuse meshes and models from two caches. A test adds GameCamera, runs frames and
 * reads a screenshot. BuildRestaurant has to come before anything that uses world or coins, as
 * both are null until then.
 */
#include "GpuFixture.h"

#include "engine/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/SceneObject.h"

#include <fstream>
#include <sstream>

namespace brindle
{
namespace
{

std::string ReadText(const std::string& path)
{
    std::ifstream file(path);
    // Thrown with the path, so a missing file is reported as such and not as a parse error on
    // empty text.
    if (!file)
        throw std::runtime_error(path + ": cannot be read");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A relative path, so the tests have to run from the directory that contains tests/.
const std::string Folder = "tests/engine/render/scene/";

// A small restaurant in a street, seen through the game's camera: models, shadows and particles.
class RenderScene : public testing::GpuTest
{
protected:
    void SetUp() override
    {
        GpuTest::SetUp();
        engine = std::make_unique<Engine>(EngineOptions{.ScreenSize = {540, 960}, .EchoConsole = false});
        renderer = std::make_unique<Renderer>(*engine);
        screen = std::make_unique<RenderTarget>(Vector2Int{540, 960});
        // The renderer gets a plain pointer and the fixture keeps ownership, so screen has to
        // outlive the renderer.
        renderer->SetScreenTarget(screen.get());
        palette = Palette::Parse(ReadText(Folder + "palette.txt"), "palette.txt");
        material = std::make_shared<Material>("World");
        // Find's result is dereferenced at once, so the palette file has to define both of these
        // names.
        material->SetColor("Cushion", *palette.Find("warning"));
        material->SetColor("Clothes", *palette.Find("ads"));
    }

    void TearDown() override
    {
        // The renderer goes first, as it was built on the engine and points at the screen. The
        // base fixture closes last, mirroring SetUp.
        renderer.reset();
        engine.reset();
        screen.reset();
        GpuTest::TearDown();
    }

    const Model& Load(const std::string& name)
    {
        // A reference into the map, so the assignment below fills the cache entry itself. If
        // parsing throws, the entry stays empty and the next call tries again.
        auto& model = models[name];
        if (!model)
            model = std::make_unique<Model>(Model::Parse(ReadText(Folder + name + ".txt"), name + ".txt", palette));
        return *model;
    }

    SceneObject& Place(const std::string& name, Vector3 at, float turn = 0.0f)
    {
        // The position and the turn, in degrees about the vertical z axis, are relative to world,
        // which therefore has to exist already.
        SceneObject& object = InstantiateModel(*world, Load(name), material);
        object.SetLocalPosition(at);
        object.SetLocalRotation(Euler(Vector3{0.0f, 0.0f, turn}));
        return object;
    }

    void Tile(Vector3 at, Vector3 size, const char* color, float round = 0.04f)
    {
        // Tiles of one colour and footprint share a mesh, which lets the renderer draw them
        // together. A 0.98 by 0.98 tile gives the number 98.98; height and rounding are not in the
        // key, so tiles that agree in colour and footprint have to agree in those too.
        auto mesh = tiles[{color, size.x * 100 + size.y}];
        if (!mesh)
            mesh = tiles[{color, size.x * 100 + size.y}] =
                std::make_shared<Mesh>(shapes::RoundedBox(size, round, *palette.Find(color)));
        SceneObject& tile = world->CreateChild("Tile");
        // Up is -z and the box is centred on its origin, so the top face ends at z = -0.001
        // whatever the height: for 0.08 the centre is at 0.039.
        tile.SetLocalPosition(at + Vector3{0.0f, 0.0f, size.z * 0.5f - 0.001f});
        tile.Add<MeshRenderer>(mesh, material);
    }

    Camera& GameCamera(Vector3 rig, float size)
    {
        SceneObject& holder = engine->Scene().Create("Rig");
        holder.SetPosition(rig);
        SceneObject& eye = holder.CreateChild("MainCamera");
        eye.SetLocalRotation(Euler(Vector3{-30.0f, 0.0f, 0.0f}));
        // Set back along the view so that heights from -30 to 50 all fit between the clip planes.
        eye.SetLocalPosition(eye.LocalRotation() * Vector3{0.0f, 0.0f, -60.0f});
        auto& camera = eye.Add<Camera>();
        // Half the height of the view: 8 shows 16 units over 960 pixels, and so 9 units over the
        // 540 across.
        camera.OrthographicSize = size;
        camera.NearClip = 1.0f;
        camera.FarClip = 200.0f;
        camera.Background = Color::Hex(0x8ACF6A);
        return camera;
    }

    void BuildRestaurant()
    {
        world = &engine->Scene().Create("World");
        // Street and pavement across the bottom, grass all round.
        for (int y = -8; y <= 9; ++y)
            for (int x = -6; x <= 6; ++x)
                if (y < -5 || y > 7 || x < -5 || x > 5)
                    Tile({float(x), float(y), 0.0f}, {1.0f, 1.0f, 0.04f}, (x + y) % 2 ? "grass" : "leaf", 0.0f);
        for (int x = -6; x <= 6; ++x)
        {
            Tile({float(x), -4.5f, 0.0f}, {1.0f, 2.0f, 0.06f}, "street", 0.0f);
            Tile({float(x), -3.0f, 0.0f}, {0.96f, 0.96f, 0.1f}, "kerb", 0.05f);
        }
        // Grout under the tiles.
        Tile({0.0f, 2.0f, 0.0f}, {9.0f, 9.0f, 0.02f}, "inset", 0.0f);
        // Seating floor in a checker, the kitchen at the back in cooler tiles.
        for (int y = -2; y <= 6; ++y)
            for (int x = -4; x <= 4; ++x)
            {
                const bool kitchen = y >= 4;
                // The remainder is -1 for negative odd sums, such as x = -4 with y = 1, so it is
                // compared with 0 and not with 1.
                const bool dark = (x + y) % 2 != 0;
                Tile({float(x), float(y), 0.0f}, {0.98f, 0.98f, 0.08f},
                     kitchen ? (dark ? "kitchendark" : "kitchen") : (dark ? "floordark" : "floor"));
            }
        // Low walls on three sides.
        for (int y = -2; y <= 6; ++y)
        {
            Tile({-4.75f, float(y), 0.0f}, {0.4f, 1.0f, 0.45f}, "panel", 0.08f);
            Tile({4.75f, float(y), 0.0f}, {0.4f, 1.0f, 0.45f}, "panel", 0.08f);
        }
        for (int x = -4; x <= 4; ++x)
            Tile({float(x), 6.75f, 0.0f}, {1.0f, 0.4f, 0.9f}, "inset", 0.08f);

        Place("counter", {0.0f, 3.0f, 0.0f});
        Place("stove", {-2.0f, 5.0f, 0.0f});
        Place("stove", {-0.8f, 5.0f, 0.0f});
        Place("stove", {2.0f, 5.0f, 0.0f});
        Place("cook", {-1.4f, 4.1f, 0.0f}, 180.0f);
        Place("cook", {1.6f, 4.2f, 0.0f}, 160.0f);
        for (int i = 0; i < 3; ++i)
        {
            // Columns at -2.5, 0 and 2.5, in two rows, make six tables with a stool 0.75 to either
            // side of each.
            const float x = -2.5f + 2.5f * float(i);
            for (float y : {-1.0f, 1.3f})
            {
                Place("table", {x, y, 0.0f});
                Place("stool", {x - 0.75f, y, 0.0f});
                Place("stool", {x + 0.75f, y, 0.0f});
            }
        }
        // Dishes, guests and the coin burst repeat table, stool and counter positions by hand, so
        // moving the furniture means changing these and the pixels sampled in the test.
        Place("dish", {0.0f, 1.3f, -0.72f});
        Place("dish", {-2.5f, -1.0f, -0.72f});
        Place("dish", {0.6f, 3.0f, -0.98f});
        Place("guest", {-3.25f, -1.0f, -0.3f}, 90.0f);
        Place("guest", {1.75f, 1.3f, -0.3f}, -90.0f);
        Place("guest", {3.25f, -1.0f, -0.3f}, -90.0f);
        for (float x : {-3.6f, 3.6f})
            Place("plant", {x, 5.7f, 0.0f});
        Place("plant", {-3.6f, -1.9f, 0.0f});
        Place("plant", {3.6f, -1.9f, 0.0f});
        for (float x : {-5.4f, 5.4f})
            Place("lamp", {x, -3.0f, 0.0f});

        // A burst of coins over the table that just paid.
        SceneObject& burst = world->CreateChild("Coins");
        burst.SetLocalPosition({2.5f, 1.3f, -1.0f});
        coins = &burst.Add<ParticleSystem>();
        coins->Rate = 0.0f;
        coins->Bursts = {{0.0f, 24}};
        coins->Loop = false;
        coins->Speed = {2.0f, 3.5f};
        coins->ConeAngle = 35.0f;
        coins->Gravity = {0.0f, 0.0f, 6.0f};
        coins->StartSize = {0.16f, 0.22f};
        // The shortest life, 1.2 seconds, outlasts the 12 or 20 frames of the tests, so the whole
        // burst is still flying in the pictures.
        coins->Lifetime = {1.2f, 1.6f};
        coins->StartColor = *palette.Find("cash");
        coins->StartColorB = Color::Hex(0xFFE08A);
        // Full size until 80% of its life, then shrinking to nothing: a coin that lives 1.2
        // seconds starts to shrink at 0.96.
        coins->SizeOverLife.Keys = {{0.0f, 1.0f}, {0.8f, 1.0f}, {1.0f, 0.0f}};
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<RenderTarget> screen;
    Palette palette;
    std::shared_ptr<Material> material;
    std::map<std::string, std::unique_ptr<Model>> models;
    std::map<std::pair<std::string, float>, std::shared_ptr<Mesh>> tiles;
    // Both point at things the scene owns, so they are valid only until the engine is reset.
    SceneObject* world = nullptr;
    ParticleSystem* coins = nullptr;
};

float Luminance(Color c)
{
    // The weights add up to 1, so white gives 1 and pure green 0.59.
    return 0.3f * c.R + 0.59f * c.G + 0.11f * c.B;
}

TEST_F(RenderScene, ARestaurantStandsLitAndShadowedWithCoinsFlying)
{
    BuildRestaurant();
    Camera& camera = GameCamera({0.0f, 1.8f, 0.0f}, 8.0f);
    for (int i = 0; i < 12; ++i)
        engine->Frame(1.0 / 60.0);
    const Image shot = renderer->Screenshot();
    shot.SavePng(ShotPath("restaurant.png"));

    // Screen points from the bottom left; the picture's rows from the top.
    auto pixel = [&](Vector3 world) {
        // Bottom row 0 becomes row 959 of the picture. This fits only the 540 x 960 shot, so
        // sampling has to finish before the screen size changes.
        const Vector3 p = camera.WorldToScreenPoint(world);
        return shot.At(int(p.x), 959 - int(p.y));
    };
    // The shadow under a stool is darker than open floor of the same tone two tiles away.
    const Color shaded = pixel({1.75f + 0.27f, 1.3f + 0.03f, 0.0f});
    // This falls on tile (1, 2) and the shaded point, (2.02, 1.33), on tile (2, 1). Both sums are
    // 3, so both tiles have the dark tone and the shadow makes the difference.
    const Color open = pixel({0.93f, 2.06f, 0.0f});
    EXPECT_LT(Luminance(shaded), Luminance(open) * 0.93f);

    // The counter's top is lit close to its own colour, and brighter than the front that faces away from the light.
    const Color top = pixel({-1.0f, 3.0f, -0.98f});
    const Color front = pixel({-1.0f, 2.6f, -0.5f});
    EXPECT_GT(Luminance(top), Luminance(front));
    EXPECT_GT(top.R, 0.85f);

    // Coins fly: some pixels near the burst take the coin colour.
    int golden = 0;
    for (const ParticleSystem::Particle& p : coins->Live())
    {
        // Particles are in world space by default, so their positions can be projected as they
        // are.
        const Color c = pixel(p.Position);
        if (c.R > 0.9f && c.G > 0.7f && c.B < 0.6f)
            ++golden;
    }
    EXPECT_GT(golden, 5);

    // Hundreds of objects, yet only as many draw calls as there are distinct meshes and passes.
    const Renderer::Stats stats = renderer->LastFrame();
    // The tiles alone come to 226 and the placed models to 36 more.
    EXPECT_GT(engine->Scene().ObjectCount(), 250);
    EXPECT_LT(stats.DrawCalls, 40);
    EXPECT_GT(stats.Triangles, 20000);

    // A tall phone: the same scene fills the width and shows more street and grass.
    engine->SetScreenSize({1080, 2340});
    // The half width is this times 1080 / 2340, which gives back 4.75, the centre line of the side
    // walls.
    camera.OrthographicSize = 4.75f * 2340.0f / 1080.0f;
    engine->Frame(1.0 / 60.0);
    const Image tall = renderer->Screenshot();
    EXPECT_EQ(tall.Width, 1080);
    EXPECT_EQ(tall.Height, 2340);
    tall.SavePng(ShotPath("restaurant-1080x2340.png"));
    EXPECT_LT(renderer->LastFrame().DrawCalls, 40);
}

TEST_F(RenderScene, TheSameSceneAndFramesGiveTheSamePicture)
{
    auto run = [this] {
        BuildRestaurant();
        GameCamera({0.0f, 1.8f, 0.0f}, 8.0f);
        for (int i = 0; i < 20; ++i)
            engine->Frame(1.0 / 60.0);
        return renderer->Screenshot();
    };
    const Image first = run();
    // Ends the first run by hand; the framework's own TearDown then closes the second.
    TearDown();
    // TearDown leaves the caches alone, so they are emptied here to make the second run parse and
    // build everything afresh.
    models.clear();
    tiles.clear();
    SetUp();
    const Image second = run();
    // Exact equality with no tolerance, so the scatter of the coins has to repeat as well.
    EXPECT_TRUE(first.Rgba == second.Rgba);
}

} // namespace
} // namespace brindle
