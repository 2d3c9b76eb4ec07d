#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/EntityViewProxy.h"
#include "framework/views/EntityViews.h"
#include "model/Runtime.h"
#include "support/FreshContexts.h"

#include <benchmark/benchmark.h>

namespace brindle
{
namespace
{

class BadgeView final : public GameEntityView, public INotificationListener
{
public:
    void OnNotification(GameEntity&) override {}

protected:
    void Setup() override { Entity().AddNotificationListener(Weak<INotificationListener>(this)); }
};

// A pooled view's whole life once its pool is warm: the entity, its view from the pool with a listener, and the
// return to the pool when the entity goes.
void PooledViewLife(benchmark::State& state)
{
    Engine engine({.EchoConsole = false});
    testing::FreshContexts contexts;
    EngineBinding binding(*contexts, engine);
    EntityViews::Install(engine);
    engine.Templates().Register("Badge", [](SceneObject& root) {
        root.Add<GameEntityViewProxy>();
        root.Add<BadgeView>();
        root.CreateChild("Dot");
    });
    const auto life = [&] {
        GameEntity& e = contexts->game.CreateEntity();
        e.isPooled(true);
        SceneObject* view = GameEntityExtensions::AddViewFromTemplate(*contexts, e, Template("Badge"));
        e.isDestroyed(true);
        view->Require<GameEntityViewProxy>().OnDestroyed(e);
        e.Destroy();
    };
    life();
    for (auto _ : state)
        life();
    benchmark::DoNotOptimize(engine.Scene().ObjectCount());
}
BENCHMARK(PooledViewLife);

} // namespace
} // namespace brindle
