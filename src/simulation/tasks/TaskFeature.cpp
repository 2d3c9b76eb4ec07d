/*
 * Runs the tasks of workers as a chain of reactive systems. WorkerTaskQueueSystem moves the oldest
 * queued task into a free worker's AssignedTask, which wakes the start system for that type. A
 * start system either finishes the task at once, often queuing follow-up tasks, or sets up a path,
 * timer or cart whose end wakes a complete system. Finish marks the task complete and frees the
 * worker, which wakes the queue system again. The systems pass state to each other through
 * components, so flags such as Cooking or Walking tell one system what another has begun.
 */
#include "simulation/tasks/TaskFeature.h"

#include "economy/stats/StatTreeExtensions.h"
#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "generated/Contexts.h"
#include "model/IBalancing.h"
#include "model/RestaurantExtensions.h"
#include "model/Runtime.h"
#include "model/Tiles.h"
#include "model/graph/DirectedGraph.h"
#include "model/paths/LinearPath.h"
#include "model/views/GameViews.h"
#include "simulation/tasks/TaskExtensions.h"
#include "world/areas/AreaFeature.h"
#include "world/grid/PathGrid.h"
#include "world/pathfinding/GridPathfinder.h"

#include <algorithm>
#include <stdexcept>

namespace brindle
{

namespace
{

// Null when the worker has no live current task or when that task is of another type, so callers
// cover both cases with one check.
GameEntity* Current(const GameEntity& worker, TaskType type)
{
    GameEntity* task = TaskExtensions::CurrentTask(worker);
    return task && TaskExtensions::IsType(*task, type) ? task : nullptr;
}

void Finish(GameEntity& worker, GameEntity& task)
{
    // The mark wakes the queue system and the complete systems that watch TaskComplete; removing
    // the assignment puts the worker back among those that may take a queued task. The chain needs
    // both to go on. The task entity keeps its components, so start systems can still read its
    // slot, item or customer after calling this.
    task.isTaskComplete(true);
    if (worker.hasAssignedTask())
        worker.RemoveAssignedTask();
}

double Multiplier(GameContext& game, StatType type, StatLayerType layer, int index)
{
    return StatTreeExtensions::GetTotalMultiplier(game, type, layer, index);
}

// The start of one kind of task, once it has become a worker's current task.
class TaskStartSystem : public ecs::ReactiveSystem<GameEntity>
{
protected:
    TaskStartSystem(Contexts& contexts, TaskType type)
        : ReactiveSystem(contexts.game, GameMatcher::AssignedTask().Added()),
          _contexts(contexts),
          _game(contexts.game),
          _type(type)
    {}

    // An extra condition on top of the task type, such as the presence of the data that Start
    // reads. A task refused here is not started and stays the worker's current one.
    virtual bool Accepts(const GameEntity&, const GameEntity&) const { return true; }
    virtual void Start(GameEntity& worker, GameEntity& task) = 0;

    Contexts& _contexts;
    GameContext& _game;

private:
    bool Filter(const GameEntity& e) const final
    {
        if (!e.isWorker())
            return false;
        const GameEntity* task = Current(e, _type);
        return task && Accepts(e, *task);
    }

    // Relies on Filter having found a current task of this type, which is why the pointer is used
    // without a test.
    void Execute(GameEntity& worker) final { Start(worker, *Current(worker, _type)); }

    TaskType _type;
};

// A route between two tiles of a grid; where the search finds none, a straight step, so that a move always ends.
std::vector<Vector2Int> Route(Vector2Int start, Vector2Int end, Pathfinder::Grid& grid, Console& console)
{
    if (auto tiles = Pathfinder::GridPathfinder::FindPath(start, end, grid, console))
        return std::move(*tiles);
    return {start, end};
}

// Gives back what the tasks of a dropped journey had reserved: the slot, the customer, and an item that was still
// to be made. An item in the worker's hands stays there, and the worker is sent to deliver it again.
void ReleaseDropped(GameContext& game, GameEntity& worker, const std::deque<GameEntityRef>& dropped)
{
    for (const GameEntityRef& ref : dropped)
    {
        GameEntity* task = ref.Entity();
        if (!task)
            continue;
        if (task->hasAssignedStationSlot())
            if (GameEntity* slot = task->assignedStationSlot().Value.Entity(); slot && slot->hasAssignedWorker())
                slot->RemoveAssignedWorker();
        // Only a claim held by this worker is dropped; the customer may have been taken by another
        // one since.
        if (task->hasAssignedCustomer())
            if (GameEntity* customer = task->assignedCustomer().Value.Entity();
                customer && customer->hasAssignedWorker() && customer->assignedWorker().Value == worker)
                customer->RemoveAssignedWorker();
        if (task->hasAssignedItem())
            if (GameEntity* item = task->assignedItem().Value.Entity())
            {
                // Cooking and harvesting take an item off the waiting list when they are queued,
                // so only for them is it put back, and only while the item has no price. The item
                // of a dropped pickup just loses its worker.
                const bool making =
                    TaskExtensions::IsType(*task, TaskType::Cook) || TaskExtensions::IsType(*task, TaskType::Harvest);
                if (item->hasAssignedWorker() && item->assignedWorker().Value == worker)
                    item->RemoveAssignedWorker();
                if (making && !item->hasPrice())
                    item->isPending(true);
            }
        task->isDestroyed(true);
    }
    // The dropped queue may have held the Deliver task for the item in hand, so a new one is
    // queued. Without it the worker would keep the item and have no task to get rid of it.
    if (worker.hasAssignedItem() && worker.assignedItem().Value.Entity())
        TaskExtensions::ScheduleRetryDeliverTask(game, worker);
}

class DeliveryTaskStartSystem final : public TaskStartSystem
{
public:
    explicit DeliveryTaskStartSystem(Contexts& contexts) : TaskStartSystem(contexts, TaskType::Deliver) {}

private:
    bool Accepts(const GameEntity& worker, const GameEntity&) const override { return worker.hasAssignedItem(); }

