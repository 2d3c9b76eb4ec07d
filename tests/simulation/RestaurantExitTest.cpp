#include "model/Barrier.h"
#include "simulation/SimulationApp.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// Counts, at the end of each frame, the dishes that were given a value and a look while no restaurant is set: the
// look of a dish comes from the restaurant's configuration.
class DishesWithoutRestaurant final : public ecs::IExecuteSystem
{
public:
    explicit DishesWithoutRestaurant(GameContext& game) : _game(game) {}

    void Execute() override
    {
        if (_game.hasRestaurantConfig())
            return;
        for (const GameEntity& item : _game.GetGroup(GameMatcher::AllOf(GameMatcher::Item(), GameMatcher::Price())))
            Count += item.hasAsset() ? 1 : 0;
    }

    int Count = 0;

private:
    GameContext& _game;
};

// Leaving drops the restaurant's configuration and prices at the start of the frame, while the cooks and customers
// of that frame still finish what they were doing.
TEST(RestaurantExit, ADishFinishedAndAnOrderTakenInTheFrameOfLeavingAreDroppedQuietly)
{
    testing::SimulationApp sim;
    sim.OpenTheKitchen();
    GameContext& game = sim.game();
    GameEntity* cook = nullptr;
    ASSERT_TRUE(sim.app.RunUntil(
        [&] { return (cook = sim.Find(GameMatcher::AllOf(GameMatcher::Cooking(), GameMatcher::Timer()))) != nullptr; },
        30.0));
    auto& probe = sim.app.Contexts().app.finalBarrier().Value->Add<DishesWithoutRestaurant>(game);
    cook->ReplaceTimer(0.0);
    for (GameEntity& customer : game.GetGroup(GameMatcher::Customer()).GetEntities())
        customer.isCreateOrder(true);
    game.isExitRestaurant(true);
    sim.app.Frame();
    sim.app.Frame();
    EXPECT_EQ(probe.Count, 0);
    EXPECT_EQ(sim.Count(GameMatcher::Item()), 0);
    EXPECT_EQ(sim.Count(GameMatcher::Order()), 0);
    EXPECT_EQ(sim.Count(GameMatcher::Worker()), 0);
    sim.ExpectNoFaults();

    // Coming back, the restaurant runs as before.
    game.SetEnterRestaurant(0);
    ASSERT_TRUE(sim.app.RunUntil([&] { return sim.Find(GameMatcher::Cooking()) != nullptr; }, 60.0));
    sim.ExpectNoFaults();
}

} // namespace
} // namespace brindle
