#include "economy/currency/CoinExtension.h"
#include "simulation/SimulationApp.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// Brindle Corner with a drive-through lane along its front in place of its door.
std::unique_ptr<MemoryFileStore> DriveThroughCorner()
{
    auto assets = testing::TestApp::ShippedAssets();
    std::string plan = *assets->Read("layouts/BrindleCorner.plan");
    const auto entry = plan.find("entry:");
    const auto camera = plan.find("camera:");
    plan.replace(entry, camera - entry,
                 "lane: -3 0, 16 0\nlane order: 3 0\nlane deliver: 8 0\n"
                 "lane order worker: 3 1 down\nlane deliver worker: 8 1 down\n");
    assets->Write("layouts/BrindleCorner.plan", plan);
    return assets;
}

TEST(DriveThrough, CarsOrderAtTheFirstWindowAreServedAtTheSecondPayAndDriveOff)
{
    testing::SimulationApp sim(DriveThroughCorner());
    GameContext& game = sim.game();
    sim.OpenTheKitchen();
    GameEntity* car = sim.Find(GameMatcher::AllOf(GameMatcher::Car(), GameMatcher::Customer()));
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->hasOrders());
    const GameEntityRef first(*car);
    const double cash = CoinExtension::GetCurrencyAmount(game, CurrencyType::Cash);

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
