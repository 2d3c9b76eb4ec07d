/*
 * Brings the restaurant's workers into being, keeps their speed current and hands them their work.
 * Requests become workers listed on their area, and the dispatch systems then pick idle workers
 * from that list and queue delivering, attending, cooking or harvesting tasks for them. The
 * systems never call each other: they meet through components on shared entities, so a finished
 * task, an opened gift box or a new worker wakes the dispatchers again. Work that finds no idle
 * worker is left as it is and is looked at again on a later trigger. A worker whose task ends with
 * nothing queued is sent to rest.
 */
#include "simulation/workers/WorkerFeature.h"

#include "characters/looks/CharacterAttachments.h"
#include "economy/stats/StatTreeExtensions.h"
#include "economy/stats/StatTreeFeature.h"
#include "ecs/ReactiveSystem.h"
#include "engine/scene/SceneObject.h"
#include "generated/Contexts.h"
#include "model/RestaurantExtensions.h"
#include "model/config/EquipmentItemConfig.h"
#include "model/config/RestaurantConfig.h"
#include "model/config/WorkerConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/views/GameViews.h"
#include "model/views/ItemParentBehaviour.h"
#include "simulation/tasks/TaskExtensions.h"
#include "simulation/workers/WorkerExtensions.h"
#include "world/areas/AreaFeature.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace brindle
{

namespace
{

// A bought worker can no longer be tapped once its gift box is open.
class RemoveClickableFromWorkerSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RemoveClickableFromWorkerSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Gift().Removed())
    {}

private:
    // The flag is tested as well, so a worker that is not clickable is left alone.
    bool Filter(const GameEntity& e) const override { return !e.isGift() && e.isWorker() && e.isClickable(); }
    void Execute(GameEntity& worker) override { worker.isClickable(false); }
};

// An open restaurant without workers gets one for every area that has workers, locked or not; the one of the player's
// area is the player's own character.
class FirstWorkerSpawnSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // Either event can be the last missing piece: the unlocking of the restaurant, or an area
    // getting its index after the restaurant is already open.
    explicit FirstWorkerSpawnSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Locked().Removed(), GameMatcher::AreaIdx().Added()}),
          _game(contexts.game),
          _workers(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Worker()))),
          _areas(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::WorkerConfig(), GameMatcher::AreaIdx())))
    {}

private:
    bool Filter(const GameEntity&) const override
    {
        // Judges the state of the whole game and ignores the entity that changed. The zero worker
        // count is what prevents a second set of workers, and it holds only until
        // CreateWorkerSystem has marked the first request as a worker.
        return _workers.Count() == 0 && _game.hasRestaurantId() && !_game.restaurantIdEntity()->isLocked() &&
               _game.hasRestaurantConfig();
    }

    // Handles the whole batch in one pass. With one pass per entity, three areas getting their
    // index together would each ask for a full set of workers.
    void Execute(std::span<GameEntity* const>) override
    {
        if (_areas.Count() == 0)
            return;
        int playerArea = RestaurantConfigExtensions::GetPlayerAreaIdx(_game);
        // A negative index means no player area was found; the last area then takes its place.
        if (playerArea < 0)
            playerArea = AreaExtensions::GetLastArea(_game);
        for (GameEntity* area : _areas.GetEntities(_buffer))
        {
            // The request is not a throwaway message: CreateWorkerSystem turns this same entity
            // into the worker, so whatever is put on it here stays with the worker.
            GameEntity& request = RestaurantExtensions::CreateRestaurantEntity(_game);
            request.AddAssignedArea(*area);
            request.isCreateWorker(true);
            // Has to be set on the request itself, because CreateWorkerSystem reads it when it
            // decides whether to apply the player's saved name.
            if (area->areaIdx().Value == playerArea)
                request.isPlayerCharacter(true);
        }
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _workers;
    ecs::Group<GameEntity>& _areas;
    std::vector<GameEntity*> _buffer;
};

