/*
 * Turns each lane of the floor plan into a chain of waypoints and moves cars along it as a queue.
 * Requests are folded into one pending count, from which a car is placed on the first waypoint
 * once that is free. A car and its waypoint point at each other through AssignedWaypoint and
 * AssignedCar, and a waypoint without AssignedCar counts as free, so both links change together.
 * When a car's segment ends, one system decides whether it may go on and marks the target with
 * NextWayPoint, and another makes the move. Completing a car sends it down the exit.
 */
#include "simulation/customers/CarFeature.h"

#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "generated/Contexts.h"
#include "model/RestaurantExtensions.h"
#include "model/Runtime.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "model/paths/GeometryUtils.h"
#include "model/paths/LinearPath.h"
#include "model/paths/PathChain.h"
#include "model/views/GameViews.h"

#include <algorithm>
#include <cmath>

namespace brindle
{

namespace
{

// Builds each lane's road: its rounded line, the waypoints that each hold one car, the order and hand-over
// waypoints, and the four places at the two windows.
class CreateRoadsSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CreateRoadsSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::RestaurantConfig().Added()),
          _contexts(contexts),
          _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        if (!e.hasRestaurantConfig())
            return false;
        const auto& areas = RestaurantConfigExtensions::GetLayoutConfig(_game).AreaData;
        return std::any_of(areas.begin(), areas.end(), [](const AreaData& a) { return !a.CarPathData.IsEmpty(); });
    }

    void Execute(std::span<GameEntity* const>) override
    {
        for (const AreaData& area : RestaurantConfigExtensions::GetLayoutConfig(_game).AreaData)
            if (!area.CarPathData.IsEmpty())
                CreateRoad(area);
    }

    void CreateRoad(const AreaData& data)
    {
        const CarPathData& lane = data.CarPathData;
        // The corners are rounded before anything is measured, because the window distances and
        // the cuts between waypoints have to lie on the line that the cars will drive.
        auto road = std::make_shared<LinearPath2D>(GeometryUtils::GetWithRoundedCorners(lane.CarPath, 20, 1.1f, 0.5f));
        const float length = road->Length();
        // FindClosestEval gives a fraction of the road, while SubPath is cut by distance, hence
        // the multiplication: 0.4 on a road 50 long puts the order window at 20.
        const float order = road->FindClosestEval(lane.CustomerOrderPos) * length;
        const float deliver = road->FindClosestEval(lane.CustomerDeliverPos) * length;

        std::vector<GameEntity*> waypoints;
        AddLeg(waypoints, std::make_shared<SubPath>(road, 0.0f, order));
        if (!waypoints.empty())
            waypoints.back()->isOrderWayPoint(true);
        AddLeg(waypoints, std::make_shared<SubPath>(road, order, deliver));
        // If the leg between the windows was too short to add a waypoint, back() is still the last
        // one before the order window, which then carries both marks; a car there orders first and
        // is served on the same spot.
        if (!waypoints.empty())
            waypoints.back()->isDeliverWayPoint(true);
        waypoints.push_back(&WayPoint(std::make_shared<SubPath>(road, deliver, length)));
        // The loop stops one short, so the exit gets neither a link onward nor an index. With five
        // waypoints up to the order window and three up to the hand-over, indices 0 to 7 are
        // given. SpawnCarSystem looks at indexed waypoints alone and so cannot put a car on the
        // exit.
        for (std::size_t i = 0; i + 1 < waypoints.size(); ++i)
        {
            waypoints[i]->AddNextWayPoint(*waypoints[i + 1]);
            waypoints[i]->AddWayPointIdx(int(i));
        }

        GameEntity& roadEntity = RestaurantExtensions::CreateRestaurantEntity(_game);
        roadEntity.AddPath(road);
        GameEntityExtensions::AddViewFromTemplate(_contexts, roadEntity, Template("RoadView"));
        if (GameEntity* area = ContextsExtensions::GetEntityWithAreaIdx(_game, data.Idx))
            CreateSlots(*area, lane);
    }

    // A leg is cut into waypoints a little over three units long; one shorter than six has none of its own.
    void AddLeg(std::vector<GameEntity*>& waypoints, const std::shared_ptr<const IPath>& leg)
    {
        const float l = leg->Length();
        // A leg 20 long gives n = 6 and so five waypoints of 4; one of exactly 6 gives n = 2 and a
        // single waypoint; 5.9 gives n = 1 and adds nothing.
        const int n = int(std::floor(l / 3.0f));
        if (n < 2)
            return;
        const auto f = [n](int k) { return k == n - 1 ? 1.0f : float(k) / float(n - 1); };
        for (int k = 0; k <= n - 2; ++k)
            waypoints.push_back(&WayPoint(std::make_shared<SubPath>(leg, f(k) * l, f(k + 1) * l)));
    }

    GameEntity& WayPoint(std::shared_ptr<const IPath> segment)
    {
        GameEntity& waypoint = RestaurantExtensions::CreateRestaurantEntity(_game);
        // The end has to be read before the segment is moved into the path component, which leaves
        // this pointer empty.
        const Vector3 end = segment->Evaluate01(1).Position;
        waypoint.AddPath(std::move(segment));
        waypoint.AddPosition(Vector2{end.x, end.y});
        GameEntityExtensions::AddViewFromTemplate(_contexts, waypoint, Template("WayPointView"));
        return waypoint;
    }

    // Each window is a pair of tiles: the worker's comes from the layout, the customer's lies one
    // step further in the worker's direction. A worker at (4, 2) looking along (1, 0) gives a
    // customer slot at (5, 2), and both slots store that same direction.
    void CreateSlots(GameEntity& area, const CarPathData& lane)
    {
        const auto slot = [&](Vector2Int tile, Vector2Int facing) -> GameEntity& {
            GameEntity& e = RestaurantExtensions::CreateRestaurantEntity(_game);
            e.AddAssignedArea(area);
            e.AddAsset("SlotView");
            e.AddGridPosition(tile);
            e.AddGridDirection(facing);
            // PedestrianAssignWalkInTargetSystem leaves out slots with this mark; without it a
            // guest on foot could be seated at a car window.
            e.isCarSlot(true);
            return e;
        };
        GameEntity& customerOrder = slot(lane.WorkerOrderPos + lane.WorkerOrderDir, lane.WorkerOrderDir);
        customerOrder.isCustomerOrderSlot(true);
        customerOrder.isNotWalkable(true);
        GameEntity& customerDeliver = slot(lane.WorkerDeliverPos + lane.WorkerDeliverDir, lane.WorkerDeliverDir);
        customerDeliver.isCustomerDeliverSlot(true);
        customerDeliver.isNotWalkable(true);
        GameEntity& workerOrder = slot(lane.WorkerOrderPos, lane.WorkerOrderDir);
        workerOrder.isWorkerOrderSlot(true);
        GameEntity& workerDeliver = slot(lane.WorkerDeliverPos, lane.WorkerDeliverDir);
        workerDeliver.isWorkerDeliverSlot(true);

        customerOrder.AddAssignedOrderSlot(workerOrder);
        workerOrder.AddAssignedOrderSlot(customerOrder);
        customerDeliver.AddAssignedDeliverSlot(workerDeliver);
        workerDeliver.AddAssignedDeliverSlot(customerDeliver);

        Append(area, &GameEntity::hasCustomerOrderSlots, &GameEntity::customerOrderSlots,
               &GameEntity::ReplaceCustomerOrderSlots, customerOrder);
        Append(area, &GameEntity::hasCustomerDeliverSlots, &GameEntity::customerDeliverSlots,
               &GameEntity::ReplaceCustomerDeliverSlots, customerDeliver);
        Append(area, &GameEntity::hasWorkerOrderSlots, &GameEntity::workerOrderSlots,
               &GameEntity::ReplaceWorkerOrderSlots, workerOrder);
        Append(area, &GameEntity::hasWorkerDeliverSlots, &GameEntity::workerDeliverSlots,
               &GameEntity::ReplaceWorkerDeliverSlots, workerDeliver);
    }

    // The component is passed in as member pointers, so one body serves the four slot lists. The
    // list is copied, extended and set again through Replace instead of being edited in place; an
    // area without one starts from an empty list.
    template <class Has, class Get, class Replace>
    static void Append(GameEntity& area, Has has, Get get, Replace replace, GameEntity& slot)
    {
        std::vector<GameEntityRef> list = (area.*has)() ? (area.*get)().Value : std::vector<GameEntityRef>{};
        list.emplace_back(slot);
        (area.*replace)(list);
    }

    Contexts& _contexts;
    GameContext& _game;
};

