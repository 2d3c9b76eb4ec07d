#include "engine/Engine.h"
#include "engine/core/Console.h"
#include "world/authoring/FloorPlan.h"
#include "world/authoring/LayoutBaker.h"
#include "world/grid/PathGrid.h"
#include "world/pathfinding/GridPathfinder.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace brindle
{
namespace
{

// The largest floor plan's hall, as the game walks it: its floor less everything that stands on it.
struct Hall
{
    Hall()
    {
        std::ifstream file(std::string(BRINDLE_ASSETS) + "/layouts/GrandHall.plan");
        std::ostringstream text;
        text << file.rdbuf();
        Engine engine({.EchoConsole = false});
        const RestaurantLayoutConfig layout =
            LayoutBaker::Bake(FloorPlan::Build(text.str(), "GrandHall.plan", engine.Scene()));
        HashSet<Vector2Int> blocked;
        for (const AreaData& area : layout.AreaData)
        {
            for (const StationData& station : area.Stations)
            {
                blocked.insert(station.Position);
                for (const StationSlotData& slot : station.StationSlots)
                    blocked.insert(slot.Position);
            }
            for (const CounterData& counter : area.Counters)
                blocked.insert(counter.Position);
            for (const SlotData& slot : area.Slots)
                blocked.insert(slot.Position + slot.CustomerDirection);
        }
        for (const Vector2Int tile : layout.AreaData.at(1).WalkableTiles)
            if (!blocked.contains(tile))
                Floor.Insert(tile);
        Floor = PathGridExtensions::LargestConnectedPart(Floor);
        for (const Vector2Int tile : Floor)
        {
            if (tile.x + tile.y < From.x + From.y)
                From = tile;
            if (tile.x + tile.y > To.x + To.y)
                To = tile;
        }
    }

    TileSet Floor;
    Vector2Int From{1 << 20, 1 << 20};
    Vector2Int To{-(1 << 20), -(1 << 20)};
};

const Hall& TheHall()
{
    static const Hall hall;
    return hall;
}

// A worker's route from one corner of the hall to the other, round the tables and under the bar.
void RouteAcrossTheHall(benchmark::State& state)
{
    const Hall& hall = TheHall();
    Pathfinder::Grid grid(hall.Floor);
    Console console;
    console.SetEcho(false);
    std::size_t tiles = 0;
    for (auto _ : state)
    {
        const auto route = Pathfinder::GridPathfinder::FindPath(hall.From, hall.To, grid, console);
        tiles = route ? route->size() : 0;
        benchmark::DoNotOptimize(route);
    }
    state.counters["floor"] = double(hall.Floor.Size());
    state.counters["route"] = double(tiles);
    state.counters["errors"] = double(console.ErrorCount());
}
BENCHMARK(RouteAcrossTheHall);

// What a new counter or slot costs the hall: its largest floor found again and its grid rebuilt.
void RebuildTheHallsGrid(benchmark::State& state)
{
    const Hall& hall = TheHall();
    for (auto _ : state)
    {
        Pathfinder::Grid grid(PathGridExtensions::LargestConnectedPart(hall.Floor));
        benchmark::DoNotOptimize(grid.Nodes().data());
    }
}
BENCHMARK(RebuildTheHallsGrid);

} // namespace
} // namespace brindle