// Turns each request into a worker on the highest free spawn tile of its area, numbered on from the run's first.
class CreateWorkerSystem final : public ecs::ReactiveSystem<GameEntity>, public ecs::IInitializeSystem
{
public:
    explicit CreateWorkerSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::CreateWorker().Added()),
          _contexts(contexts),
          _game(contexts.game),
          _placed(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Worker(), GameMatcher::GridPosition())))
    {}

    // Numbering restarts at 0 with each initialization; within a run a number is never handed out
    // twice.
    void Initialize() override { _next = 0; }

private:
    // A request without an area is passed over, since the spawn tile, speed and equipment are all
    // taken from the area.
    bool Filter(const GameEntity& e) const override { return e.isCreateWorker() && e.hasAssignedArea(); }

    void Execute(GameEntity& worker) override
    {
        GameEntity& area = worker.assignedArea().Value.Get();
        // Creation comes before listing: if it throws for want of a spawn tile, the area's list
        // does not gain a half-made worker.
        Create(worker, area);
        if (area.hasWorkers())
            area.workers().Value.emplace_back(worker);
        else
            area.AddWorkers(std::vector<GameEntityRef>{worker});
    }

    void Create(GameEntity& worker, GameEntity& area)
    {
        if (!area.hasSpawnTiles() || area.spawnTiles().Value.Empty())
            throw std::runtime_error("The area has nowhere for its workers to appear");
        HashSet<Vector2Int> occupied;
        // Workers of all areas count here, not just those of this one, and each counts at its
        // present position rather than where it spawned.
        for (const GameEntity& other : _placed)
            occupied.insert(other.gridPosition().Value);
        std::vector<Vector2Int> candidates;
        for (const Vector2Int tile : area.spawnTiles().Value)
            if (!occupied.contains(tile))
                candidates.push_back(tile);
        // With every spawn tile taken, all of them become candidates again, so workers may share a
        // tile rather than fail to appear.
        if (candidates.empty())
            candidates = area.spawnTiles().Value.Tiles();
        Vector2Int spawn = candidates.front();
        // The strict comparison keeps the earlier tile on a tie: from (2,1), (4,3) and (6,3) the
        // choice is (4,3).
        for (const Vector2Int tile : candidates)
            if (tile.y > spawn.y)
                spawn = tile;

        // The saved name goes only to the player's character, and only when the savegame holds a
        // character; otherwise the name is left untouched.
        if (worker.isPlayerCharacter() && _game.hasGameSavegame() && _game.gameSavegame().Value->CharacterSavegame)
            worker.ReplaceName(_game.gameSavegame().Value->CharacterSavegame->PlayerCharacterName);
        worker.isWorker(true);
        worker.AddGridPosition(spawn);
        worker.ReplaceEvalPoint(EvalPoint(Vector2{float(spawn.x), float(spawn.y)}));
        // This is the plain area speed, or 1 without one. WorkerSpeedSystem applies the worker's
        // own bonus once the worker is listed on its area and has an index.
        worker.ReplaceSpeed(area.hasSpeed() ? area.speed().Value : 1.0f);
        // Dressed as the area's workers are; the player's own character is dressed again by the characters' feature.
        if (area.hasWorkerConfig() && area.workerConfig().Value && area.workerConfig().Value->EquipmentSettings)
            GameEntityExtensions::SetDefaultEquipment(worker, *area.workerConfig().Value->EquipmentSettings);
        // A missing view, or one without an item parent, does not stop the creation; the worker
        // merely gets no ItemParent component.
        if (SceneObject* view = GameEntityExtensions::AddViewFromTemplate(_contexts, worker, Template("WorkerView")))
            if (ItemParentBehaviour* parent = view->GetInChildren<ItemParentBehaviour>(true))
                worker.ReplaceItemParent(&parent->Object());
        // The first worker gets 0, the next 1. WorkerSpeedSystem skips workers without this index,
        // because it looks up the walking bonus by it.
        worker.AddWorkerIdx(_next++);
    }

    Contexts& _contexts;
    GameContext& _game;
    ecs::Group<GameEntity>& _placed;
    int _next = 0;
};