// A served car leaves its waypoint and drives the exit leg; several may drive off at once.
class CarDriveOutSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CarDriveOutSystem(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::Complete().Added()) {}

private:
    bool Filter(const GameEntity& e) const override { return e.isComplete() && e.isCar() && e.hasAssignedWaypoint(); }

    void Execute(GameEntity& car) override
    {
        GameEntity* waypoint = car.assignedWaypoint().Value.Entity();
        if (waypoint)
        {
            // From the hand-over waypoint the next one is the exit. The car takes over its path
            // without being assigned to it, so the exit is not occupied and several cars can leave
            // together.
            if (waypoint->hasNextWayPoint())
                if (const GameEntity* exit = waypoint->nextWayPoint().Value.Entity())
                    car.ReplacePath(exit->path().Value);
            if (waypoint->hasAssignedCar())
                waypoint->RemoveAssignedCar();
        }
        // The removal wakes SpawnCarSystem and CarSetNextWaypointSystem, and DestroyCustomerSystem
        // takes a car away at the end of its path only once it holds no waypoint.
        car.RemoveAssignedWaypoint();
    }
};

// Car requests wait as a count until the road's first waypoint is free.
class PendingCarCountSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit PendingCarCountSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::SpawnRequest().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isSpawnRequest() && e.isCar(); }

    void Execute(std::span<GameEntity* const> requests) override
    {
        if (!_game.hasPendingCarCount())
            RestaurantExtensions::CreateRestaurantEntity(_game).AddPendingCarCount(0);
        // With 2 cars already waiting, 3 new requests make the count 5. From here on they live on
        // as that number, so their entities can go.
        _game.ReplacePendingCarCount(_game.pendingCarCount().Value + int(requests.size()));
        for (GameEntity* request : requests)
            request->isDestroyed(true);
    }

    GameContext& _game;
};

