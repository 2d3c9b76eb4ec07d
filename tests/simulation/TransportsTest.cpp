/*
 * Plays visits to a corner with two docks and checks that transports bring guests, wait for them
 * and leave with them, and that nobody comes where nobody can. Each test runs a SimulationApp on
 * the assets from HarbourCorner, finds entities by matcher and advances frames until a condition
 * holds or a time limit passes. Transports and guests that will disappear are held through
 * GameEntityRef, whose Entity() turns null once they are gone.
 */
#include "economy/currency/CoinExtension.h"
#include "model/RestaurantExtensions.h"
#include "simulation/SimulationApp.h"
#include "simulation/TestFloors.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// Brindle Corner with two jetties where a skiff brings three guests, or a cart on foot.
std::unique_ptr<MemoryFileStore> HarbourCorner(bool onFoot = false)
{
    // The raw string leaves the JSON object open; the text added after it closes the object, with
    // the pedestrian key first when the transport comes on foot.
    return testing::DockedCorner(
        "SailShip", "Skiff",
        std::string(R"({"TimeToArriveAfterSpawn": 2, "TimeToDepartureAfterFull": 3, "MaxPassengerCount": 3)") +
            (onFoot ? R"(, "UsesPedestrianPath": true})" : "}"),
        onFoot);
}

TEST(Transports, ASkiffBringsItsGuestsWaitsForAllOfThemAndTakesThemAllAwayWhenItLeaves)
{
    testing::SimulationApp sim(HarbourCorner());
    GameContext& game = sim.game();
    const auto transports = GameMatcher::AllOf(GameMatcher::Transport(), GameMatcher::AssignedTransportSlot());
    ASSERT_EQ(sim.Count(transports), 1);
    GameEntity& skiff = *sim.Find(transports);
    ASSERT_EQ(skiff.childRefs().Value.size(), 3u);
    // The list is copied while the skiff exists, so the guests can still be checked after the
    // skiff and its components are gone.
    const std::vector<GameEntityRef> guests = skiff.childRefs().Value;
    const GameEntityRef first(skiff);

    sim.OpenTheKitchen();
    // Read before the wait, so the comparison afterwards shows a gain made during the skiff's
    // stay.
    const double cash = CoinExtension::GetCurrencyAmount(game, CurrencyType::Cash);
    ASSERT_TRUE(sim.app.RunUntil([&] { return first.Entity() == nullptr; }, 240.0));
    EXPECT_GT(CoinExtension::GetCurrencyAmount(game, CurrencyType::Cash), cash);
    for (const GameEntityRef& guest : guests)
        EXPECT_EQ(guest.Entity(), nullptr);

    // The next one comes to the free jetty, and trip after trip nobody is left behind.
    for (int trip = 0; trip < 2; ++trip)
    {
        ASSERT_TRUE(sim.app.RunUntil([&] { return sim.Count(transports) == 1; }, 10.0));
        const GameEntityRef next(*sim.Find(transports));
        ASSERT_TRUE(sim.app.RunUntil([&] { return next.Entity() == nullptr; }, 240.0));
        // One skiff carries at most three guests, so a fourth customer would be somebody left over
        // from an earlier trip.
        EXPECT_LE(sim.Count(GameMatcher::Customer()), 3);
    }
    sim.ExpectNoFaults();
}