// Each worker walks at its area's speed times its own walking bonus.
class WorkerSpeedSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit WorkerSpeedSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Worker().Added(), GameMatcher::Speed().Added(),
                                         GameMatcher::TotalMultiplier().Added()}),
          _game(contexts.game),
          _areas(contexts.game.GetGroup(
              GameMatcher::AllOf(GameMatcher::Area(), GameMatcher::Workers(), GameMatcher::Speed())))
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // Three kinds of change matter: anything on a worker, a multiplier node for walking speed,
        // and an area that has both a speed and workers. Multipliers of other stat types are
        // dropped here.
        return e.isWorker() ||
               (e.hasTotalMultiplier() &&
                GameEntityExtensions::IsStatNodeOfType(e, StatType::WorkerWalkingSpeedMultiplier)) ||
               (e.isArea() && e.hasSpeed() && e.hasWorkers());
    }

    void Execute(std::span<GameEntity* const>) override
    {
        // Every area is recalculated whatever the trigger was, so a changed bonus does not have to
        // be traced back to its worker.
        for (GameEntity* area : _areas.GetEntities(_buffer))
            for (const GameEntityRef& ref : area->workers().Value)
                if (GameEntity* worker = ref.Entity(); worker && worker->hasWorkerIdx())
                {
                    // The result is built from the area's speed and never from the worker's
                    // current one, so repeated runs do not pile up the bonus. An area speed of 2
                    // with a multiplier of 1.5 gives 3 every time.
                    const float m =
                        float(StatTreeExtensions::GetTotalMultiplier(_game, StatType::WorkerWalkingSpeedMultiplier,
                                                                     StatLayerType::Worker, worker->workerIdx().Value));
                    // Only a change is written, since a write brings this system back in the next frame.
                    const float speed = area->speed().Value * m;
                    if (!worker->hasSpeed() || worker->speed().Value != speed)
                        worker->ReplaceSpeed(speed);
                }
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _areas;
    std::vector<GameEntity*> _buffer;
};

GameEntity* AreaOfSlot(const GameEntity* slot)
{
    // A null slot and a slot without an area both give null, so callers need a single check at the
    // end of their chain.
    return slot && slot->hasAssignedArea() ? slot->assignedArea().Value.Entity() : nullptr;
}

// Dishes lying on a counter are carried on by an idle worker of the customer's area.
class WorkerDeliverSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // The triggers cover each side that may have been missing: the dish reaching a counter, the
    // customer getting a deliver slot, and a worker becoming available.
    explicit WorkerDeliverSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game,
                         {GameMatcher::AssignedCounter().Added(), GameMatcher::AssignedDeliverSlot().Added(),
                          GameMatcher::TaskComplete().Added(), GameMatcher::Worker().Added(),
                          GameMatcher::Gift().Removed()}),
          _game(contexts.game),
          _items(contexts.game.GetGroup(
              GameMatcher::AllOf(GameMatcher::Item(), GameMatcher::ItemType(), GameMatcher::AssignedCounter())
                  .NoneOf(GameMatcher::Pending(), GameMatcher::AssignedWorker())))
    {}

private:
    bool Filter(const GameEntity&) const override { return _items.Count() > 0; }

    void Execute(std::span<GameEntity* const>) override
    {
        for (GameEntity* item : _items.GetEntities(_buffer))
        {
            // The list was taken before the loop, so an item is checked again in case tasks
            // scheduled for an earlier one have changed it.
            if (item->hasAssignedWorker() || !item->hasAssignedCounter())
                continue;
            GameEntity* order = item->hasAssignedOrder() ? item->assignedOrder().Value.Entity() : nullptr;
            GameEntity* customer =
                order && order->hasAssignedCustomer() ? order->assignedCustomer().Value.Entity() : nullptr;
            if (!customer || !customer->hasAssignedDeliverSlot())
                continue;
            GameEntity* deliver = customer->assignedDeliverSlot().Value.Entity();
            // Deliver slots come in pairs. The customer's slot refers to its counterpart on the
            // workers' side, and the area of that counterpart supplies the worker.
            GameEntity* workerSide =
                deliver && deliver->hasAssignedDeliverSlot() ? deliver->assignedDeliverSlot().Value.Entity() : nullptr;
            GameEntity* area = AreaOfSlot(workerSide);
            GameEntity* counter = item->assignedCounter().Value.Entity();
            if (!area || !counter)
                continue;
            // The counter must have a grid position; it is read without a check.
            const Vector2Int tile = counter->gridPosition().Value;
            if (GameEntity* worker = WorkerExtensions::TryGetClosestNotBusyWorker(*area, tile))
            {
                // The tasks are queued in the order they must happen: walk to the counter, pick
                // the dish up, then deliver it.
                TaskExtensions::ScheduleMoveTask(_game, *worker, tile);
                TaskExtensions::SchedulePickupItemTask(_game, *worker, *item);
                TaskExtensions::ScheduleDeliverTask(_game, *worker);
            }
        }
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _items;
    std::vector<GameEntity*> _buffer;
};

