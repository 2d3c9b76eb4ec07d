#include "economy/currency/CoinExtension.h"
#include "economy/progress/ProgressTrackingFeature.h"
#include "economy/restaurantbuy/RestaurantBuyViews.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/buttons/ViewButton.h"
#include "generated/Contexts.h"
#include "model/RestaurantExtensions.h"
#include "support/Allocations.h"
#include "support/TestApp.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

namespace brindle
{
namespace
{

using Clock = std::chrono::steady_clock;

// The timed frame, kept out of line so that a profile can be taken of it alone:
// valgrind --tool=callgrind --toggle-collect='*TimedFrame*' build/benchmarks --benchmark_filter=BusiestFrame/1
[[gnu::noinline]] void TimedFrame(testing::TestApp& app)
{
    app.Frame();
}

// Likewise the drawing, which on the software renderer with LP_NUM_THREADS=0 runs wholly on this thread:
// valgrind --tool=callgrind --toggle-collect='*TimedDraw*' build/benchmarks --benchmark_filter=BusiestDrawnFrame
[[gnu::noinline]] void TimedDraw(Renderer& renderer, RenderTarget& target)
{
    renderer.Render();
    benchmark::DoNotOptimize(target.ReadPixels().Rgba.data());
}

double Milliseconds(Clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

double Percentile(std::vector<double> values, double at)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(at * double(values.size())))];
}

// Resident memory of the process in megabytes, as the kernel counts it.
double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

// Harbour Hall, the last and largest restaurant of Kettle Bay, with every station at its ceiling and every upgrade
// bought, after two minutes of trade: the game's busiest frame. A crowd above one gives it that many times the
// workers and the guests. Drawn, it renders at 540 x 960 on the machine's GL.
class BusiestRestaurant
{
public:
    static constexpr int Restaurant = 6;

    BusiestRestaurant(int crowd, bool drawn)
    {
        std::filesystem::current_path(std::filesystem::path(BRINDLE_ASSETS).parent_path());
        if (drawn)
        {
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            _gl = GlContext::Offscreen();
        }
        _app = std::make_unique<testing::TestApp>();
        if (drawn)
        {
            // BRINDLE_SAMPLES=N draws with N samples a pixel instead of the game's 4.
            const char* samples = std::getenv("BRINDLE_SAMPLES");
            _target = std::make_unique<RenderTarget>(Vector2Int{540, 960}, samples ? std::atoi(samples) : 4);
            _renderer = std::make_unique<Renderer>(_app->Engine());
            _renderer->SetScreenTarget(_target.get());
            // Frames do not draw of themselves: Draw() does, so that the game's work and the drawing are told apart.
            _app->Engine().SetRenderer(nullptr);
        }
        _app->StartAndWaitForGame();
        GameContext& game = _app->Contexts().game;
        RestaurantCheatExtensions::CheatEnterRestaurant(_app->Contexts(), Restaurant);
        if (!_app->RunUntil([&] { return game.hasRestaurantId() && game.restaurantId().Value == Restaurant; }, 60.0))
            throw std::runtime_error("The jump to Harbour Hall did not arrive");
        // A first visit opens behind its grand-opening panel, which the player taps away.
        _app->RunUntil([&] { return OpenButton() != nullptr; }, 10.0);
        if (ViewButton* open = OpenButton())
            _app->Tap(open->Object());
        if (!_app->RunUntil([&] { return game.GetGroup(GameMatcher::Worker()).Count() > 0; }, 60.0))
            throw std::runtime_error("Harbour Hall did not open");
        _app->RunFor(2.0);
        // Raising every station opens more, and the upgrades bought add workers: raised until nothing changes.
        for (int round = 0; round < 6; ++round)
        {
            CoinExtension::ReplaceCurrencyAmount(game, CurrencyType::Cash, 1e30);
            RestaurantCheatExtensions::CheatMaxRestaurant(game);
            _app->RunFor(1.0);
        }
        for (GameEntity& gift : game.GetGroup(GameMatcher::Gift()).GetEntities())
            gift.isGift(false);
        if (crowd > 1)
            Crowd(crowd);
        _app->RunFor(120.0);
        for (ecs::ContextBase* context : _app->Contexts().allContexts())
            _counts.push_back(context->Count());
        game.GetGroup(GameMatcher::Path()).AddObserver(_walks, ecs::EntityAdded | ecs::EntityReplaced);
        game.OnEntityCreated([this](GameEntity&) { ++_created; });
        _app->Contexts().ui.OnEntityCreated([this](UiEntity&) { ++_created; });
        _app->Contexts().app.OnEntityCreated([this](AppEntity&) { ++_created; });
    }