    void Start(GameEntity& worker, GameEntity& task) override
    {
        // Delivering only decides where to go. The task ends here, and the walk and the drop are
        // queued as tasks of their own.
        Finish(worker, task);
        GameEntity& area = worker.assignedArea().Value.Get();
        if (area.hasWorkerDeliverSlots())
        {
            GameEntity* customer = CustomerOf(worker.assignedItem().Value.Entity());
            if (!customer || !customer->hasAssignedDeliverSlot())
            {
                // There is no target yet. The retry goes through the queue, so the whole choice is
                // made again when it comes up.
                TaskExtensions::ScheduleRetryDeliverTask(_game, worker);
                return;
            }
            // Two links are followed: the customer's slot points to a partner slot, and that
            // partner is the one the worker walks to. DropItemTaskSystem later reads the partner's
            // own link for the item.
            GameEntity& slot = customer->assignedDeliverSlot().Value.Get().assignedDeliverSlot().Value.Get();
            worker.ReplaceAssignedDeliverSlot(slot);
            TaskExtensions::ScheduleMoveToSlotTask(_game, worker, slot);
        }
        else
        {
            if (!area.hasCounters())
                throw std::runtime_error("Cannot deliver item");
            GameEntity* counter = ChooseCounter(worker, area.counters().Value);
            if (!counter)
            {
                TaskExtensions::ScheduleRetryDeliverTask(_game, worker);
                return;
            }
            // The claim makes ChooseCounter rank this counter behind unclaimed ones for other
            // workers. PickupTaskStartSystem lifts it when the last item is taken off.
            counter->isPicked(true);
            worker.ReplaceAssignedCounter(*counter);
            TaskExtensions::ScheduleMoveTask(_game, worker, counter->gridPosition().Value);
        }
        // Shared by both branches and queued after the move, so the drop happens on arrival. The
        // slot or counter stored on the worker tells it where the item goes.
        TaskExtensions::ScheduleItemDropTask(_game, worker);
    }

    static GameEntity* CustomerOf(const GameEntity* item)
    {
        if (!item || !item->hasAssignedOrder())
            return nullptr;
        const GameEntity* order = item->assignedOrder().Value.Entity();
        return order && order->hasAssignedCustomer() ? order->assignedCustomer().Value.Entity() : nullptr;
    }

    // An unclaimed counter before a claimed one, then the emptier, then the nearer; the list's order breaks ties.
    static GameEntity* ChooseCounter(const GameEntity& worker, const std::vector<GameEntityRef>& counters)
    {
        std::vector<GameEntityRef> sorted = counters;
        const Vector2Int from = worker.gridPosition().Value;
        // Tuples compare from left to right, smallest first. With the worker at (0, 0), an
        // unclaimed counter with 2 items at (3, 0) gives (0, 2, 9) and comes before a claimed
        // empty one at (1, 0), which gives (1, 0, 1). The squared distance is enough for ordering
        // and keeps the key in whole numbers.
        const auto key = [&](const GameEntityRef& ref) {
            const GameEntity* counter = ref.Entity();
            // A dead reference ranks behind the live counters, whose keys start with 0 or 1. A
            // null therefore comes out only when no live counter is left, and the caller then
            // queues a retry.
            if (!counter)
                return std::tuple{2, 0, 0};
            const Vector2Int d = counter->gridPosition().Value - from;
            const int items = counter->hasItems() ? int(counter->items().Value.size()) : 0;
            return std::tuple{counter->isPicked() ? 1 : 0, items, d.x * d.x + d.y * d.y};
        };
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](const GameEntityRef& a, const GameEntityRef& b) { return key(a) < key(b); });
        return sorted.front().Entity();
    }
};

class DropItemTaskSystem final : public TaskStartSystem
{
public:
    explicit DropItemTaskSystem(Contexts& contexts) : TaskStartSystem(contexts, TaskType::ItemDrop) {}

private:
    bool Accepts(const GameEntity& worker, const GameEntity&) const override { return worker.hasAssignedItem(); }

    void Start(GameEntity& worker, GameEntity& task) override
    {
        Finish(worker, task);
        GameEntity& item = worker.assignedItem().Value.Get();
        if (item.hasAssignedWorker())
            item.RemoveAssignedWorker();
        worker.RemoveAssignedItem();
        if (worker.hasAssignedCounter())
        {
            GameEntity& counter = worker.assignedCounter().Value.Get();
            std::vector<GameEntityRef> items =
                counter.hasItems() ? counter.items().Value : std::vector<GameEntityRef>{};
            items.emplace_back(item);
            counter.ReplaceItems(items);
            worker.RemoveAssignedCounter();
            item.ReplaceAssignedCounter(counter);
            if (counter.hasItemParent())
                item.ReplaceParent(counter.itemParent().Value);
        }
        else if (worker.hasAssignedDeliverSlot())
        {
            GameEntity& slot = worker.assignedDeliverSlot().Value.Get();
            worker.RemoveAssignedDeliverSlot();
            // The item lands on the tile the slot faces, not on the one where the worker stands: a
            // slot at (2, 5) facing (1, 0) puts it on (3, 5).
            item.ReplaceGridPosition(slot.gridPosition().Value + slot.gridDirection().Value);
            if (item.hasParent())
                item.RemoveParent();
            item.ReplaceAssignedDeliverSlot(slot.assignedDeliverSlot().Value);
        }
    }
};