TEST(Transports, ACartOnFootWalksInToItsDockAndOutAgainWhenItsGuestsAreBack)
{
    testing::SimulationApp sim(HarbourCorner(true));
    GameContext& game = sim.game();
    // With a door to the street the jetty starts closed; opening it brings one cart.
    const auto slots = GameMatcher::AllOf(GameMatcher::TransportSlot());
    ASSERT_EQ(sim.Count(slots), 2);
    GameEntity& dock = *sim.Find(slots);
    EXPECT_TRUE(dock.isLocked());
    // The lock is taken off by hand, and one frame is enough for the cart to appear.
    dock.isLocked(false);
    sim.app.Frame();
    const auto transports = GameMatcher::AllOf(GameMatcher::Transport(), GameMatcher::AssignedTransportSlot());
    ASSERT_EQ(sim.Count(transports), 1);
    const GameEntityRef cart(*sim.Find(transports));
    EXPECT_TRUE(cart.Get().isPedestrian());
    // The dock counts as in use only once the cart has walked in, which is why their tiles are
    // compared after this wait and not before.
    ASSERT_TRUE(sim.app.RunUntil([&] { return dock.isInUse(); }, 30.0));
    EXPECT_EQ(cart.Get().gridPosition().Value, dock.gridPosition().Value);

    sim.OpenTheKitchen();
    ASSERT_TRUE(sim.app.RunUntil([&] { return cart.Entity() == nullptr; }, 300.0));
    EXPECT_FALSE(dock.isInUse());
    // Customers who belong to a transport are compared with those being carried, not with zero,
    // because another cart may have come by now.
    EXPECT_EQ(game.GetGroup(GameMatcher::AllOf(GameMatcher::Customer(), GameMatcher::AssignedTransport())).Count(),
              game.GetGroup(GameMatcher::AllOf(GameMatcher::Customer(), GameMatcher::Transported())).Count());
    sim.ExpectNoFaults();
}

// A table's or an upgrade's guests on foot have nowhere to walk in from where guests come only by water: they are
// not sent, and the restaurant goes on.
TEST(Transports, GuestsOnFootAreNotSentWhereThereIsNoWayInOnFoot)
{
    testing::SimulationApp sim(HarbourCorner());
    GameContext& game = sim.game();
    for (int i = 0; i < 2; ++i)
    {
        // Two requests on foot are placed straight into the game, without waiting for a table or
        // an upgrade to make them.
        GameEntity& request = RestaurantExtensions::CreateRestaurantEntity(game);
        request.isSpawnRequest(true);
        request.isPedestrian(true);
    }
    sim.app.RunFor(2);
    // Guests of the skiff have an assigned transport and are left out of this count; what remains
    // would be guests on foot.
    EXPECT_EQ(sim.Count(GameMatcher::AllOf(GameMatcher::Customer()).NoneOf(GameMatcher::AssignedTransport())), 0);
    // The requests must be used up too, not left waiting for a path that will not come.
    EXPECT_EQ(sim.Count(GameMatcher::AllOf(GameMatcher::SpawnRequest(), GameMatcher::Pedestrian())), 0);
    sim.OpenTheKitchen();
    const double cash = CoinExtension::GetCurrencyAmount(game, CurrencyType::Cash);
    ASSERT_TRUE(
        sim.app.RunUntil([&] { return CoinExtension::GetCurrencyAmount(game, CurrencyType::Cash) > cash; }, 60));
    sim.ExpectNoFaults();
}

TEST(Transports, ADockOpenedInTheFrameOfLeavingBringsNoTransport)
{
    testing::SimulationApp sim(HarbourCorner());
    GameContext& game = sim.game();
    GameEntity* second = nullptr;
    // The loop keeps the last locked dock it meets, and the assertion below makes sure there was
    // one before it is used.
    for (GameEntity& dock : game.GetGroup(GameMatcher::AllOf(GameMatcher::TransportSlot(), GameMatcher::Locked())))
        second = &dock;
    ASSERT_NE(second, nullptr);
    // The dock is opened and the exit is asked for before the same frame, so the systems meet both
    // at once. The second frame would show a transport that came one frame late.
    second->isLocked(false);
    game.isExitRestaurant(true);
    sim.app.Frame();
    sim.app.Frame();
    // The count takes in transports without a dock as well, and the skiff that was there from the
    // start must also be gone.
    EXPECT_EQ(sim.Count(GameMatcher::Transport()), 0);
    sim.ExpectNoFaults();
}

} // namespace
} // namespace brindle