// One car a frame enters the road, while its first waypoint is free.
class SpawnCarSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit SpawnCarSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game,
                         {GameMatcher::PendingCarCount().Added(), GameMatcher::AssignedWaypoint().Removed()}),
          _game(contexts.game),
          _waypoints(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::WayPointIdx())))
    {}

private:
    bool Filter(const GameEntity&) const override
    {
        return _game.hasPendingCarCount() && _game.pendingCarCount().Value > 0 && _waypoints.Count() > 0;
    }

    void Execute(std::span<GameEntity* const> collected) override
    {
        // Each collected entity gives one try. After a spawn the first waypoint is taken, so later
        // tries in the same run leave the count alone; waiting cars are looked at again when a car
        // gives up its waypoint.
        for (std::size_t i = 0; i < collected.size(); ++i)
        {
            if (!_game.hasPendingCarCount() || _game.pendingCarCount().Value <= 0)
                return;
            GameEntity* first = nullptr;
            for (GameEntity* waypoint : _waypoints.GetEntities(_buffer))
                if (!first || waypoint->wayPointIdx().Value < first->wayPointIdx().Value)
                    first = waypoint;
            if (first->hasAssignedCar())
                continue;
            _game.ReplacePendingCarCount(_game.pendingCarCount().Value - 1);
            GameEntity& car = RestaurantExtensions::CreateRestaurantEntity(_game);
            car.isCar(true);
            car.isPooled(true);
            // This mark brings the car under the systems that CustomerFeature.cpp shares between
            // cars and walkers, such as speed, replacement and removal.
            car.isCustomer(true);
            car.AddPath(first->path().Value);
            car.AddAssignedWaypoint(*first);
            car.AddAsset("CarView");
            first->AddAssignedCar(car);
        }
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _waypoints;
    std::vector<GameEntity*> _buffer;
};

// A car whose waypoint is gone or has no index gets 1073741824, far above the real indices, and so
// sorts behind the numbered cars.
int WayPointIdxOf(const GameEntity& car)
{
    const GameEntity* waypoint = car.assignedWaypoint().Value.Entity();
    return waypoint && waypoint->hasWayPointIdx() ? waypoint->wayPointIdx().Value : 1 << 30;
}

