/*
 * Times whole frames of a made-up restaurant scene drawn into an offscreen target. The scene is
 * built once and run for a while untimed; each iteration then advances the engine and reads the
 * target's pixels back. Only the number of models differs between runs: floor, emitters and camera
 * stay the same.
 */
#include "engine/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace brindle
{
namespace
{

// Up is negative z and the parts meet: the leg reaches from 0 to -0.38, the seat from there to
// -0.48.
const char* Stool = "cylinder size 0.12 0.12 0.38 at 0 0 -0.19 color wood\n"
                    "cylinder size 0.44 0.44 0.1 round 0.045 at 0 0 -0.43 color red\n";
const char* Table = "cylinder size 0.9 0.9 0.08 round 0.03 at 0 0 -0.68 color wood\n"
                    "cylinder size 0.1 0.1 0.62 at 0 0 -0.33 color wood\n"
                    "cylinder size 0.42 0.42 0.05 round 0.02 at 0 0 -0.025 color wood\n";

// A frame of a busy restaurant at 540 x 960 on the machine's GL: a floor of tiles, `models` tables and stools with
// their contact shadows, and a few particle systems.
void RestaurantFrame(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Declared before the engine, renderer and target, so it is destroyed after them.
    auto context = GlContext::Offscreen();
    Engine engine{EngineOptions{.ScreenSize = {540, 960}, .EchoConsole = false}};
    Renderer renderer(engine);
    RenderTarget screen({540, 960});
    renderer.SetScreenTarget(&screen);

    Palette palette;
    palette.Set("wood", Color::Hex(0xD0935F));
    palette.Set("red", Color::Hex(0xEF4B5B));
    const Model stool = Model::Parse(Stool, "stool.txt", palette);
    const Model table = Model::Parse(Table, "table.txt", palette);
    auto material = std::make_shared<Material>("World");
    auto tile = std::make_shared<Mesh>(shapes::RoundedBox({0.98f, 0.98f, 0.08f}, 0.04f, Color::Hex(0xF6E7CC)));
    for (int y = -9; y <= 9; ++y)
        for (int x = -5; x <= 5; ++x)
            engine.Scene()
                .Create("Tile")
                .Add<MeshRenderer>(tile, material)
                .Object()
                .SetPosition({float(x), float(y), 0.039f});
    const int models = int(state.range(0));
    // Every third model is a table, so 30 gives 10 tables and 20 stools. Rows hold ten: model 25
    // stands at x 0.5, y -7.3.
    for (int i = 0; i < models; ++i)
    {
        SceneObject& placed = InstantiateModel(engine.Scene().Create("Spot"), i % 3 ? stool : table, material);
        placed.SetPosition({-4.5f + float(i % 10), -8.5f + float(i / 10) * 0.6f, 0.0f});
    }
    for (int i = 0; i < 5; ++i)
    {
        auto& particles = engine.Scene().Create("Coins").Add<ParticleSystem>();
        particles.Rate = 40.0f;
        particles.Object().SetPosition({-3.0f + 1.5f * float(i), 0.0f, -1.0f});
    }
    SceneObject& eye = engine.Scene().Create("Camera");
    eye.SetLocalRotation(Euler(Vector3{-30.0f, 0.0f, 0.0f}));
    // Needs the rotation set just above: backing off 60 units along the view axis keeps the origin
    // in the middle of the picture.
    eye.SetLocalPosition(eye.LocalRotation() * Vector3{0.0f, 0.0f, -60.0f});
    auto& camera = eye.Add<Camera>();
    // Half the view's height: 16 units over 960 pixels make 60 pixels a unit, so the 540 across
    // show 9 units.
    camera.OrthographicSize = 8.0f;
    camera.NearClip = 1.0f;
    camera.FarClip = 200.0f;

    // Half a second of game time, untimed, so that the emitters are already running when the
    // measuring starts.
    for (int i = 0; i < 30; ++i)
        engine.Frame(1.0 / 60.0);
    for (auto _ : state)
    {
        engine.Frame(1.0 / 60.0);
        // Waits for the GPU, so that the time is the frame's and not only its submission.
        benchmark::DoNotOptimize(screen.ReadPixels().Rgba.data());
    }
    // Figures of the last frame, not averages over the run.
    state.counters["draws"] = renderer.LastFrame().DrawCalls;
    state.counters["triangles"] = renderer.LastFrame().Triangles;
    state.counters["objects"] = engine.Scene().ObjectCount();
}
BENCHMARK(RestaurantFrame)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brindle
