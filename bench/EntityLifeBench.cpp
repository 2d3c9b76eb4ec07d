#include "ecs/ReactiveSystem.h"
#include "support/Allocations.h"
#include "support/FreshContexts.h"

#include <benchmark/benchmark.h>

namespace brindle
{
namespace
{

// A reactive system that does what a light game system does: reads what it was handed.
class Reader final : public ecs::ReactiveSystem<GameEntity>
{
public:
    Reader(GameContext& game, const ecs::Matcher& matcher) : ReactiveSystem(game, matcher.Added()) {}
    double Sum = 0;

private:
    bool Filter(const GameEntity& e) const override { return e.hasAmount(); }
    void Execute(GameEntity& e) override { Sum += e.amount().Value; }
};

// The timed life, kept out of line so that an instruction count can be taken of it alone:
// valgrind --tool=callgrind --toggle-collect='*TimedLife*' build/benchmarks --benchmark_filter=EntityLife
template <class F>
[[gnu::noinline]] void TimedLife(F& live)
{
    live();
}

// One entity's life in the real Game context, with a thousand alive at a time: made, given two data components and
// a flag, one of them replaced, collected by two reactive systems (which run once a frame of a hundred lives), and
// destroyed a thousand lives later.
void EntityLife(benchmark::State& state)
{
    testing::FreshContexts contexts;
    GameContext& game = contexts->game;
    Reader byAmount(game, GameMatcher::Amount());
    Reader byPrice(game, GameMatcher::Price());
    const int alive = int(state.range(0));
    std::vector<GameEntity*> ring(alive, nullptr);
    std::size_t next = 0;
    const int frame = std::min(alive, 100);
    int sinceFrame = 0;

    // Counted rather than divided: a division would cost as much as some of the steps being timed.
    auto live = [&] {
        GameEntity*& slot = ring[next];
        if (++next == ring.size())
            next = 0;
        if (slot)
            slot->Destroy();
        GameEntity& e = game.CreateEntity();
        e.AddAmount(1);
        e.AddPrice(2);
        e.isAffordable(true);
        e.ReplaceAmount(3);
        slot = &e;
        if (++sinceFrame == frame)
        {
            sinceFrame = 0;
            static_cast<ecs::IExecuteSystem&>(byAmount).Execute();
            static_cast<ecs::IExecuteSystem&>(byPrice).Execute();
        }
    };
    for (int i = 0; i < 10 * alive; ++i)
        live();

    const long before = bench::Allocations();
    long lives = 0;
    for (auto _ : state)
    {
        TimedLife(live);
        ++lives;
    }
    state.counters["allocations per life"] = double(bench::Allocations() - before) / double(std::max(lives, 1L));
    benchmark::DoNotOptimize(byAmount.Sum + byPrice.Sum);
}
BENCHMARK(EntityLife)->Arg(1000)->Arg(10);

} // namespace
} // namespace brindle
