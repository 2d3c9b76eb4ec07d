/*
 * Carries a customer from a request to its removal. Requests are entities marked for a car, a
 * pedestrian or transport; a pedestrian's becomes a customer, which is given a free seat or sent
 * to wait at the door. Seat and customer refer to each other, and a seat without AssignedCustomer
 * is what the seating search takes as free. Seating writes targets, from which a path over the
 * floor to the seat is chained, and completion builds the way back out. When a customer loses its
 * deliver slot, a new request follows.
 */
#include "simulation/customers/CustomerFeature.h"

#include "simulation/customers/CarFeature.h"

#include "economy/stats/StatTreeExtensions.h"
#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "generated/Contexts.h"
#include "model/RestaurantExtensions.h"
#include "model/Runtime.h"
#include "model/Tiles.h"
#include "model/config/ICustomerConfig.h"
#include "model/config/RestaurantConfig.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "model/layout/Seats.h"
#include "model/paths/LinearPath.h"
#include "model/paths/PathChain.h"
#include "model/views/GameViews.h"
#include "world/grid/PathGrid.h"
#include "world/pathfinding/GridPathfinder.h"

#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <stdexcept>

namespace brindle
{

namespace
{

// The index may be negative, and % in C++ keeps its sign, so the count is added before a second %:
// with 5 entries, -1 gives 4 and 7 gives 2. The list must not be empty, as its count is the
// divisor. The reference returned points into the list.
template <class T>
const T& Wrapped(const std::vector<T>& list, int index)
{
    const int count = int(list.size());
    return list[std::size_t(((index % count) + count) % count)];
}

// A served customer ends at the end of the way out. One who has not been served yet, as one still waiting for a
// seat at the door, stays.
class DestroyCustomerSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit DestroyCustomerSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::PathComplete().Added())
    {}

private:
    // Complete alone does not end a customer: a car is marked while still on its waypoint and has
    // the exit leg ahead of it. The waypoint and slot checks hold the removal back until both are
    // given up.
    bool Filter(const GameEntity& e) const override
    {
        return e.isCustomer() && e.isPathComplete() && e.isComplete() && !e.isTransported() &&
               !e.hasAssignedWaypoint() && !e.hasAssignedDeliverSlot();
    }

    void Execute(GameEntity& customer) override { customer.isDestroyed(true); }
};

// Every served customer but a passenger asks for one of its own kind to take its place.
class RespawnCustomerSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RespawnCustomerSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::AssignedDeliverSlot().Removed()), _game(contexts.game)
    {}

private:
    // The slot is checked again because it may have been given anew since the removal that woke
    // the system.
    bool Filter(const GameEntity& e) const override
    {
        return e.isCustomer() && !e.hasAssignedDeliverSlot() && !e.hasAssignedTransport();
    }

    void Execute(GameEntity& customer) override
    {
        GameEntity& request = RestaurantExtensions::CreateRestaurantEntity(_game);
        request.isSpawnRequest(true);
        // The copied marks decide who takes the request up: PendingCarCountSystem counts cars,
        // PedestrianSpawnSystem handles guests on foot.
        request.isCar(customer.isCar());
        request.isPedestrian(customer.isPedestrian());
    }

    GameContext& _game;
};

// An open restaurant without customers asks for its first: on foot where it has a way in, else by car, else by
// transport.
class FirstCustomerSpawnSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit FirstCustomerSpawnSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Locked().Removed(), GameMatcher::Area().Added()}),
          _game(contexts.game),
          _unlocked(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Area()).NoneOf(GameMatcher::Locked()))),
          _customers(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Customer())))
    {}

