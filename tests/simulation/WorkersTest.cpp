/*
 * Checks how a worker is picked for a job, how one goes to rest when its task is over, and how the
 * player's own worker is made on each visit. The first two fixtures build an area and its workers
 * by hand, with the area's list in order of creation, which decides ties. The last test runs the
 * whole simulation instead, because numbering and naming take place on entering the restaurant.
 */
#include "model/savegame/BrindlecourtSavegame.h"
#include "simulation/SimulationApp.h"
#include "simulation/tasks/TaskExtensions.h"
#include "simulation/workers/WorkerExtensions.h"
#include "simulation/workers/WorkerFeature.h"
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
        // The whole list is handed to the area again after each addition, so earlier workers stay
        // in front of later ones.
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
    // Both neighbours are one tile from (0, 0), so the earlier of them is picked, and the third at
    // (9, 9) is too far off to matter.
    EXPECT_EQ(Pick({0, 0}), &near);

    player.isPlayerCharacter(true);
    // Being the player's own outweighs distance: (9, 9) now beats two workers who are one tile
    // away.
    EXPECT_EQ(Pick({0, 0}), &player);
    // This worker stands on the very tile and comes before the player's own in the list, the one
    // case here in which the player's own loses.
    EXPECT_EQ(Pick({-1, 0}), &alsoNear);

    // Busy ones never: queued work, a gift box, a leaving guest. A resting worker is idle.
    player.AddTaskQueue(std::deque<GameEntityRef>{});
    near.isGift(true);
    alsoNear.isResting(true);
    EXPECT_EQ(Pick({0, 0}), &alsoNear);
    alsoNear.isDestroyAfterTaskFinish(true);
    // With all three busy the answer is null, so a caller must be ready for no worker at all.
    EXPECT_EQ(Pick({0, 0}), nullptr);
}

TEST_F(ClosestWorker, AskingWhetherSomethingElseIsBusyIsAnError)
{
    GameEntity& stranger = game().CreateEntity();
    // EXPECT_THROW looks only at the type, so the message is checked in an inner catch, which
    // throws the error on for the outer check.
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

class Resting : public testing::WorldFixture
{
protected:
    Resting()
    {
        AddFeature<WorkerFeature>();
        area.AddSpawnTiles(TileSet({{1, 1}, {2, 1}, {3, 1}}));
    }

    GameEntity& Worker(Vector2Int tile)
    {
        GameEntity& worker = game().CreateEntity();
        worker.isWorker(true);
        worker.AddGridPosition(tile);
        worker.AddAssignedArea(area);
        _workers.emplace_back(worker);
        area.ReplaceWorkers(_workers);
        return worker;
    }

    // Finishes the worker's current task, as the task systems do.
    void Finish(GameEntity& worker)
    {
        // The task is held for one step and gone by the next, so the systems see it come and then
        // see it end. An entity without a task type will do, since only its presence counts here.
        worker.AddAssignedTask(game().CreateEntity());
        Step();
        worker.RemoveAssignedTask();
        Step();
    }

    // Kinds are listed from the front of the queue to its back; a worker without a queue gives an
    // empty list.
    static std::vector<TaskType> Queued(const GameEntity& worker)
    {
        std::vector<TaskType> kinds;
        if (worker.hasTaskQueue())
            for (const GameEntityRef& task : worker.taskQueue().Value)
                kinds.push_back(task.Get().taskType().Value);
        return kinds;
    }

    GameEntity& area = game().CreateEntity();

private:
    std::vector<GameEntityRef> _workers;
};

TEST_F(Resting, AWorkerAloneOnItsTileRestsThereAndOneSharingATileFirstStepsToAFreeSpawnTile)
{
    GameEntity& alone = Worker({5, 5});
    Finish(alone);
    EXPECT_EQ(Queued(alone), (std::vector<TaskType>{TaskType::Resting}));

    Worker({1, 1});
    GameEntity& crowded = Worker({1, 1});
    // Only the second of the two on (1, 1) finishes a task, so the first stays where it is and
    // keeps the tile shared.
    Finish(crowded);
    ASSERT_EQ(Queued(crowded), (std::vector<TaskType>{TaskType::Move, TaskType::Resting}));
    // The free tiles are taken in turn, starting from the second; the shared tile itself counts as free.
    EXPECT_EQ(crowded.taskQueue().Value.front().Get().movementTargetPosition().Value, (Vector2Int{2, 1}));
}

TEST(Workers, EachVisitStartsWithTheWorkerOfEveryAreaAndTheLastAreasIsThePlayersOwnNumberedOnThroughTheRun)
{
    testing::SimulationApp sim;
    GameContext& game = sim.game();
    // The name is put into the savegame before the first re-entry, so that the worker made then
    // can take it over.
    game.gameSavegame().Value->CharacterSavegame->PlayerCharacterName = "Tamsin";
    for (int visit = 0; visit < 2; ++visit)
    {
        sim.Reenter();
        ASSERT_EQ(sim.Count(GameMatcher::Worker()), 1);
        GameEntity& worker = *sim.Find(GameMatcher::Worker());
        EXPECT_TRUE(worker.isPlayerCharacter());
        EXPECT_EQ(worker.name().Value, "Tamsin");
        // The number goes 1, then 2: it carries on from visit to visit and does not start over.
        EXPECT_EQ(worker.workerIdx().Value, visit + 1);
        const GameEntity& area = worker.assignedArea().Value.Get();
        // The worker must start on one of its own area's spawn tiles and, as checked below, take
        // its speed from that area.
        EXPECT_TRUE(area.spawnTiles().Value.Contains(worker.gridPosition().Value));
        EXPECT_EQ(worker.speed().Value, area.speed().Value);
    }
    sim.ExpectNoFaults();
}

} // namespace
} // namespace brindle
