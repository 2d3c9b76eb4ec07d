/*
 * Follows two cars through the drive-through corner, from order to departure, to see that the till
 * fills and that a next car comes once one has left.
 */
#include "economy/currency/CoinExtension.h"
#include "simulation/SimulationApp.h"
#include "simulation/TestFloors.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

TEST(DriveThrough, CarsOrderAtTheFirstWindowAreServedAtTheSecondPayAndDriveOff)
{
    testing::SimulationApp sim(testing::DriveThroughCorner());
    GameContext& game = sim.game();
    sim.OpenTheKitchen();
    GameEntity* car = sim.Find(GameMatcher::AllOf(GameMatcher::Car(), GameMatcher::Customer()));
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->hasOrders());
    const GameEntityRef first(*car);
    // Read after the kitchen is opened, so that anything the opening costs is not mixed up with
    // what the car pays.
    const double cash = CoinExtension::GetCurrencyAmount(game, CurrencyType::Cash);

    // The reference turns null once the car is gone from the game.
    ASSERT_TRUE(sim.app.RunUntil([&] { return first.Entity() == nullptr; }, 90.0));
    EXPECT_GT(CoinExtension::GetCurrencyAmount(game, CurrencyType::Cash), cash);
    // Its replacement is on the road, and the road keeps going.
    ASSERT_EQ(sim.Count(GameMatcher::AllOf(GameMatcher::Car(), GameMatcher::Customer())), 1);
    const GameEntityRef second(*sim.Find(GameMatcher::AllOf(GameMatcher::Car(), GameMatcher::Customer())));
    ASSERT_TRUE(sim.app.RunUntil([&] { return second.Entity() == nullptr; }, 90.0));
    sim.ExpectNoFaults();
}

} // namespace
} // namespace brindle