private:
    // The entity that woke the system does not matter. The decision rests on the whole restaurant:
    // an open floor, no customer yet, and the restaurant itself unlocked with its config present,
    // which Execute needs for the layout.
    bool Filter(const GameEntity&) const override
    {
        return _unlocked.Count() > 0 && _customers.Count() == 0 && _game.hasRestaurantId() &&
               !_game.restaurantIdEntity()->isLocked() && _game.hasRestaurantConfig();
    }

    void Execute(std::span<GameEntity* const>) override
    {
        const RestaurantLayoutConfig& layout = RestaurantConfigExtensions::GetLayoutConfig(_game);
        GameEntity& request = RestaurantExtensions::CreateRestaurantEntity(_game);
        request.isSpawnRequest(true);
        if (!layout.PedestrianPathData.IsEmpty())
            request.isPedestrian(true);
        else if (std::any_of(layout.AreaData.begin(), layout.AreaData.end(),
                             [](const AreaData& area) { return !area.CarPathData.IsEmpty(); }))
            request.isCar(true);
        else if (!layout.AvailableTransports.empty())
            request.isTransport(true);
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _unlocked;
    ecs::Group<GameEntity>& _customers;
};

// One pedestrian a frame: of the requests that are due, the first is served and the others are spread out over the
// next fraction of a second.
class PedestrianSpawnSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit PedestrianSpawnSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::SpawnRequest().Added(), GameMatcher::Timer().Removed()}),
          _contexts(contexts),
          _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isSpawnRequest() && !e.hasTimer() && e.isPedestrian() && _game.hasCustomerConfig();
    }

    void Execute(std::span<GameEntity* const> requests) override
    {
        // Guests who come only by road or by transport have no way in on foot: one sent on foot (by a table or an
        // upgrade) would stand nowhere and stop the frame when a seat came free, so it is not sent.
        if (_game.hasRestaurantConfig() &&
            RestaurantConfigExtensions::GetLayoutConfig(_game).PedestrianPathData.IsEmpty())
        {
            for (GameEntity* request : requests)
                request->isDestroyed(true);
            EngineOf(_contexts).Console().LogWarning(
                fmt::format("{} guest(s) on foot sent to a restaurant without a way in on foot", requests.size()));
            return;
        }
        // The delay adds up, so later requests queue behind earlier ones: draws of 0.4, 0.5 and
        // 0.3 give waits of 0.4, 0.9 and 1.2. When a timer goes, its request comes back through
        // the filter; if two come back together, again just the first one spawns and the other
        // draws a new wait.
        double delay = 0;
        for (std::size_t i = 0; i < requests.size(); ++i)
        {
            if (i == 0)
            {
                requests[i]->isDestroyed(true);
                Spawn();
                continue;
            }
            delay += EngineOf(_contexts).Random().Range(0.3f, 0.6f);
            requests[i]->AddTimer(delay);
        }
    }

    void Spawn()
    {
        // The new guest gets neither a path nor a tile here. The seating system finds it by its
        // Customer and Pedestrian marks and settles both cases, seat or door.
        GameEntity& customer = RestaurantExtensions::CreateRestaurantEntity(_game);
        customer.isCustomer(true);
        customer.isPedestrian(true);
        const CustomerConfigData& looks = _game.customerConfig().Value->Data();
        // The look follows from the id, and each list wraps at its own length: id 7 with 3 bodies
        // and 5 heads takes entries 1 and 2. An id too large for 32 bits may come out negative
        // here, which Wrapped allows for. Empty lists are skipped, as Wrapped would divide by
        // zero.
        const int i = std::int32_t(customer.id().Value);
        if (!looks.BodyIds.empty())
            customer.AddCharacterBodyId(Wrapped(looks.BodyIds, i));
        if (!looks.HeadIds.empty())
            customer.AddCharacterHeadId(Wrapped(looks.HeadIds, i));
        if (!looks.HairIds.empty())
            customer.AddCharacterHairId(Wrapped(looks.HairIds, i));
        if (!looks.HairColors.empty())
            customer.AddCharacterHairColor(Wrapped(looks.HairColors, i));
        if (!looks.SkinColors.empty())
            customer.AddCharacterSkinColor(Wrapped(looks.SkinColors, i));
        if (!looks.ClothingColors.empty())
            customer.AddCharacterClothingColor(Wrapped(looks.ClothingColors, i));
        customer.isPooled(true);
        GameEntityExtensions::AddViewFromTemplate(_contexts, customer, Template("CustomerView"));
    }

    Contexts& _contexts;
    GameContext& _game;
};