class MoveTaskStartSystem final : public TaskStartSystem
{
public:
    explicit MoveTaskStartSystem(Contexts& contexts)
        : TaskStartSystem(contexts, TaskType::Move), _console(EngineOf(contexts).Console())
    {}

private:
    bool Accepts(const GameEntity&, const GameEntity& task) const override
    {
        return task.hasMovementTargetPosition() && task.hasAssignedWorker();
    }

    void Start(GameEntity& worker, GameEntity& task) override
    {
        GameEntity& area = worker.assignedArea().Value.Get();
        // SubAreaMove returns true when it has taken over the move, even if it found no route.
        // Only a false result leaves the walk to SimpleMove on the area's grid.
        if (!area.hasSubAreas() || !SubAreaMove(worker, task, area))
            SimpleMove(worker, task, *area.grid().Value);
    }

    void SimpleMove(GameEntity& worker, const GameEntity& task, Pathfinder::Grid& grid)
    {
        Vector2Int start = worker.gridPosition().Value;
        Vector2Int target = task.movementTargetPosition().Value;
        // Both ends are snapped to the grid first, so two different tiles can become the same one;
        // that counts as having arrived.
        start = grid.GetClosestPos(start);
        target = grid.GetClosestPos(target);
        const std::optional<Vector2Int> facing =
            task.hasGridDirection() ? std::optional(task.gridDirection().Value) : std::nullopt;
        std::vector<Vector2Int> tiles =
            start == target ? std::vector<Vector2Int>{} : Route(start, target, grid, _console);
        // Three outcomes: a real route; a path of one tile, which serves only to carry the facing;
        // or no path at all, in which case PathComplete is set by hand so that
        // MoveTaskCompleteSystem finishes the task.
        if (!tiles.empty())
            worker.ReplacePath(std::make_shared<LinearIntPath>(std::move(tiles), facing));
        else if (facing)
            worker.ReplacePath(std::make_shared<LinearIntPath>(std::vector<Vector2Int>{start}, facing));
        else
            worker.isPathComplete(true);
    }

    struct Place
    {
        GameEntity* SubArea = nullptr;
        Vector2Int Tile{};
    };

    // The first sub-area whose floor holds the tile or passes within a step of it, and the tile snapped onto it.
    static Place SubAreaOf(const GameEntity& area, Vector2Int tile)
    {
        for (const GameEntityRef& ref : area.subAreas().Value)
        {
            GameEntity* subArea = ref.Entity();
            if (!subArea || !subArea->hasGrid())
                continue;
            const Pathfinder::Grid& grid = *subArea->grid().Value;
            if (grid.Contains(tile))
                return {subArea, tile};
            const Vector2Int closest = grid.GetClosestPos(tile);
            const Vector2Int d = closest - tile;
            // The squared distance must be 0 or 1 to pass: a tile straight beside the floor,
            // offset (1, 0), is accepted, while a diagonal one, (1, 1), gives 2 and is refused.
            if (d.x * d.x + d.y * d.y < 2)
                return {subArea, closest};
        }
        return {};
    }

    // False when the move stays within one sub-area and walks the area's own grid instead.
    bool SubAreaMove(GameEntity& worker, GameEntity& task, GameEntity& area)
    {
        const Place from = SubAreaOf(area, worker.gridPosition().Value);
        const Place to = SubAreaOf(area, task.movementTargetPosition().Value);
        // Rails are used only when both ends are placed, in different sub-areas, and the area has
        // a graph. Nothing has been changed up to here, so returning false leaves the task whole
        // for SimpleMove.
        if (!to.SubArea || !from.SubArea || from.SubArea == to.SubArea || !area.hasSubAreaGraph())
            return false;

        // The move is replaced by walks and rail rides, so it is removed and destroyed rather than
        // finished and is not marked complete. The tasks behind it are set aside, because
        // ScheduleTask appends at the end and the new legs must come before them.
        worker.RemoveAssignedTask();
        task.isDestroyed(true);
        std::deque<GameEntityRef> rest = worker.hasTaskQueue() ? worker.taskQueue().Value : std::deque<GameEntityRef>{};
        if (worker.hasTaskQueue())
            worker.RemoveTaskQueue();

        const auto route =
            area.subAreaGraph().Value->ShortestPath(from.SubArea->subAreaId().Value, to.SubArea->subAreaId().Value);
        if (!route)
        {
            // With no way through, the waiting tasks are dropped as well, since they followed on
            // from this move. True is returned because the move has already been taken off the
            // worker.
            ReleaseDropped(_game, worker, rest);
            return true;
        }
        Vector2Int at = from.Tile;
        // Each edge becomes a walk to the start of its rail and a ride along it, and the end of
        // the rail is where the next leg begins. A route over two edges gives walk, ride, walk,
        // ride and then the last walk in the target sub-area, with legs of no length left out.
        for (const DirectedGraph::Edge& edge : *route)
        {
            GameEntity& rail = *ContextsExtensions::GetEntityWithEdgeId(_game, EdgeTools::GetId(edge));
            Pathfinder::Grid& grid = *ContextsExtensions::GetEntityWithSubAreaId(_game, edge.Source)->grid().Value;
            Walk(worker, at, rail.edgePositions().Start, grid, std::nullopt);
            TaskExtensions::ScheduleRailRideTask(_game, worker, rail);
            at = rail.edgePositions().End;
        }
        Pathfinder::Grid& last = *ContextsExtensions::GetEntityWithSubAreaId(_game, route->back().Target)->grid().Value;
        // Only the last walk gets the direction the move asked for. Destroying the task above only
        // set a flag on it, and its components are still read here.
        const std::optional<Vector2Int> facing =
            task.hasGridDirection() ? std::optional(task.gridDirection().Value) : std::nullopt;
        Walk(worker, at, to.Tile, last, facing);

        std::deque<GameEntityRef> queue = worker.taskQueue().Value;
        queue.insert(queue.end(), rest.begin(), rest.end());
        // Written in place, since the legs queued above have already set the component. At least
        // one ride is among them, so the queue exists.
        worker.taskQueue().Value = std::move(queue);
        return true;
    }