    ~BusiestRestaurant()
    {
        if (_app)
            _app->Contexts().game.GetGroup(GameMatcher::Path()).RemoveObserver(_walks);
    }

    // One frame of the game without drawing, and whether anything in it began or ended: an entity made or destroyed,
    // a scene object made or gone, a walk set out on (a new path), a tween begun or ended, or the savegame written.
    // Quiet by the first three alone is reported too, as it was measured before.
    struct Step
    {
        double Milliseconds = 0.0;
        long Allocations = 0;
        bool Quiet = false;
        bool QuietByObjects = false;
        bool Saved = false;
    };

    Step Frame(bool trace = false)
    {
        const int objects = _app->Engine().Scene().ObjectCount();
        const long created = _created;
        const long walks = _walks.Count;
        const int tweens = _app->Engine().Tweens().ActiveCount();
        const long allocations = bench::Allocations();
        const Clock::time_point start = Clock::now();
        bench::TraceAllocations(trace);
        TimedFrame(*_app);
        bench::TraceAllocations(false);
        Step step{Milliseconds(Clock::now() - start), bench::Allocations() - allocations};

        bool counted = true;
        std::size_t i = 0;
        for (ecs::ContextBase* context : _app->Contexts().allContexts())
        {
            counted = counted && context->Count() == _counts[i];
            _counts[i++] = context->Count();
        }
        step.Saved = Saved();
        step.QuietByObjects =
            counted && created == _created && objects == _app->Engine().Scene().ObjectCount() && !step.Saved;
        step.Quiet = step.QuietByObjects && walks == _walks.Count && tweens == _app->Engine().Tweens().ActiveCount();
        return step;
    }

    // Draws the frame that is there and waits for the GPU to finish it.
    void Draw()
    {
        _gl->MakeCurrent();
        TimedDraw(*_renderer, *_target);
    }

    // The triangles of the meshes on and in view, in the form the screen's camera draws them, by the path of their
    // object to the given depth, the most first.
    void ReportTriangles(int depth)
    {
        Graphics& graphics = Graphics::Of(_app->Engine());
        const Camera* camera = graphics.ScreenCamera();
        const float unitPixels =
            camera && camera->Orthographic ? camera->PixelRect().Height / (2.0f * camera->OrthographicSize) : 0.0f;
        std::fprintf(stderr, "%.1f pixels a unit\n", double(unitPixels));
        const Frustum frustum = camera ? camera->ViewFrustum() : Frustum{};
        std::map<std::string, std::pair<long, int>> byPath;
        for (MeshRenderer* renderer : graphics.MeshRenderers())
            if (renderer->Mesh() && !(camera && frustum.Outside(renderer->WorldBounds())))
            {
                const Matrix4& model = renderer->Object().LocalToWorld();
                const float stretch = std::max(
                    {glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))});
                const Mesh& shown = renderer->Mesh()->ForScale(unitPixels * stretch);
                const std::string path = renderer->Object().Path();
                std::size_t end = 0;
                for (int i = 0; i < depth && end != std::string::npos; ++i)
                    end = path.find('/', end + 1);
                auto& [triangles, count] = byPath[path.substr(0, end)];
                triangles += long(shown.TriangleCount());
                ++count;
            }
        std::vector<std::pair<long, std::string>> sorted;
        for (const auto& [path, figures] : byPath)
            sorted.emplace_back(figures.first, fmt::format("{} ({} meshes)", path, figures.second));
        std::sort(sorted.rbegin(), sorted.rend());
        for (std::size_t i = 0; i < std::min<std::size_t>(sorted.size(), 40); ++i)
            std::fprintf(stderr, "%8ld %s\n", sorted[i].first, sorted[i].second.c_str());
    }

    const Renderer::Stats& Drawn() const { return _renderer->LastFrame(); }
    int Count(const ecs::Matcher& matcher) { return _app->Contexts().game.GetGroup(matcher).Count(); }
    testing::TestApp& App() { return *_app; }

