/*
 * Runs the Grand Hall floor to show two ways in which work crosses it: dishes passed over a
 * counter to the table, and a cook riding the rail to the other wing. Both tests unlock the areas,
 * get a station going and run until a customer is complete, noting on the way the state that
 * proves the route was used.
 */
#include "economy/currency/CoinExtension.h"
#include "simulation/SimulationApp.h"
#include "simulation/TestFloors.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

TEST(GrandHall, ADishMadeInTheKitchenIsPutOnACounterAndAWaiterCarriesItToTheTable)
{
    testing::SimulationApp sim(testing::GrandHall());
    GameContext& game = sim.game();
    // Unlocking takes an area out of this group, so the loop goes over GetEntities() and not over
    // the group itself.
    for (GameEntity& area : game.GetGroup(GameMatcher::AllOf(GameMatcher::Area(), GameMatcher::Locked())).GetEntities())
        area.isLocked(false);
    // The hall is long: the first guest takes a while to reach a table and order.
    ASSERT_TRUE(sim.app.RunUntil([&] { return sim.Find(GameMatcher::Order()) != nullptr; }, 120.0));
    sim.OpenTheKitchen();
    GameEntity* customer = sim.Find(GameMatcher::AllOf(GameMatcher::Customer(), GameMatcher::Orders()));
    ASSERT_NE(customer, nullptr);
    const GameEntityRef served(*customer);
    bool onCounter = false;
    ASSERT_TRUE(sim.app.RunUntil(
        [&] {
            // An item lies on a counter only for part of the run, so each check adds to the flag
            // and a sighting is kept.
            onCounter = onCounter || sim.Find(GameMatcher::AllOf(GameMatcher::Item(), GameMatcher::AssignedCounter()));
            return served.Entity() && served.Entity()->isComplete();
        },
        120.0));
    EXPECT_TRUE(onCounter);
    sim.ExpectNoFaults();
}

TEST(GrandHall, ACookRidesTheRailToAStationInTheOtherWingAndBack)
{
    testing::SimulationApp sim(testing::GrandHall());
    GameContext& game = sim.game();
    for (GameEntity& area : game.GetGroup(GameMatcher::AllOf(GameMatcher::Area(), GameMatcher::Locked())).GetEntities())
        area.isLocked(false);
    GameEntity& otherWing = *ContextsExtensions::GetEntityWithSubAreaId(game, 1);
    otherWing.isLocked(false);
    GameEntity* station = nullptr;
    for (GameEntity& s : game.GetGroup(GameMatcher::AllOf(GameMatcher::StationIdx(), GameMatcher::AssignedSubArea())))
        if (s.assignedSubArea().Value == otherWing)
            station = &s;
    ASSERT_NE(station, nullptr);
    CoinExtension::ReplaceCurrencyAmount(game, CurrencyType::Cash, 1e12);
    sim.app.Frame();
    // This test buys no other station, so the order has to be cooked in the other wing.
    station->isTryBuy(true);
    ASSERT_TRUE(sim.app.RunUntil([&] { return station->hasStationSlots() && !station->stationSlots().Value.empty(); }));
    sim.TapFloor(station->stationSlots().Value.front().Get().gridPosition().Value);

    bool rode = false;
    ASSERT_TRUE(sim.app.RunUntil(
        [&] {
            rode = rode || sim.Find(GameMatcher::RailRiding()) != nullptr;
            return sim.Find(GameMatcher::AllOf(GameMatcher::Customer(), GameMatcher::Complete())) != nullptr;
        },
        180.0));
    EXPECT_TRUE(rode);
    sim.ExpectNoFaults();
}

} // namespace
} // namespace brindle