    // A leg that starts where it ends is left out, unless it has to turn the worker at its end.
    void Walk(GameEntity& worker, Vector2Int from, Vector2Int to, Pathfinder::Grid& grid,
              std::optional<Vector2Int> facing)
    {
        if (from == to)
        {
            if (facing)
                TaskExtensions::ScheduleWalkTask(
                    _game, worker, std::make_shared<LinearIntPath>(std::vector<Vector2Int>{from}, facing));
            return;
        }
        const Vector2Int start = grid.GetClosestPos(from);
        const Vector2Int end = grid.GetClosestPos(to);
        // Different tiles can snap to the same floor tile, for example when a rail ends just off
        // the grid. A straight step between the unsnapped tiles then keeps the leg from being
        // empty.
        std::vector<Vector2Int> tiles =
            start == end ? std::vector<Vector2Int>{from, to} : Route(start, end, grid, _console);
        TaskExtensions::ScheduleWalkTask(_game, worker, std::make_shared<LinearIntPath>(std::move(tiles), facing));
    }

    Console& _console;
};

class MoveTaskCompleteSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit MoveTaskCompleteSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::PathComplete().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isPathComplete() && e.hasAssignedTask() && Current(e, TaskType::Move);
    }

    void Execute(GameEntity& worker) override { Finish(worker, *Current(worker, TaskType::Move)); }
};

class WalkTaskCompleteSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit WalkTaskCompleteSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::PathComplete().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // The Walking flag shows that this walk has really been started, so one that is assigned
        // but not yet under way is not finished by the end of an earlier path.
        return e.isPathComplete() && e.isWalking() && Current(e, TaskType::Walk);
    }

    void Execute(GameEntity& worker) override
    {
        worker.isWalking(false);
        Finish(worker, *Current(worker, TaskType::Walk));
    }
};

class WalkTaskStartSystem final : public TaskStartSystem
{
public:
    explicit WalkTaskStartSystem(Contexts& contexts) : TaskStartSystem(contexts, TaskType::Walk) {}

private:
    bool Accepts(const GameEntity&, const GameEntity& task) const override
    {
        return task.hasPath() && task.hasAssignedWorker();
    }

    void Start(GameEntity& worker, GameEntity& task) override
    {
        worker.ReplacePath(task.path().Value);
        worker.isWalking(true);
    }
};

// The cart arrives: its rider steps off on the rail's last tile.
class RailRaidTaskCompleteSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RailRaidTaskCompleteSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::PathComplete().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isPathComplete() && e.isRailCart() && e.hasAssignedWorker();
    }

    void Execute(GameEntity& cart) override
    {
        cart.isDestroyed(true);
        GameEntity* worker = cart.assignedWorker().Value.Entity();
        if (!worker)
            return;
        // Allowed to be null: the rider leaves the cart even if the ride is no longer its current
        // task.
        GameEntity* task = Current(*worker, TaskType::RailRide);
        worker->isRailRiding(false);
        if (worker->hasParent())
            worker->RemoveParent();
        // It was the cart that followed the path, so the worker's own tile is brought up to date
        // from the cart's last point. Later moves start their search from this tile.
        if (cart.hasEvalPoint())
            worker->ReplaceGridPosition(Vector2IntExtensions::ToVector2Int(cart.evalPoint().Value.Position));
        if (task)
            Finish(*worker, *task);
    }
};

class RailRideTaskStartSystem final : public TaskStartSystem
{
public:
    explicit RailRideTaskStartSystem(Contexts& contexts)
        : TaskStartSystem(contexts, TaskType::RailRide),
          _upgrades(contexts.game.GetGroup(
              GameMatcher::AllOf(GameMatcher::MineCartSpeedUpgrade(), GameMatcher::Speed(), GameMatcher::Apply())))
    {}

private:
    bool Accepts(const GameEntity&, const GameEntity& task) const override
    {
        return task.hasPath() && task.hasAssignedWorker();
    }

    void Start(GameEntity& worker, GameEntity& task) override
    {
        worker.isRailRiding(true);
        float speed = 2;
        // The base speed is 2 and each applied upgrade adds to it: upgrades of 0.5 and 1 give 3.5.
        for (const GameEntity& upgrade : _upgrades)
            speed += upgrade.speed().Value;
        GameEntity& cart = RestaurantExtensions::CreateRestaurantEntity(_game);
        cart.AddPath(task.path().Value);
        cart.AddSpeed(speed);
        cart.isRailCart(true);
        cart.AddAssignedWorker(worker);
        cart.AddEvalPoint(task.path().Value->Evaluate01(0));
        // The rider is attached to the seat in the cart's view. Without a view or a seat the ride
        // still runs and the worker keeps the parent it had.
        if (SceneObject* view = GameEntityExtensions::AddViewFromTemplate(_contexts, cart, Template("MineCartView")))
            if (SceneObject* seat = view->Find("CharacterParent"))
                worker.ReplaceParent(Weak<SceneObject>(seat));
    }