private:
    ViewButton* OpenButton()
    {
        for (SceneObject* top : _app->Engine().Scene().TopLevel())
            if (auto* panel = top->GetInChildren<RestaurantOpenUiView>())
                if (panel->Object().ActiveInHierarchy())
                    return panel->OpenButton.Get();
        return nullptr;
    }

    // Every worker gets crowd - 1 colleagues in its area, and as many guests again arrive as are there.
    void Crowd(int crowd)
    {
        GameContext& game = _app->Contexts().game;
        std::vector<GameEntityRef> areas;
        for (GameEntity& worker : game.GetGroup(GameMatcher::Worker()).GetEntities())
            if (worker.hasAssignedArea())
                areas.push_back(worker.assignedArea().Value);
        for (const GameEntityRef& area : areas)
            for (int i = 1; i < crowd; ++i)
            {
                GameEntity& request = RestaurantExtensions::CreateRestaurantEntity(game);
                request.AddAssignedArea(area.Get());
                request.isCreateWorker(true);
            }
        const int guests = game.GetGroup(GameMatcher::Customer()).Count();
        for (int i = 0; i < guests * (crowd - 1); ++i)
        {
            GameEntity& request = RestaurantExtensions::CreateRestaurantEntity(game);
            request.isSpawnRequest(true);
            request.isPedestrian(true);
        }
    }

    // True when a file of the store changed in the last frame: a savegame write, which is measured apart.
    bool Saved()
    {
        bool changed = false;
        for (const std::string& path : _app->Files().List())
        {
            std::string contents = _app->Files().Read(path).value_or(std::string());
            std::string& known = _files[path];
            if (known != contents)
            {
                changed = true;
                known = std::move(contents);
            }
        }
        return changed;
    }

    std::unique_ptr<GlContext> _gl;
    std::unique_ptr<testing::TestApp> _app;
    std::unique_ptr<RenderTarget> _target;
    std::unique_ptr<Renderer> _renderer;
    // Counts the paths that workers and guests are given.
    struct Walks final : ecs::IGroupObserver
    {
        long Count = 0;
        void OnEntityAdded(ecs::GroupBase&, ecs::Entity&, int, ecs::IComponent*) override { ++Count; }
        void OnEntityRemoved(ecs::GroupBase&, ecs::Entity&, int, ecs::IComponent*) override {}
        void OnEntityReplaced(ecs::GroupBase&, ecs::Entity&, int, ecs::IComponent*, ecs::IComponent*) override
        {
            ++Count;
        }
    };

    std::vector<int> _counts;
    long _created = 0;
    Walks _walks;
    std::map<std::string, std::string> _files;
};

