/*
 * Tests the drive-through from two sides. Road lets CarFeature cut a lane into a chain of
 * waypoints and then moves cars along it, with the test itself reporting arrivals, served orders
 * and finished waits. DriveThroughKitchen builds an area by hand and lets WorkerFeature hand out
 * dishes, to check that a worker is kept back while the front car's dish can't be made. Both
 * change components between frames, and the reaction is read after the Step that follows.
 */
#include "model/config/RestaurantConfig.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "simulation/customers/CarFeature.h"
#include "simulation/tasks/TaskExtensions.h"
#include "simulation/workers/WorkerFeature.h"
#include "world/WorldFixture.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// A restaurant whose one area has a straight lane along y = 0 from x = 0 to x = 37, ordering at x = 10 and taking
// dishes at x = 17.
class Road : public testing::WorldFixture
{
protected:
    Road()
    {
        // The layout is stored under the path that the config names, and the area entity carries
        // index 0 to match the layout's Idx. Both are in place before the config is set, and the
        // Step at the end lets CarFeature build the waypoints.
        auto layout = std::make_shared<RestaurantLayoutConfig>();
        // Hides the member of the same name, hence this->area further down.
        AreaData area;
        area.Idx = 0;
        area.CarPathData.CarPath = {{0, 0}, {37, 0}};
        area.CarPathData.CustomerOrderPos = {10, 1};
        area.CarPathData.CustomerDeliverPos = {17, 1};
        area.CarPathData.WorkerOrderPos = {10, 2};
        area.CarPathData.WorkerOrderDir = {0, -1};
        area.CarPathData.WorkerDeliverPos = {17, 2};
        area.CarPathData.WorkerDeliverDir = {0, -1};
        layout->AreaData.push_back(area);
        assets.Keep<RestaurantLayoutConfig>("layouts/Lane", layout);
        auto config = std::make_shared<RestaurantConfig>();
        config->Layout = {"layouts/Lane"};
        AddFeature<CarFeature>();
        this->area.isArea(true);
        this->area.AddAreaIdx(0);
        game().SetRestaurantConfig(config);
        Step();
    }

    // Finds waypoints by their having both a path and a position, in the group's order. The tests
    // index the result as lane order, with the exit last, so that order has to hold.
    std::vector<GameEntity*> WayPoints()
    {
        std::vector<GameEntity*> points;
        for (GameEntity& e : game().GetGroup(GameMatcher::AllOf(GameMatcher::Path(), GameMatcher::Position())))
            points.push_back(&e);
        return points;
    }

    GameEntity& area = game().CreateEntity();
};

TEST_F(Road, ALaneIsCutIntoWaypointsOfAboutThreeUnitsWithItsWindowsAndTheirFourPlaces)
{
    // Legs of 10, 7 and 20 units: two waypoints, one, and the exit.
    const std::vector<GameEntity*> points = WayPoints();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_FALSE(points[0]->isOrderWayPoint());
    EXPECT_TRUE(points[1]->isOrderWayPoint());
    EXPECT_TRUE(points[2]->isDeliverWayPoint());
    // The exit ends the chain: it has a path to drive but no index and no successor.
    EXPECT_FALSE(points[3]->hasWayPointIdx());
    EXPECT_FALSE(points[3]->hasNextWayPoint());
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(points[std::size_t(i)]->wayPointIdx().Value, i);
        EXPECT_EQ(points[std::size_t(i)]->nextWayPoint().Value, *points[std::size_t(i) + 1]);
    }
    // Two waypoints share the first leg's 10 units, 10 / 2 = 5; the second leg ends at 10 + 7 =
    // 17.
    EXPECT_FLOAT_EQ(points[0]->position().Value.x, 5.0f);
    EXPECT_FLOAT_EQ(points[2]->position().Value.x, 17.0f);

    ASSERT_TRUE(area.hasWorkerDeliverSlots());
    // The car window is the last customer slot. It is paired with the worker's slot one tile
    // behind it, at y = 2.
    const GameEntity& window = area.customerDeliverSlots().Value.back().Get();
    EXPECT_TRUE(window.isCarSlot());
    EXPECT_EQ(window.gridPosition().Value, (Vector2Int{17, 1}));
    EXPECT_EQ(window.assignedDeliverSlot().Value.Get().gridPosition().Value, (Vector2Int{17, 2}));
}

TEST_F(Road, CarsComeOneAtATimeWhileTheFirstWaypointIsFree)
{
    for (int i = 0; i < 3; ++i)
    {
        GameEntity& request = game().CreateEntity();
        request.isSpawnRequest(true);
        request.isCar(true);
    }
    Step();
    // Three requests in one frame give one car on the first waypoint and 3 - 1 = 2 held as a
    // count, not yet as cars.
    EXPECT_EQ(game().pendingCarCount().Value, 2);
    EXPECT_EQ(game().GetGroup(GameMatcher::AllOf(GameMatcher::Car(), GameMatcher::Customer())).Count(), 1);
}

// The car drives to the end of its waypoint's stretch, as path movement reports it.
void Arrive(GameEntity& car)
{
    car.RemovePath();
    car.isPathComplete(true);
}