    ecs::Group<GameEntity>& _upgrades;
};

class WaitTaskStartSystem final : public TaskStartSystem
{
public:
    explicit WaitTaskStartSystem(Contexts& contexts) : TaskStartSystem(contexts, TaskType::Wait) {}

private:
    bool Accepts(const GameEntity&, const GameEntity& task) const override
    {
        return task.hasWaitTime() && task.hasAssignedWorker();
    }

    void Start(GameEntity& worker, GameEntity& task) override
    {
        // The timer runs on the worker while the task keeps the full wait time, which
        // CookingTaskAdjustTimerSystem needs for its scaling.
        worker.ReplaceTimer(task.waitTime().Value);
        worker.isWaiting(true);
    }
};

// A worker's timer runs out: whatever its current task, it is done.
class WaitTaskCompleteSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit WaitTaskCompleteSystem(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::Timer().Removed())
    {}

private:
    // The timer may have been set again between its removal and this check, and then the wait is
    // still on.
    bool Filter(const GameEntity& e) const override { return !e.hasTimer() && e.isWorker() && e.hasAssignedTask(); }

    void Execute(GameEntity& worker) override
    {
        GameEntity* task = TaskExtensions::CurrentTask(worker);
        worker.isWaiting(false);
        // With the task entity gone there is nothing to mark, but the dead assignment has to go,
        // or the worker would not count as free.
        if (task)
            Finish(worker, *task);
        else
            worker.RemoveAssignedTask();
    }
};

class PickupTaskStartSystem final : public TaskStartSystem
{
public:
    explicit PickupTaskStartSystem(Contexts& contexts) : TaskStartSystem(contexts, TaskType::PickupItem) {}

private:
    bool Accepts(const GameEntity& worker, const GameEntity& task) const override
    {
        return task.hasAssignedItem() && !worker.hasAssignedItem();
    }

    void Start(GameEntity& worker, GameEntity& task) override
    {
        Finish(worker, task);
        GameEntity* item = task.assignedItem().Value.Entity();
        if (!item)
            return;
        if (item->hasAssignedCounter())
        {
            if (GameEntity* counter = item->assignedCounter().Value.Entity(); counter && counter->hasItems())
            {
                std::vector<GameEntityRef> items = counter->items().Value;
                items.erase(std::remove(items.begin(), items.end(), GameEntityRef(*item)), items.end());
                counter->ReplaceItems(items);
                if (items.empty())
                {
                    // An empty list is removed rather than kept, and the claim set by a delivery
                    // is lifted so that the counter ranks as free again.
                    counter->RemoveItems();
                    counter->isPicked(false);
                }
            }
            item->RemoveAssignedCounter();
        }
        item->isHidden(false);
        worker.ReplaceAssignedItem(*item);
        if (worker.hasItemParent())
            item->ReplaceParent(worker.itemParent().Value);
    }
};

// The cooking time of a dish for this worker: the dish's time over the worker's and the station's speed.
double CookingTime(GameContext& game, int itemType, int workerIdx)
{
    // For a preparation time of 12, a worker multiplier of 1.5 and a station multiplier of 2 this
    // is 12 / 3 = 4. The item type also serves as the index on the station layer.
    return game.balancing().Value->GetItemPrepTime(itemType) /
           (Multiplier(game, StatType::WorkerCookingSpeedMultiplier, StatLayerType::Worker, workerIdx) *
            Multiplier(game, StatType::StationCookingSpeedMultiplier, StatLayerType::Station, itemType));
}

bool RollInstant(Contexts& contexts, double chance)
{
    // The multiplier carries the chance above 1: a value of 1.25 succeeds when the random value is
    // at most 0.25. At 1 or less the roll fails and no random number is drawn.
    return chance > 1 && chance - 1 >= EngineOf(contexts).Random().Value();
}

class CookingTaskStartSystem final : public TaskStartSystem
{
public:
    explicit CookingTaskStartSystem(Contexts& contexts) : TaskStartSystem(contexts, TaskType::Cook) {}

private:
    bool Accepts(const GameEntity&, const GameEntity& task) const override
    {
        return task.hasAssignedStationSlot() && task.hasAssignedItem() && task.hasAssignedWorker() &&
               _game.hasBalancing();
    }

    void Start(GameEntity& worker, GameEntity& task) override
    {
        // The Cook task only sets things up. The time is spent in a Wait task and the dish is
        // carried off in a Deliver task, queued below in that order.
        Finish(worker, task);
        GameEntity& slot = task.assignedStationSlot().Value.Get();
        slot.isCooking(true);
        worker.ReplaceAssignedStationSlot(slot);
        // Assigned before the dish is made: the end of the wait finds slot and item through the
        // worker, and the Deliver task needs an item on the worker to start.
        worker.ReplaceAssignedItem(task.assignedItem().Value);
        const int type = slot.assignedStation().Value.Get().itemType().Value;
        const int w = worker.workerIdx().Value;
        double wait = CookingTime(_game, type, w);
        const double chance = Multiplier(_game, StatType::InstantCookChanceMultiplier, StatLayerType::Worker, w);
        if (RollInstant(_contexts, chance))
        {
            GameEntity& effect = RestaurantExtensions::CreateRestaurantEntity(_game);
            effect.isInstantSpawn(true);
            effect.AddGridPosition(worker.gridPosition().Value);
            // The wait is kept with length zero rather than skipped, because completing a task
            // with a wait time is what flags the dish for creation.
            wait = 0;
        }
        TaskExtensions::ScheduleWaitTask(_game, worker, wait);
        TaskExtensions::ScheduleDeliverTask(_game, worker);
        worker.isCooking(true);
    }
};