// The ways in and out of the restaurant on foot.
class PedestrianPathsSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit PedestrianPathsSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::RestaurantConfig().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.hasRestaurantConfig() &&
               !RestaurantConfigExtensions::GetLayoutConfig(_game).PedestrianPathData.IsEmpty();
    }

    // Each path sits on an entity of its own and is read back through the context. The entry
    // path's end is the door where guests wait, and the exit path's start is where the walk out
    // over the floor leads.
    void Execute(std::span<GameEntity* const>) override
    {
        const PedestrianPathData& paths = RestaurantConfigExtensions::GetLayoutConfig(_game).PedestrianPathData;
        RestaurantExtensions::CreateRestaurantEntity(_game).AddCustomerWalkInPath(
            std::make_shared<LinearPath2D>(paths.EntryPath));
        RestaurantExtensions::CreateRestaurantEntity(_game).AddCustomerWalkOutPath(
            std::make_shared<LinearPath2D>(paths.ExitPath));
    }

    GameContext& _game;
};

// A pedestrian who reached the door (or its embark point) without a seat stands there. It runs before seats are
// given out, so that a guest whose walk ends as a seat comes free walks in from where it stands.
class PedestrianWaitSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit PedestrianWaitSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::PathComplete().Added())
    {}

private:
    // Having no MovementTargetPosition is what tells a guest without a seat from one arriving at
    // it.
    bool Filter(const GameEntity& e) const override
    {
        return e.isPathComplete() && e.isCustomer() && e.isPedestrian() && !e.hasMovementTargetPosition() &&
               e.hasEvalPoint();
    }

    void Execute(GameEntity& customer) override
    {
        // The tile settles the wait: WaitAtTheDoor does not send a guest that has one down the
        // entry path again, and the search for the nearest seat measures from it.
        customer.ReplaceGridPosition(Vector2IntExtensions::ToVector2Int(customer.evalPoint().Value.Position));
    }
};

// Seats each new pedestrian at a free seat, the first one or, where the restaurant says so, the nearest. A seat is
// free only on an open floor and, at a table, once that table has opened. With every such seat taken the pedestrian
// walks in to the door and waits there, and is seated as soon as a seat is freed or a floor or table opens.
class PedestrianAssignWalkInTargetSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // A run starts when a pedestrian without a target appears, a seat loses its customer or
    // something is unlocked. The free group asks for GridDirection as well, because a seat's
    // facing is needed to find its table.
    explicit PedestrianAssignWalkInTargetSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::AllOf(GameMatcher::Customer(), GameMatcher::Pedestrian())
                                             .NoneOf(GameMatcher::MovementTargetPosition())
                                             .Added(),
                                         GameMatcher::AssignedCustomer().Removed(), GameMatcher::Locked().Removed()}),
          _game(contexts.game),
          _tables(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::TableId()))),
          _free(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::CustomerOrderSlot(), GameMatcher::GridPosition(),
                                                          GameMatcher::GridDirection())
                                           .NoneOf(GameMatcher::AssignedCustomer(), GameMatcher::CarSlot()))),
          _waiting(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Customer(), GameMatcher::Pedestrian())
                                              .NoneOf(GameMatcher::MovementTargetPosition(),
                                                      GameMatcher::MovementTargetDirection(), GameMatcher::Destroyed(),
                                                      GameMatcher::Transported())))
    {}