// Standing cars move up, the frontmost first: on to the next waypoint when it is free, else after a short wait. A
// car waits at the order window until it has ordered and at the hand-over window until it is served.
class CarSetNextWaypointSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // The triggers are the moments when a standing car's answer may change: a wait ran out, a
    // waypoint was given up, a segment ended or Orders arrived. A car counts as standing when it
    // has a waypoint but no Path.
    explicit CarSetNextWaypointSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Timer().Removed(), GameMatcher::AssignedWaypoint().Removed(),
                                         GameMatcher::PathComplete().Added(), GameMatcher::Orders().Added()}),
          _contexts(contexts),
          _standing(contexts.game.GetGroup(
              GameMatcher::AllOf(GameMatcher::Car(), GameMatcher::AssignedWaypoint())
                  .NoneOf(GameMatcher::Path(), GameMatcher::Complete(), GameMatcher::NextWayPoint()))),
          _deliverSlots(
              contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::CustomerDeliverSlot(), GameMatcher::CarSlot())))
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isCar(); }

    void Execute(std::span<GameEntity* const>) override
    {
        // Taken into a buffer because the loop completes cars and hands out NextWayPoint, both of
        // which change the group it was read from.
        auto& cars = _standing.GetEntities(_buffer);
        // The group's own order, that of creation, breaks ties, as a stable sort would; std::stable_sort would
        // borrow a buffer every time.
        std::sort(cars.begin(), cars.end(), [](const GameEntity* a, const GameEntity* b) {
            const int left = WayPointIdxOf(*a), right = WayPointIdxOf(*b);
            return left != right ? left < right : a->CreationIndex() < b->CreationIndex();
        });
        for (GameEntity* car : cars)
        {
            if (car->hasAssignedDeliverSlot() || car->hasNextWayPoint())
                continue;
            GameEntity* waypoint = car->assignedWaypoint().Value.Entity();
            if (!waypoint)
                continue;
            if (waypoint->isOrderWayPoint() && !car->hasOrders())
                continue;
            if (waypoint->isDeliverWayPoint() && !car->isComplete())
            {
                // The loop just picks the group's first slot. The car then waits: the check on
                // AssignedDeliverSlot above skips it on later runs for as long as it holds the
                // slot.
                for (GameEntity& slot : _deliverSlots)
                {
                    car->ReplaceAssignedDeliverSlot(slot);
                    slot.ReplaceAssignedCustomer(*car);
                    break;
                }
                continue;
            }
            GameEntity* next = waypoint->hasNextWayPoint() ? waypoint->nextWayPoint().Value.Entity() : nullptr;
            if (!next)
            {
                car->isComplete(true);
                continue;
            }
            // Nothing in this loop takes or frees a waypoint, so the answer does not depend on the
            // cars handled before. A waypoint has at most one predecessor, which holds one car, so
            // two cars are not sent to the same one. The end of a blocked car's timer brings it
            // back here.
            if (next->hasAssignedCar())
                car->ReplaceTimer(EngineOf(_contexts).Random().Range(0.3f, 0.5f));
            else
                car->AddNextWayPoint(*next);
        }
    }

    Contexts& _contexts;
    ecs::Group<GameEntity>& _standing;
    ecs::Group<GameEntity>& _deliverSlots;
    std::vector<GameEntity*> _buffer;
};

// A car cleared to move drives on into the next waypoint once its wait is over.
class CarNextWayPointSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // A car can be cleared while an earlier wait is still running, since other events also run the
    // system above. The move is then held until the timer goes, which is why its removal is a
    // trigger too.
    explicit CarNextWayPointSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Timer().Removed(), GameMatcher::NextWayPoint().Added()})
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return !e.hasTimer() && e.isCar() && e.hasAssignedWaypoint() && e.hasNextWayPoint();
    }

    void Execute(GameEntity& car) override
    {
        GameEntity* old = car.assignedWaypoint().Value.Entity();
        GameEntity& next = car.nextWayPoint().Value.Get();
        car.RemoveNextWayPoint();
        car.ReplacePath(next.path().Value);
        // The distance belongs to the segment just left and would not fit the new one, which has
        // its own length.
        if (car.hasPathDistance())
            car.RemovePathDistance();
        car.ReplaceAssignedWaypoint(next);
        if (old && old->hasAssignedCar())
            old->RemoveAssignedCar();
        next.ReplaceAssignedCar(car);
    }
};

// A car that stops at the order window waits there to be served.
class CarAttendableSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CarAttendableSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::PathComplete().Added()),
          _orderSlots(
              contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::CustomerOrderSlot(), GameMatcher::CarSlot())))
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        if (!e.isPathComplete() || !e.isCar() || e.isComplete() || e.isAttendable() || e.isCreateOrder() ||
            e.hasOrders() || !e.hasAssignedWaypoint())
            return false;
        const GameEntity* waypoint = e.assignedWaypoint().Value.Entity();
        return waypoint && waypoint->isOrderWayPoint();
    }

    void Execute(GameEntity& car) override
    {
        car.isAttendable(true);
        for (GameEntity& slot : _orderSlots)
        {
            car.ReplaceAssignedOrderSlot(slot);
            break;
        }
    }

    ecs::Group<GameEntity>& _orderSlots;
};

} // namespace

// Order matters within a pass: a car that drives off frees its waypoint before the spawn and the
// queue look at it, requests are counted before the spawn reads the count, and clearance comes
// before the move it permits.
CarFeature::CarFeature(Contexts& contexts) : Feature("CarFeature")
{
    Add<CreateRoadsSystem>(contexts);
    Add<CarDriveOutSystem>(contexts);
    Add<PendingCarCountSystem>(contexts);
    Add<SpawnCarSystem>(contexts);
    Add<CarSetNextWaypointSystem>(contexts);
    Add<CarNextWayPointSystem>(contexts);
    Add<CarAttendableSystem>(contexts);
}

} // namespace brindle