// The oldest seated customer waiting to order gets the idle worker nearest its serving place.
class WorkerAttendCustomerSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // Arrival at the end of a path and becoming attendable are the customer's triggers; the other
    // three report that a worker may have become available.
    explicit WorkerAttendCustomerSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::PathComplete().Added(), GameMatcher::Attendable().Added(),
                                         GameMatcher::TaskComplete().Added(), GameMatcher::Worker().Added(),
                                         GameMatcher::Gift().Removed()}),
          _game(contexts.game),
          _customers(contexts.game.GetGroup(
              GameMatcher::AllOf(GameMatcher::Customer(), GameMatcher::AssignedOrderSlot(), GameMatcher::Attendable(),
                                 GameMatcher::Id())
                  .NoneOf(GameMatcher::Path(), GameMatcher::Orders(), GameMatcher::AssignedOrder(),
                          GameMatcher::AssignedWorker(), GameMatcher::CreateOrder())))
    {}

private:
    bool Filter(const GameEntity&) const override { return _customers.Count() > 0; }

    void Execute(std::span<GameEntity* const>) override
    {
        auto& customers = _customers.GetEntities(_buffer);
        // The lowest id stands for the oldest customer. Sorting matters when idle workers are
        // scarce: with one worker and customers 7 and 4, customer 4 is served.
        std::sort(customers.begin(), customers.end(),
                  [](const GameEntity* a, const GameEntity* b) { return a->id().Value < b->id().Value; });
        for (GameEntity* customer : customers)
        {
            if (customer->hasAssignedWorker() || !customer->hasAssignedOrderSlot())
                continue;
            const GameEntity* seat = customer->assignedOrderSlot().Value.Entity();
            // Order slots are paired like deliver slots: the seat leads to the slot where the
            // worker stands, and that slot belongs to the staffed area.
            GameEntity* workerSlot =
                seat && seat->hasAssignedOrderSlot() ? seat->assignedOrderSlot().Value.Entity() : nullptr;
            GameEntity* area = AreaOfSlot(workerSlot);
            // One customer who cannot be served does not end the loop, since those after it may
            // belong to an area with an idle worker.
            if (!area)
                continue;
            if (GameEntity* worker =
                    WorkerExtensions::TryGetClosestNotBusyWorker(*area, workerSlot->gridPosition().Value))
                TaskExtensions::ScheduleAttendCustomerTask(_game, *worker, *customer);
        }
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _customers;
    std::vector<GameEntity*> _buffer;
};

// How far along the road a car has come: at the hand-over window, or the index of the waypoint it holds; -1 for
// anyone who is not a queueing car.
int RoadRank(const GameEntity* customer)
{
    if (!customer || !customer->isCar())
        return -1;
    // The largest int ranks above any waypoint index, so a car at the window counts as the front
    // whatever the length of the road.
    if (customer->hasAssignedDeliverSlot())
        return std::numeric_limits<int>::max();
    const GameEntity* waypoint =
        customer->hasAssignedWaypoint() ? customer->assignedWaypoint().Value.Entity() : nullptr;
    // A car that holds no indexed waypoint gets -1 as well, and so the rule for cars behind the
    // front does not apply to its dish.
    return waypoint && waypoint->hasWayPointIdx() ? waypoint->wayPointIdx().Value : -1;
}