private:
    bool Filter(const GameEntity&) const override { return _game.hasRestaurantConfig() && _waiting.Count() > 0; }

    void Execute(std::span<GameEntity* const>) override
    {
        // Each seat given out leaves the free group, so the next customer's search no longer sees
        // it and two cannot share one. The customers are read into a buffer because Assign takes
        // them out of the waiting group too.
        for (GameEntity* customer : _waiting.GetEntities(_customerBuffer))
        {
            GameEntity* slot = ChooseSlot(*customer);
            if (!slot)
                WaitAtTheDoor(*customer);
            else
                Assign(*customer, *slot);
        }
    }

    // Null means that no open seat is left. Locks sit on the area and the table, not on the slot,
    // so the group cannot sort out closed seats and each call has to test them.
    GameEntity* ChooseSlot(const GameEntity& customer)
    {
        std::vector<GameEntity*>& free = _slotBuffer;
        _free.GetEntities(free);
        std::erase_if(free, [this](const GameEntity* slot) { return !IsOpen(*slot); });
        if (free.empty())
            return nullptr;
        if (!_game.restaurantConfig().Value->CustomersUseClosestSlots)
            return free.front();
        const Vector2 from = ReferencePoint(customer);
        GameEntity* best = nullptr;
        float bestDistance = 0;
        // Distance is the straight line in tiles, not the length of the walk: from (0, 0) a seat
        // at (3, 4) counts 5. On a tie the slot that comes earlier in the group is kept.
        for (GameEntity* slot : free)
        {
            const Vector2Int tile = slot->gridPosition().Value;
            const float distance = std::hypot(float(tile.x) - from.x, float(tile.y) - from.y);
            if (!best || distance < bestDistance)
            {
                best = slot;
                bestDistance = distance;
            }
        }
        return best;
    }

    // The seat's own floor is open, and so is its table, the one the layout puts beside the tile that the seat
    // faces; a seat at no table (a bar, a counter) needs only its floor.
    bool IsOpen(const GameEntity& slot)
    {
        if (const GameEntity* area = slot.hasAssignedArea() ? slot.assignedArea().Value.Entity() : nullptr;
            area && area->isLocked())
            return false;
        if (_tables.Count() == 0)
            return true;
        // A seat at (2, 3) facing (1, 0) asks for the table at (3, 3). A negative result means no
        // table, and a table that has no entity counts as open, so only a locked one closes the
        // seat.
        const Vector2Int anchor = slot.gridPosition().Value + slot.gridDirection().Value;
        const int table = Seats::TableOf(RestaurantConfigExtensions::GetLayoutConfig(_game), anchor);
        if (table < 0)
            return true;
        const GameEntity* entity = ContextsExtensions::GetEntityWithTableId(_game, table);
        return !entity || !entity->isLocked();
    }

    // Takes the tile the customer stands on, else the end of the path it is walking, else the end
    // of the entry path for one just spawned. A guest halfway in is therefore measured from where
    // its walk ends, not from where it is now.
    Vector2 ReferencePoint(const GameEntity& customer) const
    {
        if (customer.hasGridPosition())
            return Vector2{float(customer.gridPosition().Value.x), float(customer.gridPosition().Value.y)};
        const auto end = [](const IPath& path) {
            const Vector3 p = path.Evaluate01(1).Position;
            return Vector2{p.x, p.y};
        };
        if (customer.hasPath())
            return end(*customer.path().Value);
        if (_game.hasCustomerWalkInPath())
            return end(*_game.customerWalkInPath().Value);
        return {};
    }

    void Assign(GameEntity& customer, GameEntity& slot)
    {
        const Vector2Int target = slot.gridPosition().Value;
        const Vector2Int dir = slot.gridDirection().Value;
        GameEntity& area = slot.assignedArea().Value.Get();
        const Vector2Int access =
            slot.hasAccessPosition() ? slot.accessPosition().Value : area.grid().Value->GetClosestPos(target);
        // The pathing target is the tile that the walk over the floor leads to, the movement
        // target is the seat itself. For a seat at (4, 6) with access at (4, 5) the guest walks to
        // (4, 5) and then steps onto (4, 6).
        customer.ReplacePathingTargetDirection(dir);
        customer.ReplaceMovementTargetPosition(target);
        customer.ReplaceMovementTargetDirection(dir);
        // Kept on the customer only when the seat names its own access tile; without it
        // PedestrianWalkOutSystem takes the closest grid position instead.
        if (slot.hasAccessPosition())
            customer.ReplaceAccessPosition(access);
        customer.ReplacePathingTargetPosition(access);

        slot.ReplaceAssignedCustomer(customer);
        customer.ReplaceAssignedOrderSlot(slot);
        // The deliver slot is the one on the same tile as the order slot, so the guest is served
        // where it ordered. If the area has none there, the guest is seated with the order slot
        // alone.
        if (area.hasCustomerDeliverSlots())
            for (const GameEntityRef& ref : area.customerDeliverSlots().Value)
                if (GameEntity* deliver = ref.Entity(); deliver && deliver->gridPosition().Value == target)
                {
                    customer.ReplaceAssignedDeliverSlot(*deliver);
                    deliver->ReplaceAssignedCustomer(customer);
                    break;
                }
        customer.ReplaceAssignedArea(area);
    }

    void WaitAtTheDoor(GameEntity& customer)
    {
        // This is reached again on each run that finds no seat, so it acts only on a guest with
        // neither a path nor a tile. Otherwise one already at the door would be sent back to the
        // start of the entry path.
        if (!customer.hasPath() && !customer.hasGridPosition() && _game.hasCustomerWalkInPath())
            customer.ReplacePath(_game.customerWalkInPath().Value);
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _tables;
    ecs::Group<GameEntity>& _free;
    ecs::Group<GameEntity>& _waiting;
    std::vector<GameEntity*> _slotBuffer;
    std::vector<GameEntity*> _customerBuffer;
};