// The dish is done: the worker holds it and the slot is free once the dish has been made.
class CookingTaskCompleteSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CookingTaskCompleteSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::TaskComplete().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // The Cook task completes as soon as it starts and is given no wait time, so this picks
        // out the Wait task. What was being waited for is known only from the worker: Cooking
        // here, Harvesting in the harvest system.
        if (!e.isTaskComplete() || !e.hasWaitTime() || !e.hasAssignedWorker())
            return false;
        const GameEntity* worker = e.assignedWorker().Value.Entity();
        return worker && worker->isCooking() && worker->hasAssignedStationSlot() && worker->hasAssignedItem();
    }

    void Execute(GameEntity& task) override
    {
        GameEntity& worker = task.assignedWorker().Value.Get();
        worker.isCooking(false);
        if (GameEntity* slot = worker.assignedStationSlot().Value.Entity())
            slot->isCooking(false);
        if (GameEntity* item = worker.assignedItem().Value.Entity())
        {
            item->ReplaceAssignedWorker(worker);
            item->isCreate(true);
        }
    }
};

// A faster station shortens the dishes being cooked, keeping the share of the time already spent.
class CookingTaskAdjustTimerSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CookingTaskAdjustTimerSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::TotalMultiplier().Added()),
          _game(contexts.game),
          _cooking(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Worker(), GameMatcher::Cooking(),
                                                             GameMatcher::AssignedTask(), GameMatcher::Waiting(),
                                                             GameMatcher::Timer(), GameMatcher::AssignedItem())))
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.hasTotalMultiplier() &&
               GameEntityExtensions::IsStatNodeOfType(e, StatType::StationCookingSpeedMultiplier) &&
               _cooking.Count() > 0 && _game.hasBalancing();
    }

    void Execute(std::span<GameEntity* const>) override
    {
        for (GameEntity* worker : _cooking.GetEntities(_buffer))
        {
            GameEntity* task = TaskExtensions::CurrentTask(*worker);
            const GameEntity* item = worker->assignedItem().Value.Entity();
            if (!task || !task->hasWaitTime() || !item || !worker->hasWorkerIdx())
                continue;
            // The old total is the divisor below, so skipping an instant dish also keeps a zero
            // out of the division.
            const double old = task->waitTime().Value;
            // A dish made at once stays made at once.
            if (old <= 0)
                continue;
            const double time = CookingTime(_game, item->itemType().Value, worker->workerIdx().Value);
            task->ReplaceWaitTime(time);
            // A timer at 4 of 10 becomes 2 when the new time is 5, still two fifths. The task's
            // wait time was replaced as well, so the next change scales from the right total.
            worker->ReplaceTimer(worker->timer().Value * time / old);
            worker->isUpdate(true);
        }
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _cooking;
    std::vector<GameEntity*> _buffer;
};

// Does for growing slots what CookingTaskAdjustTimerSystem does for cooking workers. Here the slot
// itself carries both wait time and timer, and no worker has a part in the speed.
class StationGrowAdjustTimerSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit StationGrowAdjustTimerSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::TotalMultiplier().Added()),
          _game(contexts.game),
          _growing(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::StationSlot(), GameMatcher::Growing(),
                                                             GameMatcher::WaitTime(), GameMatcher::Timer())))
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.hasTotalMultiplier() &&
               GameEntityExtensions::IsStatNodeOfType(e, StatType::StationCookingSpeedMultiplier) &&
               _growing.Count() > 0 && _game.hasBalancing();
    }

    void Execute(std::span<GameEntity* const>) override
    {
        for (GameEntity* slot : _growing.GetEntities(_buffer))
        {
            const double old = slot->waitTime().Value;
            const GameEntity* station = slot->assignedStation().Value.Entity();
            if (old <= 0 || !station)
                continue;
            const int s = station->stationIdx().Value;
            const double time = _game.balancing().Value->GetItemPrepTime(s) /
                                Multiplier(_game, StatType::StationCookingSpeedMultiplier, StatLayerType::Station, s);
            slot->ReplaceWaitTime(time);
            // With a preparation time of 30 and a multiplier going from 1 to 2, the total falls to
            // 15 and a timer at 20 falls to 10.
            slot->ReplaceTimer(slot->timer().Value * time / old);
            slot->isUpdate(true);
        }
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _growing;
    std::vector<GameEntity*> _buffer;
};

class HarvestingTaskStartSystem final : public TaskStartSystem
{
public:
    explicit HarvestingTaskStartSystem(Contexts& contexts) : TaskStartSystem(contexts, TaskType::Harvest) {}

private:
    bool Accepts(const GameEntity&, const GameEntity& task) const override
    {
        return task.hasAssignedStationSlot() && task.hasAssignedItem() && task.hasAssignedWorker();
    }