const GameEntity* CustomerOf(const GameEntity* item)
{
    // Any broken link from dish to order to customer yields null, which RoadRank in turn reports
    // as -1.
    const GameEntity* order = item && item->hasAssignedOrder() ? item->assignedOrder().Value.Entity() : nullptr;
    return order && order->hasAssignedCustomer() ? order->assignedCustomer().Value.Entity() : nullptr;
}

// Sends an idle worker to make each pending dish at the first free slot of its station, trying the areas in turn.
// Cooking and harvesting differ only in the kind of dish, the slot that is free for it and the task queued.
//
// A worker who makes a dish for a car that has not reached the hand-over window holds it until that car gets there.
// Were every worker of the road's area to hold such a dish while the car at the front still waits for one, nobody
// would be left to make it and the road would stop for good; so while a car has a dish that nobody has taken, one
// of the area's own workers is kept clear of the dishes of the cars behind it.
class MakeDishDispatchSystem : public ecs::ReactiveSystem<GameEntity>
{
protected:
    MakeDishDispatchSystem(Contexts& contexts, std::initializer_list<ecs::Trigger> triggers, bool harvest)
        : ReactiveSystem(contexts.game, triggers),
          _game(contexts.game),
          _harvest(harvest),
          _items(contexts.game.GetGroup(
              GameMatcher::AllOf(GameMatcher::Item(), GameMatcher::ItemType(), GameMatcher::Pending(),
                                 harvest ? GameMatcher::Harvestable() : GameMatcher::Cookable()))),
          _pending(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Item(), GameMatcher::Pending()))),
          _areas(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Area(), GameMatcher::Stations())))
    {}

