#include "engine/Engine.h"

#include <benchmark/benchmark.h>

namespace brindle
{
namespace
{

struct Spinner : Behaviour
{
    void OnUpdate() override { Object().SetLocalEulerAngles({0, 0, float(Engine().Time().FrameCount() % 360)}); }
};

// A busy street: objects that turn every frame, each with a bobbing tween.
void FrameOfABusyScene(benchmark::State& state)
{
    Engine engine{{.EchoConsole = false}};
    for (int i = 0; i < state.range(0); ++i)
    {
        auto& o = engine.Scene().Create("Guest");
        o.CreateChild("Head").CreateChild("Hat");
        o.Add<Spinner>();
        engine.Tweens().MoveLocalAxis(o, 2, -0.2f, 0.4f).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state)
        engine.Frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameOfABusyScene)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Reading world positions at the bottom of a deep tree after its top moved.
void WorldPoseOfADeepTree(benchmark::State& state)
{
    Engine engine{{.EchoConsole = false}};
    SceneObject* top = &engine.Scene().Create("Top");
    std::vector<SceneObject*> leaves;
    for (int branch = 0; branch < 100; ++branch)
    {
        SceneObject* at = top;
        for (int depth = 0; depth < 8; ++depth)
            at = &at->CreateChild("Node");
        leaves.push_back(at);
    }
    float x = 0;
    for (auto _ : state)
    {
        top->SetLocalPosition({x += 0.01f, 0, 0});
        for (SceneObject* leaf : leaves)
            benchmark::DoNotOptimize(leaf->Position());
    }
}
BENCHMARK(WorldPoseOfADeepTree)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brindle