    void Start(GameEntity& worker, GameEntity& task) override
    {
        Finish(worker, task);
        GameEntity& slot = task.assignedStationSlot().Value.Get();
        slot.isHarvesting(true);
        worker.ReplaceAssignedStationSlot(slot);
        worker.ReplaceAssignedItem(task.assignedItem().Value);
        // Picking takes a fixed second, without the speed multipliers that cooking has. The
        // Harvesting flag set below marks this wait for HarvestingTaskCompleteSystem.
        TaskExtensions::ScheduleWaitTask(_game, worker, 1.0);
        TaskExtensions::ScheduleDeliverTask(_game, worker);
        worker.isHarvesting(true);
    }
};

// The dish is picked; the instant chance decides whether the slot's next one grows at once.
class HarvestingTaskCompleteSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit HarvestingTaskCompleteSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::TaskComplete().Added()), _contexts(contexts), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        if (!e.isTaskComplete() || !e.hasWaitTime() || !e.hasAssignedWorker())
            return false;
        const GameEntity* worker = e.assignedWorker().Value.Entity();
        // The worker's index is required here, unlike in the cooking system, because Execute looks
        // up the instant chance with it.
        return worker && worker->hasWorkerIdx() && worker->isHarvesting() && worker->hasAssignedStationSlot() &&
               worker->hasAssignedItem();
    }

    void Execute(GameEntity& task) override
    {
        GameEntity& worker = task.assignedWorker().Value.Get();
        worker.isHarvesting(false);
        if (GameEntity* slot = worker.assignedStationSlot().Value.Entity())
        {
            slot->isHarvesting(false);
            slot->isHarvestable(false);
            const double chance = Multiplier(_game, StatType::InstantCookChanceMultiplier, StatLayerType::Worker,
                                             worker.workerIdx().Value);
            if (RollInstant(_contexts, chance))
                slot->isInstant(true);
        }
        if (GameEntity* item = worker.assignedItem().Value.Entity())
        {
            item->ReplaceAssignedWorker(worker);
            item->isCreate(true);
        }
    }

    Contexts& _contexts;
    GameContext& _game;
};

class AttendCustomerTaskStartSystem final : public TaskStartSystem
{
public:
    explicit AttendCustomerTaskStartSystem(Contexts& contexts) : TaskStartSystem(contexts, TaskType::AttendCustomer) {}

private:
    bool Accepts(const GameEntity&, const GameEntity& task) const override
    {
        return task.hasAssignedCustomer() && !task.hasWaitTime();
    }

    void Start(GameEntity& worker, GameEntity& task) override
    {
        Finish(worker, task);
        GameEntity* customer = task.assignedCustomer().Value.Entity();
        if (!customer)
            return;
        // The customer's order slot links to a partner slot, and the worker walks to that one. If
        // a link is absent the move is left out and the wait happens where the worker stands.
        if (customer->hasAssignedOrderSlot())
            if (GameEntity* slot = customer->assignedOrderSlot().Value.Entity(); slot && slot->hasAssignedOrderSlot())
                TaskExtensions::ScheduleMoveToSlotTask(_game, worker, slot->assignedOrderSlot().Value.Get());
        const double speed = Multiplier(_game, StatType::AttendingTimeMultiplier, StatLayerType::Restaurant, 0);
        // A multiplier of 2 halves the wait to 0.5 seconds. The customer is put on the Wait task
        // itself, which is how AttendCustomerTaskCompleteSystem tells it from the waits of cooking
        // and harvesting.
        TaskExtensions::ScheduleWaitTask(_game, worker, 1 / speed).AddAssignedCustomer(*customer);
        worker.isAttendingCustomer(true);
    }
};

// The order is taken: the customer orders now.
class AttendCustomerTaskCompleteSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit AttendCustomerTaskCompleteSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::TaskComplete().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // The AttendCustomer task completes as soon as it starts but has no wait time, so only the
        // Wait task that carries the customer passes.
        return e.isTaskComplete() && e.hasAssignedWorker() && e.hasWaitTime() && e.hasAssignedCustomer();
    }

    void Execute(GameEntity& task) override
    {
        if (GameEntity* worker = task.assignedWorker().Value.Entity())
            worker->isAttendingCustomer(false);
        GameEntity* customer = task.assignedCustomer().Value.Entity();
        if (!customer)
            return;
        if (customer->hasAssignedWorker())
            customer->RemoveAssignedWorker();
        customer->isCreateOrder(true);
        customer->isAttendable(false);
    }
};

class RestingRemoveSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RestingRemoveSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::AssignedTask().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        const GameEntity* task = TaskExtensions::CurrentTask(e);
        // A task of another type ends the rest; a new Resting task leaves the flag alone.
        return e.isWorker() && e.isResting() && task && !TaskExtensions::IsType(*task, TaskType::Resting);
    }

    void Execute(GameEntity& worker) override { worker.isResting(false); }
};

class RestingTaskStartSystem final : public TaskStartSystem
{
public:
    explicit RestingTaskStartSystem(Contexts& contexts) : TaskStartSystem(contexts, TaskType::Resting) {}

private:
    void Start(GameEntity& worker, GameEntity& task) override
    {
        // Resting is a state and not an occupation: the task ends at once, the flag stays, and the
        // worker is free to take the next queued task, which clears the flag if it is of another
        // type.
        Finish(worker, task);
        worker.isResting(true);
    }
};

