#include "economy/restaurant/RestaurantConfigReader.h"
#include "engine/Engine.h"
#include "engine/io/FileStore.h"
#include "engine/scene/SceneObject.h"
#include "model/GameAssets.h"
#include "model/config/SceneryConfig.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "world/decorations/RestaurantSceneryView.h"
#include "world/layout/LayoutAssets.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace brindle
{
namespace
{

// The first, the town's own look with no scenery file, is the floor, walls and trees that every restaurant has.
const char* const Sceneries[] = {"", "BrindleCorner", "Alpine", "Fairground", "OrchardSteps", "Metro"};

// A scenery round the largest floor plan on a headless engine with the shipped models.
struct Surroundings
{
    explicit Surroundings(const std::string& scenery)
    {
        engine.Install(std::make_unique<GameAssets>(std::make_unique<DirectoryFileStore>(BRINDLE_ASSETS)));
        GameAssets& files = GameAssets::Of(engine);
        layout = LayoutAssets::Read(*files.Read("layouts/GrandHall.plan"), "layouts/GrandHall.plan", engine.Scene());
        const std::string path = "scenery/" + scenery + ".json";
        if (!scenery.empty())
            config = RestaurantConfigReader::ReadScenery(*files.Read(path), path);
    }

    SceneObject& Lay()
    {
        SceneObject& root = engine.Scene().Create("Decoration");
        root.Add<RestaurantSceneryView>().Build(*layout, config.get());
        return root;
    }

    Engine engine{{.EchoConsole = false}};
    std::shared_ptr<const RestaurantLayoutConfig> layout;
    std::shared_ptr<const SceneryConfig> config;
};

// A frame of a restaurant's surroundings alone: its swaying, bobbing and turning models, its movers and its drifts.
void FrameOfAScenery(benchmark::State& state)
{
    Surroundings surroundings(Sceneries[state.range(0)]);
    surroundings.Lay();
    // Past the first seconds, so that the drifts have filled the air.
    for (int i = 0; i < 900; ++i)
        surroundings.engine.Frame(1.0 / 60);
    for (auto _ : state)
        surroundings.engine.Frame(1.0 / 60);
    state.SetLabel(*Sceneries[state.range(0)] ? Sceneries[state.range(0)] : "the town's look");
}
BENCHMARK(FrameOfAScenery)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// Laying a scenery when a restaurant is entered, the models already meshed.
void LayingAScenery(benchmark::State& state)
{
    Surroundings surroundings(Sceneries[state.range(0)]);
    surroundings.Lay().DestroyImmediate();
    for (auto _ : state)
        surroundings.Lay().DestroyImmediate();
    state.SetLabel(*Sceneries[state.range(0)] ? Sceneries[state.range(0)] : "the town's look");
}
BENCHMARK(LayingAScenery)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brindle
