#include "simulation/workers/WorkerExtensions.h"
#include "world/WorldFixture.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

class ClosestWorker : public testing::WorldFixture
{
protected:
    GameEntity& Worker(Vector2Int tile)
    {
        GameEntity& worker = game().CreateEntity();
        worker.isWorker(true);
        worker.AddGridPosition(tile);
        _workers.emplace_back(worker);
        area.ReplaceWorkers(_workers);
        return worker;
    }

    GameEntity* Pick(Vector2Int tile) { return WorkerExtensions::TryGetClosestNotBusyWorker(area, tile); }

    GameEntity& area = game().CreateEntity();

private:
    std::vector<GameEntityRef> _workers;
};

TEST_F(ClosestWorker, ThePlayersOwnGoesFirstUnlessAnEarlierOneStandsOnTheTileAndTiesGoToTheEarlier)
{
    GameEntity& near = Worker({1, 0});
    GameEntity& alsoNear = Worker({-1, 0});
    GameEntity& player = Worker({9, 9});
    EXPECT_EQ(Pick({0, 0}), &near);

    player.isPlayerCharacter(true);
    EXPECT_EQ(Pick({0, 0}), &player);
    EXPECT_EQ(Pick({-1, 0}), &alsoNear);

    // Busy ones never: queued work, a gift box, a leaving guest. A resting worker is idle.
    player.AddTaskQueue(std::deque<GameEntityRef>{});
    near.isGift(true);
    alsoNear.isResting(true);
    EXPECT_EQ(Pick({0, 0}), &alsoNear);
    alsoNear.isDestroyAfterTaskFinish(true);
    EXPECT_EQ(Pick({0, 0}), nullptr);
}

TEST_F(ClosestWorker, AskingWhetherSomethingElseIsBusyIsAnError)
{
    GameEntity& stranger = game().CreateEntity();
    EXPECT_THROW(
        {
            try
            {
                WorkerExtensions::IsBusy(stranger);
            }
            catch (const std::runtime_error& error)
            {
                EXPECT_STREQ(error.what(), "Entity is not worker");
                throw;
            }
        },
        std::runtime_error);
}

} // namespace
} // namespace brindle