// A zero vector has no direction to turn to, so it becomes an absent facing.
std::optional<Vector2Int> Facing(Vector2Int direction)
{
    return direction == Vector2Int{} ? std::nullopt : std::optional(direction);
}

// Walks a seated pedestrian from wherever it is over the floor to the tile beside its seat, then onto the seat.
class PedestrianWalkInSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit PedestrianWalkInSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game,
                         {GameMatcher::PathingTargetPosition().Added(), GameMatcher::Transported().Removed()}),
          _game(contexts.game),
          _console(EngineOf(contexts).Console())
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isPedestrian() && e.hasPathingTargetPosition() && e.hasMovementTargetPosition() &&
               e.hasAssignedArea() && !e.isTransported();
    }

    // Chains up to three links: a path to finish first, the route over the floor, and the step
    // onto the seat. A guest who already stands on the grid needs no first link.
    void Execute(GameEntity& walker) override
    {
        Pathfinder::Grid& grid = *walker.assignedArea().Value.Get().grid().Value;
        std::vector<std::shared_ptr<const IPath>> paths;
        Vector2Int start{};
        // The branches are tried in order: a tile on the grid, the guest's own path, the entry
        // path and last a tile off the grid. In the two path cases the whole path becomes the
        // first link and the floor route begins at its end.
        if (walker.hasGridPosition() && grid.Contains(walker.gridPosition().Value))
            start = walker.gridPosition().Value;
        else if (walker.hasPath())
        {
            paths.push_back(walker.path().Value);
            start = Vector2IntExtensions::ToVector2Int(walker.path().Value->Evaluate01(1).Position);
        }
        else if (_game.hasCustomerWalkInPath())
        {
            paths.push_back(_game.customerWalkInPath().Value);
            start = Vector2IntExtensions::ToVector2Int(_game.customerWalkInPath().Value->Evaluate01(1).Position);
        }
        // A passenger who waited by its dock for a seat to open sets off from where it stands.
        else if (walker.hasGridPosition())
            start = walker.gridPosition().Value;
        else
            throw std::runtime_error("Customer is not in grid and has no in-path");

        const Vector2Int access = walker.pathingTargetPosition().Value;
        // Both ends are moved to the closest grid position, since the door or the access tile may
        // lie off the floor.
        const Vector2Int from = grid.GetClosestPos(start);
        const Vector2Int to = grid.GetClosestPos(access);
        std::optional<std::vector<Vector2Int>> route = Pathfinder::GridPathfinder::FindPath(from, to, grid, _console);
        // Without a route over the floor the walker takes a straight step.
        if (!route)
            route = std::vector<Vector2Int>{start, access};
        if (!route->empty())
            paths.push_back(std::make_shared<LinearIntPath>(*route, Facing(walker.pathingTargetDirection().Value)));
        // The last step bypasses the pathfinder, because a seat's tile need not be part of the
        // walkable floor. It carries the seat's own facing, while the route before it carries the
        // pathing one.
        paths.push_back(
            std::make_shared<LinearIntPath>(std::vector<Vector2Int>{access, walker.movementTargetPosition().Value},
                                            Facing(walker.movementTargetDirection().Value)));
        auto chain = std::make_shared<PathChain>(std::move(paths));
        // Has to come before the next line, which moves the chain away. It sets the guest's
        // current point to the start of the new path.
        walker.ReplaceEvalPoint(chain->EvaluateDistance(0));
        walker.ReplacePath(std::move(chain));
    }

    GameContext& _game;
    Console& _console;
};