private:
    // Every trigger passes; the check for an empty item group is made once in Execute instead.
    bool Filter(const GameEntity&) const override { return true; }

    void Execute(std::span<GameEntity* const>) override
    {
        if (_items.Count() == 0)
            return;
        auto& items = _items.GetEntities(_itemBuffer);
        // Older dishes choose first, so a newer one cannot take the last free slot or worker ahead
        // of them.
        std::sort(items.begin(), items.end(),
                  [](const GameEntity* a, const GameEntity* b) { return a->id().Value < b->id().Value; });
        for (GameEntity* item : items)
        {
            if (item->hasAssignedWorker() || !item->isPending())
                continue;
            const int rank = RoadRank(CustomerOf(item));
            for (GameEntity* area : _areas.GetEntities(_areaBuffer))
            {
                // A slot is looked for before a worker, because the worker is chosen by its
                // distance to that slot.
                GameEntity* slot = FreeSlot(*area, item->itemType().Value);
                if (!slot)
                    continue;
                const Vector2Int tile = slot->gridPosition().Value;
                GameEntity* worker = WorkerExtensions::TryGetClosestNotBusyWorker(*area, tile);
                if (!worker)
                    continue;
                // The reserve rule concerns only dishes for queueing cars, and only areas that
                // have worker deliver slots. Dishes for other customers have rank -1 and go
                // straight to scheduling.
                if (rank >= 0 && area->hasWorkerDeliverSlots())
                {
                    // Worked out anew for each dish, since a dish scheduled earlier in this loop
                    // may no longer be pending.
                    const int front = FrontRank();
                    // Say the front car has rank 5 and this dish is for rank 2. If the area's only
                    // other worker holds a dish for rank 3, none is clear and the area is passed
                    // over. With a further worker on unrelated work one is clear, and the dish is
                    // sent. A dish for the front car itself is never held back, because 5 > 5 is
                    // false.
                    if (front > rank && ClearWorkers(*area, *worker, front) == 0)
                        continue;
                }
                if (_harvest)
                    TaskExtensions::ScheduleHarvestTask(_game, *worker, *slot, *item);
                else
                    TaskExtensions::ScheduleCookTask(_game, *worker, *slot, *item);
                // The dish now has its worker; going on to the next area would schedule it twice.
                break;
            }
        }
    }

    GameEntity* FreeSlot(const GameEntity& area, int type) const
    {
        for (const GameEntityRef& ref : area.stations().Value)
        {
            const GameEntity* station = ref.Entity();
            // Each station must carry an item type, as it is read before anything else is known
            // about the station.
            if (!station || station->itemType().Value != type || !station->hasStationSlots())
                continue;
            for (const GameEntityRef& slotRef : station->stationSlots().Value)
            {
                GameEntity* slot = slotRef.Entity();
                // The first match in list order is taken. For harvesting, an unoccupied slot is
                // not enough: it must also be harvestable at this moment.
                if (slot && !slot->hasAssignedWorker() && !slot->isGift() && (!_harvest || slot->isHarvestable()))
                    return slot;
            }
        }
        return nullptr;
    }

    // The rank of the frontmost car with a dish that nobody has taken, or -1.
    int FrontRank()
    {
        int front = -1;
        // Looks at pending dishes of both kinds, not just the kind this system makes. Otherwise
        // the cooking system would not see that the front car is waiting for a harvested dish, and
        // the reverse.
        for (const GameEntity& item : _pending)
            front = std::max(front, RoadRank(CustomerOf(&item)));
        return front;
    }

    // The area's own workers, other than the one about to be sent, who are out of their gift boxes and not held by a
    // dish of a car behind the front.
    static int ClearWorkers(const GameEntity& area, const GameEntity& sent, int front)
    {
        int clear = 0;
        for (const GameEntityRef& ref : area.workers().Value)
        {
            const GameEntity* worker = ref.Entity();
            // A guest leaves and a worker still in its gift box cannot be sent: neither keeps the front served.
            if (!worker || worker == &sent || worker->hasInvitedCharacterTag() || worker->isDestroyAfterTaskFinish() ||
                worker->isGift())
                continue;
            // A busy worker still counts as clear when its work is not for a car behind the front,
            // because such work does not wait for the road to move.
            clear += HeldBehind(*worker, front) ? 0 : 1;
        }
        return clear;
    }

    static bool HeldBehind(const GameEntity& worker, int front)
    {
        // Only a real car rank below the front holds a worker. With a front of 5, rank 3 does; 5
        // does not, and neither does -1 for a customer who is not a queueing car.
        const auto behind = [front](const GameEntityRef& item) {
            const int rank = RoadRank(CustomerOf(item.Entity()));
            return rank >= 0 && rank < front;
        };
        // The dish can be found in three places: in the worker's hands, in the running task or in
        // a queued one. Leaving one out would count a worker as clear who is about to be stuck.
        if (worker.hasAssignedItem() && behind(worker.assignedItem().Value))
            return true;
        // Tasks without an item, such as a plain move, hold nobody.
        const auto task = [&](const GameEntityRef& ref) {
            const GameEntity* t = ref.Entity();
            return t && t->hasAssignedItem() && behind(t->assignedItem().Value);
        };
        if (worker.hasAssignedTask() && task(worker.assignedTask().Value))
            return true;
        if (worker.hasTaskQueue())
            for (const GameEntityRef& ref : worker.taskQueue().Value)
                if (task(ref))
                    return true;
        return false;
    }

    GameContext& _game;
    bool _harvest;
    ecs::Group<GameEntity>& _items;
    ecs::Group<GameEntity>& _pending;
    ecs::Group<GameEntity>& _areas;
    std::vector<GameEntity*> _itemBuffer;
    std::vector<GameEntity*> _areaBuffer;
};

class WorkerCookSystem final : public MakeDishDispatchSystem
{
public:
    // A new dish, a new station slot and a worker becoming available are each enough to make a
    // waiting dish possible.
    explicit WorkerCookSystem(Contexts& contexts)
        : MakeDishDispatchSystem(contexts,
                                 {GameMatcher::Item().Added(), GameMatcher::TaskComplete().Added(),
                                  GameMatcher::StationSlot().Added(), GameMatcher::Worker().Added(),
                                  GameMatcher::Gift().Removed()},
                                 false)
    {}
};