// A frame of the busiest restaurant without drawing, with one and four times its workers and guests. Each iteration
// is one frame; the median and the 99th percentile leave out the frames that wrote the savegame. A quiet frame is
// one in which nothing began or ended; its allocations are counted.
void BusiestFrame(benchmark::State& state)
{
    BusiestRestaurant busiest(int(state.range(0)), false);
    // BRINDLE_TRACE_ALLOCATIONS=1 prints where the quiet frames allocate.
    const bool trace = std::getenv("BRINDLE_TRACE_ALLOCATIONS") != nullptr;
    std::vector<double> times;
    long quiet = 0, quietAllocating = 0, quietAllocations = 0, saves = 0;
    long quietByObjects = 0, quietByObjectsAllocations = 0;
    for (auto _ : state)
    {
        const long traced = bench::TracedAllocations();
        const BusiestRestaurant::Step step = busiest.Frame(trace);
        if (!step.Quiet)
            bench::DropAllocationTrace(traced);
        if (step.Saved)
            ++saves;
        else
            times.push_back(step.Milliseconds);
        if (step.QuietByObjects)
        {
            ++quietByObjects;
            quietByObjectsAllocations += step.Allocations;
        }
        if (step.Quiet)
        {
            ++quiet;
            quietAllocations += step.Allocations;
            quietAllocating += step.Allocations > 0;
        }
    }
    if (trace)
        bench::ReportAllocationTrace();
    state.counters["median ms"] = Percentile(times, 0.5);
    state.counters["p99 ms"] = Percentile(times, 0.99);
    state.counters["saves"] = double(saves);
    state.counters["quiet frames"] = double(quiet);
    state.counters["quiet frames allocating"] = double(quietAllocating);
    state.counters["allocations per quiet frame"] = quiet ? double(quietAllocations) / double(quiet) : 0.0;
    state.counters["allocations per frame without objects made or gone"] =
        quietByObjects ? double(quietByObjectsAllocations) / double(quietByObjects) : 0.0;
    state.counters["workers"] = busiest.Count(GameMatcher::Worker());
    state.counters["customers"] = busiest.Count(GameMatcher::Customer());
    state.counters["resident MB"] = ResidentMegabytes();
}
BENCHMARK(BusiestFrame)->Arg(1)->Arg(4)->Iterations(3600)->Unit(benchmark::kMillisecond);

// A drawn frame of the busiest restaurant at 540 x 960: the game's frame and the drawing, finished on the GPU.
void BusiestDrawnFrame(benchmark::State& state)
{
    BusiestRestaurant busiest(1, true);
    for (int i = 0; i < 10; ++i)
    {
        busiest.Frame();
        busiest.Draw();
    }
    const std::clock_t start = std::clock();
    long drawAllocations = 0;
    for (auto _ : state)
    {
        busiest.Frame();
        const long before = bench::Allocations();
        busiest.Draw();
        drawAllocations += bench::Allocations() - before;
    }
    // The drawing's own, the game's frame apart (that is BusiestFrame's).
    state.counters["allocations a drawing"] =
        double(drawAllocations) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    // The process's processor time, the software renderer's threads included: steadier than the frames a second on a
    // busy machine.
    state.counters["process ms a frame"] = 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC /
                                           double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    // BRINDLE_TRIANGLES=DEPTH prints where the triangles are.
    if (const char* depth = std::getenv("BRINDLE_TRIANGLES"))
        busiest.ReportTriangles(std::atoi(depth));
    state.counters["draws"] = busiest.Drawn().DrawCalls;
    state.counters["triangles"] = busiest.Drawn().Triangles;
    state.counters["frames a second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BusiestDrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// From nothing to a playable first restaurant without a window: assets read from the project's folder, the game
// started, the consent accepted and the loading screen gone. Its fade runs on game time, which costs only its frames.
void LaunchHeadless(benchmark::State& state)
{
    std::filesystem::current_path(std::filesystem::path(BRINDLE_ASSETS).parent_path());
    for (auto _ : state)
    {
        testing::TestApp app;
        app.StartAndWaitForGame();
        benchmark::DoNotOptimize(app.Contexts().game.hasRestaurantId());
        state.PauseTiming();
        app.Stop();
        state.ResumeTiming();
    }
}
BENCHMARK(LaunchHeadless)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
} // namespace brindle
