/*
 * Builds task entities and appends them to the queue each worker carries. Scheduling passes
 * through ScheduleTask, and the more specific functions then attach the data that the start system
 * of the task type looks for, such as a tile, a path, a wait time or an item. Nothing runs at this
 * point: a task begins only after it has left the queue. Work that must happen in sequence is
 * therefore expressed by the order of the calls, and the returned reference lets a caller add more
 * data before the start.
 */
#include "simulation/tasks/TaskExtensions.h"

#include "generated/Contexts.h"
#include "model/RestaurantExtensions.h"

namespace brindle
{

namespace
{

GameEntity& ScheduleMakeDishTask(GameContext& context, GameEntity& worker, GameEntity& slot, GameEntity& item,
                                 TaskType type)
{
    // The worker stands on the tile in front of the slot and looks back at it: for a slot at (4,
    // 2) facing (0, 1) the move goes to (4, 3) and ends facing (0, -1). It is queued before the
    // task below, since queue order is the order of work.
    GameEntity& move =
        TaskExtensions::ScheduleMoveTask(context, worker, slot.gridPosition().Value + slot.gridDirection().Value);
    move.AddGridDirection(-slot.gridDirection().Value);
    GameEntity& task = TaskExtensions::ScheduleTask(context, worker, type);
    task.AddAssignedStationSlot(slot);
    task.AddAssignedItem(item);
    // ReleaseDropped in the task feature undoes these two reservations when a journey is given up.
    slot.ReplaceAssignedWorker(worker);
    item.isPending(false);
    return task;
}

} // namespace

GameEntity& TaskExtensions::ScheduleTask(GameContext& context, GameEntity& worker, TaskType type)
{
    GameEntity& task = RestaurantExtensions::CreateRestaurantEntity(context);
    task.AddTaskType(type);
    // The queue is copied, extended and set again through ReplaceTaskQueue, because the queue
    // system wakes on that component being set. A worker without the component starts from an
    // empty queue.
    std::deque<GameEntityRef> queue = worker.hasTaskQueue() ? worker.taskQueue().Value : std::deque<GameEntityRef>{};
    queue.emplace_back(task);
    worker.ReplaceTaskQueue(std::move(queue));
    task.AddAssignedWorker(worker);
    return task;
}

GameEntity& TaskExtensions::ScheduleMoveTask(GameContext& context, GameEntity& worker, Vector2Int tile)
{
    GameEntity& task = ScheduleTask(context, worker, TaskType::Move);
    task.AddMovementTargetPosition(tile);
    return task;
}

GameEntity& TaskExtensions::ScheduleMoveToSlotTask(GameContext& context, GameEntity& worker, const GameEntity& slot)
{
    GameEntity& task = ScheduleMoveTask(context, worker, slot.gridPosition().Value);
    task.AddGridDirection(slot.gridDirection().Value);
    return task;
}

GameEntity& TaskExtensions::ScheduleWalkTask(GameContext& context, GameEntity& worker,
                                             std::shared_ptr<const IPath> path)
{
    GameEntity& task = ScheduleTask(context, worker, TaskType::Walk);
    task.AddPath(std::move(path));
    return task;
}

GameEntity& TaskExtensions::ScheduleRailRideTask(GameContext& context, GameEntity& worker, const GameEntity& rail)
{
    GameEntity& task = ScheduleTask(context, worker, TaskType::RailRide);
    // The ride shares the rail's own path, which the cart created at the start of the ride will
    // follow.
    task.AddPath(rail.path().Value);
    return task;
}

GameEntity& TaskExtensions::ScheduleWaitTask(GameContext& context, GameEntity& worker, double seconds)
{
    GameEntity& task = ScheduleTask(context, worker, TaskType::Wait);
    task.AddWaitTime(seconds);
    return task;
}

GameEntity& TaskExtensions::ScheduleDeliverTask(GameContext& context, GameEntity& worker)
{
    return ScheduleTask(context, worker, TaskType::Deliver);
}

GameEntity& TaskExtensions::ScheduleRetryDeliverTask(GameContext& context, GameEntity& worker)
{
    // Same task type as ScheduleDeliverTask, so a retry runs through the same start system and
    // chooses its target afresh.
    return ScheduleTask(context, worker, TaskType::Deliver);
}

GameEntity& TaskExtensions::ScheduleItemDropTask(GameContext& context, GameEntity& worker)
{
    return ScheduleTask(context, worker, TaskType::ItemDrop);
}

GameEntity& TaskExtensions::ScheduleRestingTask(GameContext& context, GameEntity& worker)
{
    return ScheduleTask(context, worker, TaskType::Resting);
}

GameEntity& TaskExtensions::SchedulePickupItemTask(GameContext& context, GameEntity& worker, GameEntity& item)
{
    GameEntity& task = ScheduleTask(context, worker, TaskType::PickupItem);
    task.AddAssignedItem(item);
    item.ReplaceAssignedWorker(worker);
    return task;
}

GameEntity& TaskExtensions::ScheduleAttendCustomerTask(GameContext& context, GameEntity& worker, GameEntity& customer)
{
    GameEntity& task = ScheduleTask(context, worker, TaskType::AttendCustomer);
    task.AddAssignedCustomer(customer);
    customer.ReplaceAssignedWorker(worker);
    return task;
}

GameEntity& TaskExtensions::ScheduleCookTask(GameContext& context, GameEntity& worker, GameEntity& slot,
                                             GameEntity& item)
{
    return ScheduleMakeDishTask(context, worker, slot, item, TaskType::Cook);
}

GameEntity& TaskExtensions::ScheduleHarvestTask(GameContext& context, GameEntity& worker, GameEntity& slot,
                                                GameEntity& item)
{
    return ScheduleMakeDishTask(context, worker, slot, item, TaskType::Harvest);
}

bool TaskExtensions::IsType(const GameEntity& task, TaskType type)
{
    return task.hasTaskType() && task.taskType().Value == type;
}

GameEntity* TaskExtensions::CurrentTask(const GameEntity& worker)
{
    return worker.hasAssignedTask() ? worker.assignedTask().Value.Entity() : nullptr;
}

} // namespace brindle