TEST_F(Road, ACarWaitsBehindTheOneAheadAndMovesUpWhenItHasGone)
{
    for (int i = 0; i < 2; ++i)
    {
        GameEntity& request = game().CreateEntity();
        request.isSpawnRequest(true);
        request.isCar(true);
    }
    Step();
    const std::vector<GameEntity*> points = WayPoints();
    GameEntity& first = points[0]->assignedCar().Value.Get();
    Arrive(first);
    Step();
    EXPECT_EQ(first.assignedWaypoint().Value, *points[1]);
    EXPECT_FALSE(points[0]->hasAssignedCar());
    // The first waypoint was freed during the last step, so the second car takes it one frame
    // later.
    Step();
    ASSERT_TRUE(points[0]->hasAssignedCar());
    GameEntity& second = points[0]->assignedCar().Value.Get();

    // The first stops at the order window and waits to be served; the second waits behind it.
    Arrive(first);
    Arrive(second);
    Step();
    EXPECT_TRUE(first.isAttendable());
    EXPECT_TRUE(first.hasAssignedOrderSlot());
    ASSERT_TRUE(second.hasTimer());
    EXPECT_GE(second.timer().Value, 0.3);
    EXPECT_LE(second.timer().Value, 0.5);

    // Its orders made, the first drives on at once, and the second follows once its wait is over.
    first.AddOrders(std::vector<GameEntityRef>{});
    Step();
    EXPECT_EQ(first.assignedWaypoint().Value, *points[2]);
    second.RemoveTimer();
    Step();
    EXPECT_EQ(second.assignedWaypoint().Value, *points[1]);
}

// The road's area with two workers, a wrapped machine for the dish of the car at the hand-over window and two open
// ones for the dishes of the car behind it.
class DriveThroughKitchen : public testing::WorldFixture
{
protected:
    // The front car counts as being at the window through its deliver slot, while the one behind
    // has just a waypoint. Two pies for two open machines mean that both workers could be busy, so
    // a single worker sent shows the rule at work and not a lack of dishes.
    DriveThroughKitchen()
    {
        AddFeature<WorkerFeature>();
        area.isArea(true);
        area.AddWorkerDeliverSlots(std::vector<GameEntityRef>{game().CreateEntity()});
        GameEntity& soup = Station(0, {{2, 5}});
        GameEntity& pie = Station(1, {{4, 5}, {6, 5}});
        area.AddStations(std::vector<GameEntityRef>{soup, pie});
        wrapped = &soup.stationSlots().Value.front().Get();
        wrapped->isGift(true);
        area.AddWorkers(std::vector<GameEntityRef>{Worker({3, 3}), Worker({5, 3})});

        front.isCar(true);
        front.isCustomer(true);
        front.AddAssignedDeliverSlot(game().CreateEntity());
        GameEntity& waypoint = game().CreateEntity();
        waypoint.AddWayPointIdx(1);
        behind.isCar(true);
        behind.isCustomer(true);
        behind.AddAssignedWaypoint(waypoint);
        frontDish = &Dish(front, 0);
        Dish(behind, 1);
        Dish(behind, 1);
    }

    GameEntity& Station(int type, std::initializer_list<Vector2Int> machines)
    {
        GameEntity& station = game().CreateEntity();
        station.AddItemType(type);
        std::vector<GameEntityRef> slots;
        for (const Vector2Int tile : machines)
        {
            GameEntity& slot = game().CreateEntity();
            slot.AddGridPosition(tile);
            slot.AddGridDirection({0, -1});
            slots.emplace_back(slot);
        }
        station.AddStationSlots(slots);
        return station;
    }

    GameEntity& Worker(Vector2Int tile)
    {
        GameEntity& worker = game().CreateEntity();
        worker.AddGridPosition(tile);
        worker.isWorker(true);
        return worker;
    }

    GameEntity& Dish(GameEntity& car, int type)
    {
        GameEntity& order = game().CreateEntity();
        // The dish leads to its car by way of the order. It stays pending until a worker is given
        // it.
        order.AddAssignedCustomer(car);
        GameEntity& item = game().CreateEntity();
        item.AddItemType(type);
        item.AddAssignedOrder(order);
        item.isCookable(true);
        item.isPending(true);
        item.isItem(true);
        return item;
    }

    int Sent()
    {
        int sent = 0;
        for (const GameEntityRef& ref : area.workers().Value)
            sent += ref.Get().hasTaskQueue() ? 1 : 0;
        return sent;
    }

    GameEntity& area = game().CreateEntity();
    GameEntity& front = game().CreateEntity();
    GameEntity& behind = game().CreateEntity();
    GameEntity* wrapped = nullptr;
    GameEntity* frontDish = nullptr;
};

TEST_F(DriveThroughKitchen, OneWorkerStaysClearOfTheCarsBehindUntilTheFrontCarsDishIsTaken)
{
    Step();
    EXPECT_EQ(Sent(), 1);
    EXPECT_TRUE(frontDish->isPending());

    // The machine is unwrapped: the worker who was kept clear makes the front car's dish.
    wrapped->isGift(false);
    Step();
    // Two now: Sent looks for a task queue, and the worker sent in the first step still holds one.
    EXPECT_EQ(Sent(), 2);
    EXPECT_FALSE(frontDish->isPending());
}

} // namespace
} // namespace brindle
