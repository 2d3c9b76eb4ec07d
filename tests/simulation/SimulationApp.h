#pragma once

#include "generated/Contexts.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace brindle::testing
{

// The whole game from a new savegame in Brindle Corner, with the steps a player takes to get it cooking.
class SimulationApp
{
public:
    SimulationApp() { app.StartAndWaitForGame(); }

    GameContext& game() { return app.Contexts().game; }

    template <class M>
    GameEntity* Find(const M& matcher)
    {
        for (GameEntity& e : game().GetGroup(matcher))
            return &e;
        return nullptr;
    }
    template <class M>
    int Count(const M& matcher)
    {
        return game().GetGroup(matcher).Count();
    }

    GameEntity& Station(int index) { return *ContextsExtensions::GetEntityWithStationIdx(game(), index); }

    // A tap on the floor at the tile, as the input view reports it.
    void TapFloor(Vector2Int tile)
    {
        game().ReplacePointerClick(Vector2{float(tile.x), float(tile.y)});
        app.Frame();
    }

    // Buys the first station once the first customer has ordered, and unwraps its machine.
    void OpenTheKitchen()
    {
        ASSERT_TRUE(app.RunUntil([&] { return Find(GameMatcher::Order()) != nullptr; }, 30.0));
        GameEntity& station = Station(0);
        station.isTryBuy(true);
        ASSERT_TRUE(app.RunUntil([&] { return station.hasStationSlots() && !station.stationSlots().Value.empty(); }));
        TapFloor(station.stationSlots().Value.front().Get().gridPosition().Value);
    }

    // Leaves the restaurant and comes back, as travelling does.
    void Reenter()
    {
        const int id = game().restaurantId().Value;
        game().isExitRestaurant(true);
        app.Frame();
        game().SetEnterRestaurant(id);
        app.Frame();
    }

    void ExpectNoFaults()
    {
        EXPECT_EQ(app.Engine().ExceptionCount(), 0);
        for (const auto& line : app.Engine().Console().Recent())
            if (line.Level == LogLevel::Error && !line.Text.starts_with("[APP_INIT_TIMEOUT]"))
                ADD_FAILURE() << line.Text;
    }

    TestApp app;
};

} // namespace brindle::testing
