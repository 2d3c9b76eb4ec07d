/*
 * Checks what becomes of a worker's queued work when its journey needs a rail that runs in one
 * direction only. The fixture builds the area, its graph and the worker; each test schedules tasks
 * through TaskExtensions, steps the world twice and reads the worker's assigned task and queue.
 * Two tests travel against the rail, where the work must be undone or planned anew. The third
 * travels with it and adds the rail entity itself, so that the journey can be split into legs.
 */
#include "model/graph/DirectedGraph.h"
#include "model/paths/LinearPath.h"
#include "simulation/tasks/TaskExtensions.h"
#include "simulation/tasks/TaskFeature.h"
#include "world/WorldFixture.h"
#include "world/areas/AreaFeature.h"
#include "world/grid/PathGrid.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// An area of two sub-areas, (0, 0)-(1, 0) and (5, 0)-(6, 0), whose one rail runs from the second to the first only.
class OneWayRail : public testing::WorldFixture
{
protected:
    OneWayRail()
    {
        AddFeature<TaskFeature>();
        area.isArea(true);
        area.AddSubAreas(std::vector<GameEntityRef>{SubArea(0, {{0, 0}, {1, 0}}), SubArea(1, {{5, 0}, {6, 0}})});
        auto graph = std::make_shared<DirectedGraph>();
        // The one edge leads from sub-area 1 to 0, so a worker starting at (0, 0) has no way to
        // (5, 0) or (6, 0).
        graph->AddEdge(1, 0);
        area.AddSubAreaGraph(graph);
        worker.isWorker(true);
        worker.AddAssignedArea(area);
        worker.AddGridPosition({0, 0});
        worker.AddWorkerIdx(0);
    }

    GameEntity& SubArea(int id, std::initializer_list<Vector2Int> tiles)
    {
        GameEntity& subArea = game().CreateEntity();
        subArea.AddSubAreaId(id);
        subArea.AddGrid(std::make_shared<Pathfinder::Grid>(TileSet(tiles)));
        return subArea;
    }

    GameEntity& area = game().CreateEntity();
    GameEntity& worker = game().CreateEntity();
};

TEST_F(OneWayRail, AJourneyWithNoWayThereDropsItsWorkAndGivesBackWhatItHadReserved)
{
    GameEntity& slot = game().CreateEntity();
    // Tile (6, 1) plus direction (0, -1) gives (6, 0), which lies in the sub-area the worker
    // cannot reach.
    slot.AddGridPosition({6, 1});
    slot.AddGridDirection({0, -1});
    GameEntity& dish = game().CreateEntity();
    dish.isItem(true);
    dish.isPending(true);
    GameEntity& cook = TaskExtensions::ScheduleCookTask(game(), worker, slot, dish);
    // Scheduling reserves at once, before any step: the dish stops being pending and the slot gets
    // its worker. These are the two things the failed journey must give back.
    ASSERT_FALSE(dish.isPending());
    ASSERT_TRUE(slot.hasAssignedWorker());

    Step();
    Step();
    EXPECT_TRUE(cook.isDestroyed());
    EXPECT_FALSE(slot.hasAssignedWorker());
    EXPECT_TRUE(dish.isPending());
    EXPECT_FALSE(worker.hasAssignedTask());
    EXPECT_FALSE(worker.hasTaskQueue());
}

TEST_F(OneWayRail, ADishInHandStaysThereAndItsWorkerSetsOutToDeliverItAgain)
{
    GameEntity& dish = game().CreateEntity();
    dish.isItem(true);
    dish.AddPrice(5);
    dish.AddAssignedWorker(worker);
    worker.AddAssignedItem(dish);
    TaskExtensions::ScheduleMoveTask(game(), worker, {5, 0});
    GameEntity& drop = TaskExtensions::ScheduleItemDropTask(game(), worker);

    Step();
    Step();
    EXPECT_TRUE(drop.isDestroyed());
    // The dish is still carried, so it must not return to pending as the uncooked dish of the test
    // above does.
    EXPECT_EQ(worker.assignedItem().Value, dish);
    EXPECT_FALSE(dish.isPending());
    ASSERT_TRUE(worker.hasAssignedTask());
    EXPECT_TRUE(TaskExtensions::IsType(worker.assignedTask().Value.Get(), TaskType::Deliver));
}

TEST_F(OneWayRail, AJourneyTheOtherWayWalksToTheRailRidesItAndWalksOnWithTheWorkBehindIt)
{
    GameEntity& rail = game().CreateEntity();
    // The id is built from the same pair as the graph's edge, and the rail's ends lie in sub-areas
    // 1 and 0 in that order.
    rail.AddEdgeId(EdgeTools::GetId(1, 0));
    rail.AddEdgePositions(Vector2Int{5, 0}, Vector2Int{1, 0});
    rail.AddPath(std::make_shared<LinearIntPath>(std::vector<Vector2Int>{{5, 0}, {1, 0}}));
    struct Case
    {
        Vector2Int From;
        Vector2Int To;
        std::vector<TaskType> Tasks;
    };
    // A leg that would start where it ends is left out.
    for (const Case& c : {Case{{6, 0}, {0, 0}, {TaskType::Walk, TaskType::RailRide, TaskType::Walk, TaskType::Resting}},
                          Case{{5, 0}, {1, 0}, {TaskType::RailRide, TaskType::Resting}}})
    {
        // From (6, 0) the legs are a walk to (5, 0), the ride to (1, 0) and a walk to (0, 0). From
        // (5, 0) to (1, 0) both walks would have no length, so the ride stands alone.
        worker.ReplaceGridPosition(c.From);
        TaskExtensions::ScheduleMoveTask(game(), worker, c.To);
        TaskExtensions::ScheduleRestingTask(game(), worker);
        Step();
        Step();
        // The assigned task comes first and the queue follows from front to back, which gives the
        // whole order of work.
        std::vector<TaskType> kinds;
        if (worker.hasAssignedTask())
            kinds.push_back(worker.assignedTask().Value.Get().taskType().Value);
        if (worker.hasTaskQueue())
            for (const GameEntityRef& task : worker.taskQueue().Value)
                kinds.push_back(task.Get().taskType().Value);
        EXPECT_EQ(kinds, c.Tasks);
        // Both cases use the same worker, so what is left of the first must go before the second
        // is scheduled.
        if (worker.hasAssignedTask())
            worker.RemoveAssignedTask();
        if (worker.hasTaskQueue())
            worker.RemoveTaskQueue();
    }
}

} // namespace
} // namespace brindle