// Every worker that has queued work and no current task takes the oldest of its queue.
class WorkerTaskQueueSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit WorkerTaskQueueSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::TaskComplete().Added(), GameMatcher::TaskQueue().Added()}),
          _waiting(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::TaskQueue(), GameMatcher::Worker())
                                              .NoneOf(GameMatcher::AssignedTask(), GameMatcher::Destroyed())))
    {}

private:
    // The collected entities are only a wake-up call, being finished tasks in one case and workers
    // in the other. The workers to serve come from the _waiting group.
    bool Filter(const GameEntity&) const override { return true; }

    void Execute(std::span<GameEntity* const>) override
    {
        // The loop runs over the buffer and not the group, because AddAssignedTask takes the
        // worker out of the group while the loop is still going.
        for (GameEntity* worker : _waiting.GetEntities(_buffer))
        {
            std::deque<GameEntityRef>& queue = worker->taskQueue().Value;
            // front() relies on a queue component holding at least one task: ScheduleTask sets it
            // with one added, and an emptied queue is removed below. The entry is copied because
            // pop_front destroys it.
            const GameEntityRef next = queue.front();
            queue.pop_front();
            if (queue.empty())
                worker->RemoveTaskQueue();
            worker->AddAssignedTask(next);
        }
    }

    ecs::Group<GameEntity>& _waiting;
    std::vector<GameEntity*> _buffer;
};

class DeliverTaskFeature final : public ecs::Feature
{
public:
    explicit DeliverTaskFeature(Contexts& contexts) : Feature("DeliverTaskFeature")
    {
        Add<DeliveryTaskStartSystem>(contexts);
        Add<DropItemTaskSystem>(contexts);
    }
};

class MoveTaskFeature final : public ecs::Feature
{
public:
    explicit MoveTaskFeature(Contexts& contexts) : Feature("MoveTaskFeature")
    {
        // Start comes before complete, so a move that is already at its target and sets
        // PathComplete itself can end in the same pass.
        Add<MoveTaskStartSystem>(contexts);
        Add<MoveTaskCompleteSystem>(contexts);
    }
};

class WalkTaskFeature final : public ecs::Feature
{
public:
    explicit WalkTaskFeature(Contexts& contexts) : Feature("WalkTaskFeature")
    {
        Add<WalkTaskCompleteSystem>(contexts);
        Add<WalkTaskStartSystem>(contexts);
    }
};

class RailRidingTaskFeature final : public ecs::Feature
{
public:
    explicit RailRidingTaskFeature(Contexts& contexts) : Feature("RailRidingTaskFeature")
    {
        Add<RailRaidTaskCompleteSystem>(contexts);
        Add<RailRideTaskStartSystem>(contexts);
    }
};

class WaitTaskFeature final : public ecs::Feature
{
public:
    explicit WaitTaskFeature(Contexts& contexts) : Feature("WaitTaskFeature")
    {
        Add<WaitTaskStartSystem>(contexts);
        Add<WaitTaskCompleteSystem>(contexts);
    }
};

class PickupTaskFeature final : public ecs::Feature
{
public:
    explicit PickupTaskFeature(Contexts& contexts) : Feature("PickupTaskFeature")
    {
        Add<PickupTaskStartSystem>(contexts);
    }
};

class CookingTaskFeature final : public ecs::Feature
{
public:
    explicit CookingTaskFeature(Contexts& contexts) : Feature("CookingTaskFeature")
    {
        Add<CookingTaskStartSystem>(contexts);
        Add<CookingTaskCompleteSystem>(contexts);
        Add<CookingTaskAdjustTimerSystem>(contexts);
        Add<StationGrowAdjustTimerSystem>(contexts);
    }
};

class HarvestingTaskFeature final : public ecs::Feature
{
public:
    explicit HarvestingTaskFeature(Contexts& contexts) : Feature("HarvestingTaskFeature")
    {
        Add<HarvestingTaskStartSystem>(contexts);
        Add<HarvestingTaskCompleteSystem>(contexts);
    }
};

class AttendCustomerTaskSystem final : public ecs::Feature
{
public:
    explicit AttendCustomerTaskSystem(Contexts& contexts) : Feature("AttendCustomerTaskSystem")
    {
        Add<AttendCustomerTaskStartSystem>(contexts);
        Add<AttendCustomerTaskCompleteSystem>(contexts);
    }
};

class RestingTaskFeature final : public ecs::Feature
{
public:
    explicit RestingTaskFeature(Contexts& contexts) : Feature("RestingTaskFeature")
    {
        Add<RestingRemoveSystem>(contexts);
        Add<RestingTaskStartSystem>(contexts);
    }
};

} // namespace

TaskFeature::TaskFeature(Contexts& contexts) : Feature("TaskFeature")
{
    Add<DeliverTaskFeature>(contexts);
    Add<MoveTaskFeature>(contexts);
    Add<WalkTaskFeature>(contexts);
    Add<RailRidingTaskFeature>(contexts);
    // Waiting comes before cooking, harvesting and attending, so a wait that ends is followed up
    // by their complete systems before the queue system hands out the worker's next task.
    Add<WaitTaskFeature>(contexts);
    Add<PickupTaskFeature>(contexts);
    Add<CookingTaskFeature>(contexts);
    Add<HarvestingTaskFeature>(contexts);
    Add<AttendCustomerTaskSystem>(contexts);
    Add<RestingTaskFeature>(contexts);
    // Last, so that it sees the tasks that the features above have finished or queued. The start
    // systems come earlier in the order, so a task assigned here is started on the next pass.
    Add<WorkerTaskQueueSystem>(contexts);
}

} // namespace brindle