class WorkerHarvestSystem final : public MakeDishDispatchSystem
{
public:
    // The additional trigger wakes the system when something becomes harvestable, since FreeSlot
    // refuses a slot until then.
    explicit WorkerHarvestSystem(Contexts& contexts)
        : MakeDishDispatchSystem(contexts,
                                 {GameMatcher::Item().Added(), GameMatcher::TaskComplete().Added(),
                                  GameMatcher::StationSlot().Added(), GameMatcher::Worker().Added(),
                                  GameMatcher::Gift().Removed(), GameMatcher::Harvestable().Added()},
                                 true)
    {}
};

// A worker left without work rests; where another worker of its area stands on the same tile it first steps to a
// free spawn tile, the free tiles taken in turn.
class WorkerRestingSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit WorkerRestingSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::AssignedTask().Removed()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // The removal of a task is also seen between two queued tasks, so the empty queue is what
        // shows that the work is over. The resting check keeps a worker already at rest from being
        // sent again.
        return !e.hasTaskQueue() && !e.hasAssignedTask() && !e.isResting() && e.isWorker() && e.hasAssignedArea() &&
               e.hasGridPosition();
    }

    void Execute(GameEntity& worker) override
    {
        GameEntity* area = worker.assignedArea().Value.Entity();
        if (!area)
            return;
        const Vector2Int at = worker.gridPosition().Value;
        // The set is a member reused between workers, so the tiles of the previous one must be
        // cleared first.
        _occupied.clear();
        bool shared = false;
        if (area->hasWorkers())
            for (const GameEntityRef& ref : area->workers().Value)
            {
                const GameEntity* other = ref.Entity();
                if (!other || other == &worker || !other->hasGridPosition())
                    continue;
                if (other->gridPosition().Value == at)
                {
                    shared = true;
                    break;
                }
                _occupied.insert(other->gridPosition().Value);
            }
        if (shared && area->hasSpawnTiles() && !area->spawnTiles().Value.Empty())
        {
            _available.clear();
            for (const Vector2Int tile : area->spawnTiles().Value)
                if (!_occupied.contains(tile))
                    _available.push_back(tile);
            // The first spawn tile is the fallback when no tile is available.
            Vector2Int target = area->spawnTiles().Value.Tiles().front();
            if (!_available.empty())
            {
                // The index is shared by all workers and areas, so workers sent off one after
                // another spread out. It advances before use: with three tiles the picks are 1, 2,
                // 0. The list can be shorter than last time, hence the bounds check on every use.
                if (++_index >= int(_available.size()))
                    _index = 0;
                target = _available[std::size_t(_index)];
            }
            // The move must be queued ahead of the rest, so that the worker settles on the new
            // tile and not on the shared one.
            TaskExtensions::ScheduleMoveTask(_game, worker, target);
        }
        // Reached with or without a move: a worker alone on its tile rests where it stands.
        TaskExtensions::ScheduleRestingTask(_game, worker);
    }

    GameContext& _game;
    HashSet<Vector2Int> _occupied;
    std::vector<Vector2Int> _available;
    int _index = 0;
};

} // namespace

WorkerFeature::WorkerFeature(Contexts& contexts) : Feature("WorkerFeature")
{
    // The order of adding follows the flow of work: requests are made before workers, and workers
    // are numbered before their speed is worked out. Among the dispatchers, delivering and
    // attending come ahead of cooking and harvesting, so they have first call on idle workers.
    // Resting comes last, as a worker who has just been given a queue then fails its filter and is
    // not sent to rest.
    Add<RemoveClickableFromWorkerSystem>(contexts);
    Add<FirstWorkerSpawnSystem>(contexts);
    Add<CreateWorkerSystem>(contexts);
    Add(MakeAddWorkerNodesSystem(contexts));
    Add<WorkerSpeedSystem>(contexts);
    Add<WorkerDeliverSystem>(contexts);
    Add<WorkerAttendCustomerSystem>(contexts);
    Add<WorkerCookSystem>(contexts);
    Add<WorkerHarvestSystem>(contexts);
    Add<WorkerRestingSystem>(contexts);
}

} // namespace brindle