// A served pedestrian steps off its seat and walks to the way out.
class PedestrianWalkOutSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit PedestrianWalkOutSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Complete().Added()),
          _game(contexts.game),
          _console(EngineOf(contexts).Console())
    {}

private:
    // Execute removes GridPosition and AssignedArea, and both are asked for here, so a guest
    // already on its way out is not routed a second time.
    bool Filter(const GameEntity& e) const override
    {
        return e.isComplete() && e.isPedestrian() && !e.hasAssignedTransport() && e.hasAssignedArea() &&
               e.hasGridPosition() && _game.hasCustomerWalkOutPath();
    }

    void Execute(GameEntity& walker) override
    {
        Pathfinder::Grid& grid = *walker.assignedArea().Value.Get().grid().Value;
        const Vector2Int pos = walker.gridPosition().Value;
        const std::shared_ptr<const IPath> out = _game.customerWalkOutPath().Value;
        // The floor route aims at the first point of the exit path, so that the two links join
        // there.
        const Vector2Int end = Vector2IntExtensions::ToVector2Int(out->Evaluate01(0).Position);
        const Vector2Int start = walker.hasAccessPosition() ? walker.accessPosition().Value : grid.GetClosestPos(pos);

        // The seat's tile comes first because the guest stands there, off the route: from a seat
        // at (4, 6) with access at (4, 5) the tiles run (4, 6), (4, 5) and on to the exit. Without
        // a route they are just seat, access and exit, walked in straight lines.
        std::vector<Vector2Int> tiles{pos};
        const std::optional<std::vector<Vector2Int>> route =
            Pathfinder::GridPathfinder::FindPath(grid.GetClosestPos(start), grid.GetClosestPos(end), grid, _console);
        if (route && !route->empty())
            tiles.insert(tiles.end(), route->begin(), route->end());
        else
            tiles.insert(tiles.end(), {start, end});
        if (tiles.size() == 1)
            tiles.push_back(end);

        walker.ReplacePath(std::make_shared<PathChain>(
            std::vector<std::shared_ptr<const IPath>>{std::make_shared<LinearIntPath>(std::move(tiles)), out}));
        // Done last, since the grid and the starting tile were read from these two. From here on
        // the guest is on a path, not on a tile, and belongs to no area.
        walker.RemoveGridPosition();
        walker.RemoveAssignedArea();
    }

    GameContext& _game;
    Console& _console;
};

