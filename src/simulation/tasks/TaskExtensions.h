#pragma once

#include "engine/math/Vectors.h"
#include "model/ComponentTypes.h"

namespace brindle
{

class GameContext;
class GameEntity;

// Queues work for a worker: each call appends a new task to the worker's queue and returns it. The queue system of
// the task feature makes the oldest one current once the worker has none.
namespace TaskExtensions
{
GameEntity& ScheduleTask(GameContext& context, GameEntity& worker, TaskType type);
GameEntity& ScheduleMoveTask(GameContext& context, GameEntity& worker, Vector2Int tile);
// To the slot's tile, facing the way the slot faces.
GameEntity& ScheduleMoveToSlotTask(GameContext& context, GameEntity& worker, const GameEntity& slot);
GameEntity& ScheduleWalkTask(GameContext& context, GameEntity& worker, std::shared_ptr<const IPath> path);
GameEntity& ScheduleRailRideTask(GameContext& context, GameEntity& worker, const GameEntity& rail);
GameEntity& ScheduleWaitTask(GameContext& context, GameEntity& worker, double seconds);
GameEntity& ScheduleDeliverTask(GameContext& context, GameEntity& worker);
GameEntity& ScheduleRetryDeliverTask(GameContext& context, GameEntity& worker);
GameEntity& ScheduleItemDropTask(GameContext& context, GameEntity& worker);
GameEntity& ScheduleRestingTask(GameContext& context, GameEntity& worker);
// Reserves the item for the worker.
GameEntity& SchedulePickupItemTask(GameContext& context, GameEntity& worker, GameEntity& item);
// Reserves the customer for the worker.
GameEntity& ScheduleAttendCustomerTask(GameContext& context, GameEntity& worker, GameEntity& customer);
// A move in front of the slot, facing it, then the work there. Reserves the slot and takes the item off the waiting
// list.
GameEntity& ScheduleCookTask(GameContext& context, GameEntity& worker, GameEntity& slot, GameEntity& item);
GameEntity& ScheduleHarvestTask(GameContext& context, GameEntity& worker, GameEntity& slot, GameEntity& item);
bool IsType(const GameEntity& task, TaskType type);
// The worker's current task, when it has one that still exists.
GameEntity* CurrentTask(const GameEntity& worker);
} // namespace TaskExtensions

} // namespace brindle
