/*
 * Measures how long a frame takes after bonuses of the stat trees change. A fixture fills a test
 * game with areas, stations, workers and bonuses and steps it once; each benchmark then alters one
 * bonus or all of them and steps the game again. The changes swing between two states, so every
 * iteration makes one.
 */
#include "economy/stats/StatTreeExtensions.h"
#include "economy/stats/StatTreeFeature.h"
#include "support/EconomyGame.h"

#include <benchmark/benchmark.h>

namespace brindle
{
namespace
{

// A busy restaurant: 6 areas, 3 stations and 4 workers in each, and 60 bonuses spread over the trees.
class BusyRestaurant
{
public:
    BusyRestaurant()
    {
        _game.AddFeature<StatTreeFeature>();
        _game.AddFeature<StatsCalculateFeature>();
        _game.features().Add(MakeAddWorkerNodesSystem(_game.contexts()));
        _game.Initialize();
        GameContext& game = _game.game();
        for (int a = 0; a < 6; ++a)
        {
            GameEntity& area = game.CreateEntity();
            area.isArea(true);
            area.AddAreaIdx(a);
            _areas.push_back(&area);
        }
        game.SetEnterRestaurant(0);
        // i % 6 deals them round the areas: stations 0, 6 and 12 land in area 0, and worker 18
        // does too.
        for (int i = 0; i < 24; ++i)
        {
            GameEntity& station = game.CreateEntity();
            if (i < 18)
                station.AddStationIdx(i);
            else
                station.AddWorkerIdx(i);
            station.AddAssignedArea(*_areas[std::size_t(i % 6)]);
        }
        for (int i = 0; i < 60; ++i)
        {
            GameEntity& source = game.CreateEntity();
            // Bonuses 26 apart share a type: 0, 26 and 52 all get type 0 and, if that type has an
            // area layer, go to areas 0, 2 and 4.
            const StatType type = StatType(i % 26);
            source.AddStatId(StatTreeExtensions::HasLayer(type, StatLayerType::Area)
                                 ? StatId{type, StatLayerType::Area, i % 6}
                                 : StatId{type});
            source.AddIncreaseFactor(0.1);
            source.isApply(true);
            _sources.push_back(&source);
        }
        _game.Step();
    }

    testing::EconomyGame _game;
    std::vector<GameEntity*> _areas;
    std::vector<GameEntity*> _sources;
};

// One bonus of a station tree switched on or off: the frame recomputes that tree.
void BM_RecomputeOneTree(benchmark::State& state)
{
    BusyRestaurant restaurant;
    GameEntity& source = *restaurant._sources[20];
    bool on = true;
    for (auto _ : state)
    {
        // The fixture left the bonus applied, so the first iteration switches it off.
        on = !on;
        source.isApply(on);
        restaurant._game.Step();
    }
}
BENCHMARK(BM_RecomputeOneTree);

// Every tree at once, as on entering a restaurant.
void BM_RecomputeEveryTree(benchmark::State& state)
{
    BusyRestaurant restaurant;
    for (auto _ : state)
    {
        for (GameEntity* source : restaurant._sources)
            source->ReplaceIncreaseFactor(source->increaseFactor().Value == 0.1 ? 0.2 : 0.1);
        restaurant._game.Step();
    }
}
BENCHMARK(BM_RecomputeEveryTree);

} // namespace
} // namespace brindle