// The order carries a guest through in one pass: the seating system sees the customer just
// spawned, and the targets it writes are in place when the walk in is built.
class PedestrianFeature final : public ecs::Feature
{
public:
    explicit PedestrianFeature(Contexts& contexts) : Feature("PedestrianFeature")
    {
        Add<PedestrianSpawnSystem>(contexts);
        Add<PedestrianPathsSystem>(contexts);
        Add<PedestrianWaitSystem>(contexts);
        Add<PedestrianAssignWalkInTargetSystem>(contexts);
        Add<PedestrianWalkInSystem>(contexts);
        Add<PedestrianWalkOutSystem>(contexts);
    }
};

// Customers walk at twice the restaurant's walking bonus, cars at four times.
class CustomerSpeedSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CustomerSpeedSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Customer().Added(), GameMatcher::TotalMultiplier().Added()}),
          _game(contexts.game),
          _customers(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Customer())))
    {}

private:
    // A new customer and a changed walking bonus lead to the same recalculation. The stat type is
    // tested only on an entity that has a TotalMultiplier.
    bool Filter(const GameEntity& e) const override
    {
        return (e.isCustomer() || (e.hasTotalMultiplier() && GameEntityExtensions::IsStatNodeOfType(
                                                                 e, StatType::CustomerWalkingSpeedMultiplier))) &&
               _customers.Count() > 0 && _game.hasRestaurantId();
    }

    void Execute(std::span<GameEntity* const>) override
    {
        const double m = StatTreeExtensions::GetTotalMultiplier(_game, StatType::CustomerWalkingSpeedMultiplier,
                                                                StatLayerType::Restaurant, 0);
        // Speeds are set anew for every customer, not just a new one, so a changed bonus reaches
        // guests already walking. With a bonus of 1.5 a pedestrian gets 3 and a car 6.
        for (GameEntity* customer : _customers.GetEntities(_buffer))
            customer->ReplaceSpeed(float(m * (customer->isCar() ? 4.0 : 2.0)));
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _customers;
    std::vector<GameEntity*> _buffer;
};

// Marks a customer as attendable once its path has ended and it holds an order slot. A pedestrian
// who stopped at the door without a seat has no such slot and stays unmarked.
class CustomerAttendableSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CustomerAttendableSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::PathComplete().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isPathComplete() && e.isCustomer() && e.hasAssignedOrderSlot();
    }
    void Execute(GameEntity& customer) override { customer.isAttendable(true); }
};

// A seated customer stands on its seat's tile, off the walkers' floor.
class CustomerGridPositionSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CustomerGridPositionSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::PathComplete().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isPathComplete() && e.isCustomer() && (e.hasAssignedOrderSlot() || e.hasAssignedDeliverSlot());
    }

    void Execute(GameEntity& customer) override
    {
        // The order slot is preferred, and a customer without one is placed by its deliver slot.
        // For a pedestrian both lie on the same tile, as Assign pairs them by position. If the
        // slot's entity is gone, the position stays as it was.
        const GameEntityRef& slot =
            customer.hasAssignedOrderSlot() ? customer.assignedOrderSlot().Value : customer.assignedDeliverSlot().Value;
        if (const GameEntity* seat = slot.Entity())
            customer.ReplaceGridPosition(seat->gridPosition().Value);
    }
};

} // namespace

// Requests made by the first systems can be picked up by the car and pedestrian features in the
// same pass. The shared systems follow, so a new car already has its mark when its speed is set,
// and a car at the order window already has its slot when its tile is looked up.
CustomerFeature::CustomerFeature(Contexts& contexts) : Feature("CustomerFeature")
{
    Add<DestroyCustomerSystem>(contexts);
    Add<RespawnCustomerSystem>(contexts);
    Add<FirstCustomerSpawnSystem>(contexts);
    Add<CarFeature>(contexts);
    Add<PedestrianFeature>(contexts);
    Add<CustomerSpeedSystem>(contexts);
    Add<CustomerAttendableSystem>(contexts);
    Add<CustomerGridPositionSystem>(contexts);
}

} // namespace brindle
