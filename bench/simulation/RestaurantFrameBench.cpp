/*
 * Measures one frame of a crowded restaurant. The fixture's constructor plays a whole test app
 * into the wanted state: it waits for an order, buys upgrades, clears the gift flags, requests
 * guests and lets the game settle. The benchmark then times further frames of that same app, so
 * its state carries on from one iteration to the next.
 */
#include "economy/currency/CoinExtension.h"
#include "generated/Contexts.h"
#include "model/RestaurantExtensions.h"
#include "support/TestApp.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

namespace brindle
{
namespace
{

// Brindle Corner from a new game, its station at level 20 with every machine open, every seat taken and six more
// guests waiting at the door: the whole game's frame, headless.
class BusyCorner
{
public:
    // The comma expression changes the process's working directory before the app is constructed,
    // so relative paths start from the parent of the asset folder.
    BusyCorner()
        : _app((std::filesystem::current_path(std::filesystem::path(BRINDLE_ASSETS).parent_path()),
                testing::TestApp::ShippedAssets()))
    {
        _app.StartAndWaitForGame();
        GameContext& game = _app.Contexts().game;
        if (!_app.RunUntil([&] { return game.GetGroup(GameMatcher::Order()).Count() > 0; }, 60.0))
            throw std::runtime_error("Nobody ordered");
        GameEntity& station = *ContextsExtensions::GetEntityWithStationIdx(game, 0);
        for (int level = 0; level <= 20; ++level)
        {
            // Refilled on each of the 21 passes, levels 0 to 20, so that earlier purchases cannot
            // leave the next one short.
            CoinExtension::ReplaceCurrencyAmount(game, CurrencyType::Cash, 1e15);
            _app.Frame();
            station.isTryBuy(true);
            _app.Frame();
            _app.Frame();
        }
        for (const GameEntityRef& slot : station.stationSlots().Value)
            slot.Get().isGift(false);
        for (int i = 0; i < 13; ++i)
        {
            GameEntity& request = RestaurantExtensions::CreateRestaurantEntity(game);
            request.isSpawnRequest(true);
            request.isPedestrian(true);
        }
        // Still part of the constructor, so this minute of settling is not timed.
        _app.RunFor(60.0);
    }

    void Frame() { _app.Frame(); }
    int Customers() { return _app.Contexts().game.GetGroup(GameMatcher::Customer()).Count(); }

private:
    testing::TestApp _app;
};

void BM_BusyCornerFrame(benchmark::State& state)
{
    BusyCorner corner;
    for (auto _ : state)
        corner.Frame();
    state.counters["customers"] = corner.Customers();
}
BENCHMARK(BM_BusyCornerFrame);

} // namespace
} // namespace brindle
