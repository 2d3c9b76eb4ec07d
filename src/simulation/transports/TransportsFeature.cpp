/*
 * Runs transports from docking to departure, together with the passengers they bring as customers.
 * Entering the restaurant creates docks and embark points, and unlocking a dock raises a spawn
 * request that puts a transport with passengers at a free dock. Arrival, told by a timer running
 * out or a path completing, gives passengers staggered timers to step off. Once served, they walk
 * back and are counted aboard, and a full count sends the transport away, destroys it with its
 * passengers and raises the next request. The finished flag tells arrival from departure, since
 * both end in the same events.
 */
#include "simulation/transports/TransportsFeature.h"

#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "generated/Contexts.h"
#include "model/GameConsole.h"
#include "model/RestaurantExtensions.h"
#include "model/Runtime.h"
#include "model/Tiles.h"
#include "model/config/ConfigAssets.h"
#include "model/config/ICustomerConfig.h"
#include "model/config/TransportConfig.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "model/paths/LinearPath.h"
#include "model/views/GameViews.h"
#include "model/views/TransportView.h"
#include "world/grid/PathGrid.h"
#include "world/pathfinding/GridPathfinder.h"

#include <fmt/format.h>

#include <stdexcept>

namespace brindle
{

namespace
{

// Null both for an entity that has no view link and for a link whose object is gone, so callers
// need one check for either case.
SceneObject* ViewOf(const GameEntity& e)
{
    return e.hasViewObjectLink() ? e.viewObjectLink().Value.Get() : nullptr;
}

TransportView* TransportViewOf(const GameEntity& transport)
{
    SceneObject* view = ViewOf(transport);
    return view ? view->Get<TransportView>() : nullptr;
}

// The passenger's seat on its transport's view, when the transport shows one.
SceneObject* SeatOf(const GameEntity& passenger)
{
    const GameEntity* transport =
        passenger.hasAssignedTransport() ? passenger.assignedTransport().Value.Entity() : nullptr;
    TransportView* view = transport ? TransportViewOf(*transport) : nullptr;
    // The index is wrapped here as well, so a passenger still carrying its raw number gets a valid
    // seat: index 5 on a view with 4 seats gives seat 1.
    if (!view || view->CustomerSlots.empty() || !passenger.hasIndex())
        return nullptr;
    return view->CustomerSlots[std::size_t(passenger.index().Value) % view->CustomerSlots.size()].Get();
}

// The returned pointer is borrowed from the shared pointer on the transport's component, so it
// should be used at once and not kept beyond the transport. Null means that the passenger has no
// transport, or one without a config.
const TransportConfig* ConfigOf(const GameEntity& passenger)
{
    const GameEntity* transport =
        passenger.hasAssignedTransport() ? passenger.assignedTransport().Value.Entity() : nullptr;
    return transport && transport->hasTransportConfig() ? transport->transportConfig().Value.get() : nullptr;
}

// Where a passenger is: its view, or without one the tile of its transport.
Vector3 WherePassengerIs(const GameEntity& passenger)
{
    // The view comes first because a seated or walking passenger may stand well away from its
    // transport's tile.
    if (SceneObject* view = ViewOf(passenger))
        return view->Position();
    const GameEntity* transport =
        passenger.hasAssignedTransport() ? passenger.assignedTransport().Value.Entity() : nullptr;
    if (transport && transport->hasGridPosition())
        return Vector2IntExtensions::ToVector3XY(transport->gridPosition().Value);
    return {};
}

// The docks of the floor plan and their embark points. A restaurant without a door opens its first dock at once.
class TransportSlotsCreateSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit TransportSlotsCreateSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EnterRestaurant().Added()),
          _contexts(contexts),
          _game(contexts.game),
          _areas(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Area(), GameMatcher::WalkableTiles())))
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.hasEnterRestaurant() && _game.hasRestaurantConfig() &&
               !RestaurantConfigExtensions::GetLayoutConfig(_game).TransportSlots.empty();
    }

    void Execute(std::span<GameEntity* const>) override
    {
        const RestaurantLayoutConfig& layout = RestaurantConfigExtensions::GetLayoutConfig(_game);
        HashMap<Vector2Int, GameEntity*> tiles;
        // Indexes walkable tiles by area for the lookups below. If two areas hold the same tile,
        // try_emplace keeps the first one met.
        for (GameEntity* area : _areas.GetEntities(_buffer))
            for (const Vector2Int tile : area->walkableTiles().Value)
                tiles.try_emplace(tile, area);
        const auto areaOf = [&](Vector2Int tile) -> GameEntity* {
            const auto found = tiles.find(tile);
            return found == tiles.end() ? nullptr : found->second;
        };
        // A pedestrian path in the floor plan stands for a door, and with one the first dock
        // starts locked like the others.
        const bool pedestrians = !layout.PedestrianPathData.IsEmpty();
        // Counts on across the docks, so embark ids are unique in the whole restaurant: two docks
        // with two points each get 0, 1 and 2, 3.
        int embarkId = 0;
        for (std::size_t i = 0; i < layout.TransportSlots.size(); ++i)
        {
            const TransportSlotData& data = layout.TransportSlots[i];
            GameEntity& slot = RestaurantExtensions::CreateRestaurantEntity(_game);
            slot.isTransportSlot(true);
            slot.isLocked(i != 0 || pedestrians);
            slot.AddIndex(int(i));
            slot.AddTransportType(data.AcceptedTransportType);
            slot.AddGridPosition(data.Position);
            slot.AddGridDirection(data.Orientation);
            // A dock off the walkable tiles gets no area. Spawn later reads this: a transport can
            // only walk in to a dock that has an area, and otherwise arrives by timer.
            if (GameEntity* area = areaOf(data.Position))
            {
                slot.AddAssignedArea(*area);
                slot.isNotWalkable(true);
            }
            if (!data.TransportSlotView.empty())
                GameEntityExtensions::AddViewFromTemplate(_contexts, slot, Template(data.TransportSlotView));
            std::vector<GameEntityRef> points;
            for (const EmbarkSlotData& embark : data.EmbarkSlots)
            {
                GameEntity& point = RestaurantExtensions::CreateRestaurantEntity(_game);
                point.AddEmbarkSlot(embarkId++);
                point.AddGridPosition(embark.Position);
                point.AddGridDirection(embark.Direction);
                if (GameEntity* area = areaOf(embark.Position))
                    point.AddAssignedArea(*area);
                points.emplace_back(point);
            }
            // The disembark system finds a dock's embark points through these references, in the
            // order of the floor plan.
            slot.AddChildRefs(points);
        }
    }

    Contexts& _contexts;
    GameContext& _game;
    ecs::Group<GameEntity>& _areas;
    std::vector<GameEntity*> _buffer;
};

// Each dock that loses its lock raises one request for a transport. The request doesn't name the
// dock; the spawn system picks any free one.
class TransportSlotUnlockSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit TransportSlotUnlockSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Locked().Removed()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return !e.isLocked() && e.isTransportSlot() && e.hasIndex(); }

    void Execute(GameEntity&) override
    {
        GameEntity& request = RestaurantExtensions::CreateRestaurantEntity(_game);
        request.isSpawnRequest(true);
        request.isTransport(true);
    }

    GameContext& _game;
};

// One transport a frame docks at a free dock chosen at random, with its passengers aboard; further requests are
// spread out over the next moments.
class TransportSpawnSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // A request is looked at when it is made and again when its delay timer is removed. The filter
    // passes over it while the timer is still running.
    explicit TransportSpawnSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::SpawnRequest().Added(), GameMatcher::Timer().Removed()}),
          _contexts(contexts),
          _game(contexts.game),
          _slots(
              contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::TransportSlot()).NoneOf(GameMatcher::Locked()))),
          _docked(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::AssignedTransportSlot())))
    {}

private:
    // A transport asked for in the frame the restaurant is left is not made: there is no floor plan to dock at.
    bool Filter(const GameEntity& e) const override
    {
        return e.isSpawnRequest() && e.isTransport() && !e.hasTimer() && _game.hasRestaurantConfig();
    }

    void Execute(std::span<GameEntity* const> requests) override
    {
        // A dock counts as taken as long as some entity holds it as its assigned slot. The in-use
        // flag is not consulted, because it is already cleared when a full transport starts to
        // leave.
        HashSet<GameEntityRef> taken;
        for (const GameEntity& transport : _docked)
            taken.insert(transport.assignedTransportSlot().Value);
        std::vector<GameEntity*> free;
        for (GameEntity* slot : _slots.GetEntities(_buffer))
            if (!taken.contains(GameEntityRef(*slot)))
                free.push_back(slot);
        if (free.empty())
        {
            GameConsole::LogError("No free transport slots - this should not happen!");
            return;
        }
        // One request is served per pass, which keeps the list of free docks valid, as nothing
        // else takes a dock before it is built anew.
        requests.front()->isDestroyed(true);
        // The draw is used directly as an index, so it relies on the integer Range leaving out its
        // upper bound.
        Spawn(*free[std::size_t(Random().Range(0, int(free.size())))]);
        float delay = 0;
        for (std::size_t i = 1; i < requests.size(); ++i)
        {
            // The delays add up, so the rest come one by one: with draws of 0.5 and 0.4 the second
            // request waits 0.5 and the third 0.9. When a timer goes, the request comes back
            // through the filter.
            delay += Random().Range(0.3f, 0.8f);
            requests[i]->AddTimer(delay);
        }
    }

    // Builds the transport, its passengers and the links between them, then chooses how it
    // arrives. The kind is drawn from those the floor plan offers for the dock's type, and a type
    // with no entry or an empty one throws before any entity is created.
    void Spawn(GameEntity& slot)
    {
        const std::string& type = slot.transportType().Value;
        const auto& available = RestaurantConfigExtensions::GetLayoutConfig(_game).AvailableTransports;
        const auto kinds = available.find(type);
        if (kinds == available.end() || kinds->second.empty())
            throw std::runtime_error("The floor plan names no transport of the type " + type);
        const auto& ref = kinds->second[std::size_t(Random().Range(0, int(kinds->second.size())))];
        const std::shared_ptr<const TransportConfig> config = ConfigAssets::Shared().Load(ref);

        GameEntity& transport = RestaurantExtensions::CreateRestaurantEntity(_game);
        transport.isTransport(true);
        transport.isPooled(true);
        // From here on the dock is taken for later spawns, until this transport is gone.
        transport.AddAssignedTransportSlot(slot);
        transport.AddTransportType(type);
        transport.AddTransportConfig(config);
        transport.AddMaxCount(config->MaxPassengerCount);

        // A config without its own configurator or customer data falls back to a default
        // configurator and the game-wide customer config. The configurator is static so that the
        // reference stays valid and is built once.
        static const CustomerConfigurator plain;
        const CustomerConfigurator& configurator = config->Configurator ? *config->Configurator : plain;
        const CustomerConfigData& looks =
            config->CustomerConfig ? *config->CustomerConfig : _game.customerConfig().Value->Data();
        std::vector<GameEntityRef> passengers;
        for (int i = 0; i < config->MaxPassengerCount; ++i)
        {
            GameEntity& passenger = RestaurantExtensions::CreateRestaurantEntity(_game);
            passenger.isCustomer(true);
            passenger.isTransported(true);
            configurator.Customize(_contexts, looks, passenger, Random());
            // Passenger and transport refer to each other: seat, config and boarding are looked up
            // from the passenger, while disembarking and destruction go through the transport's
            // child list.
            passenger.AddAssignedTransport(transport);
            // The seat; the transport's view, when it has one, wraps it to its own seats.
            passenger.AddIndex(i);
            passengers.emplace_back(passenger);
        }
        // TransportAssignAsParentSystem skips a transport without child references, so the list
        // has to be there by the time the view link is handled.
        transport.AddChildRefs(passengers);
        if (!config->Template.empty())
            GameEntityExtensions::AddViewFromTemplate(_contexts, transport, Template(config->Template));

        // A transport that doesn't walk, or whose dock lies in no area, arrives when its timer
        // runs out. The cooldown is only stored here; the departure system turns it into a second
        // timer once the transport is full.
        if (!config->UsesPedestrianPath || !slot.hasAssignedArea())
        {
            transport.AddTimer(config->TimeToArriveAfterSpawn);
            transport.AddCooldown(config->TimeToDepartureAfterFull);
            return;
        }
        const Vector2Int pos = slot.gridPosition().Value;
        const Vector2Int dir = slot.gridDirection().Value;
        GameEntity& area = slot.assignedArea().Value.Get();
        // A walking transport gets no timer and no cooldown. Its arrival is told by a completed
        // path, and the missing cooldown later makes the departure system send it off on foot.
        transport.isPedestrian(true);
        transport.AddSpeed(config->BaseSpeed);
        transport.AddPathingTargetDirection(dir);
        transport.AddMovementTargetPosition(pos);
        transport.AddMovementTargetDirection(dir);
        transport.AddAssignedArea(area);
        // The second argument is the tile one step back from the dock against its direction: for a
        // dock at (5, 3) facing (0, 1) that is (5, 2).
        transport.AddPathingTargetPosition(area.grid().Value->GetClosestPos(pos, pos - dir));
    }

    brindle::Random& Random() { return EngineOf(_contexts).Random(); }

    Contexts& _contexts;
    GameContext& _game;
    ecs::Group<GameEntity>& _slots;
    ecs::Group<GameEntity>& _docked;
    std::vector<GameEntity*> _buffer;
};

// Seats the passengers on their transport's view once it is linked; more passengers than seats share them.
class TransportAssignAsParentSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit TransportAssignAsParentSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::ViewObjectLink().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isTransport() && e.hasChildRefs(); }

    void Execute(std::span<GameEntity* const> transports) override
    {
        for (GameEntity* transport : transports)
        {
            TransportView* view = TransportViewOf(*transport);
            // A transport without a view component or seats leaves its passengers unparented, and
            // they keep the indices given at spawn.
            if (!view || view->CustomerSlots.empty())
                continue;
            const std::size_t seats = view->CustomerSlots.size();
            const auto& passengers = transport->childRefs().Value;
            for (std::size_t i = 0; i < passengers.size(); ++i)
            {
                GameEntity* passenger = passengers[i].Entity();
                if (!passenger || !passenger->isTransported())
                    return;
                // With 3 seats, passengers 0 to 4 land on seats 0, 1, 2, 0, 1. The index is
                // rewritten to match, so that later seat lookups lead to the same seat.
                passenger->ReplaceParent(view->CustomerSlots[i % seats]);
                passenger->ReplaceIndex(int(i % seats));
            }
        }
    }
};

// A transport at its dock lets its passengers off, one after another at each embark point.
class TransportDisembarkSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // Covers both ways to arrive: the timer of a transport that doesn't walk, and the completed
    // path of one that does.
    explicit TransportDisembarkSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Timer().Removed(), GameMatcher::PathComplete().Added()}),
          _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // The departure timer is removed through the same event, so the finished check keeps a
        // leaving transport from unloading again. Spawn requests also carry the transport flag and
        // are kept out by their lack of a dock.
        return e.isTransport() && e.hasAssignedTransportSlot() && !e.hasTimer() && !e.isFinished();
    }

    void Execute(GameEntity& transport) override
    {
        GameEntity& slot = transport.assignedTransportSlot().Value.Get();
        std::vector<GameEntity*> points;
        if (slot.hasChildRefs())
            for (const GameEntityRef& ref : slot.childRefs().Value)
                if (GameEntity* point = ref.Entity(); point && point->hasEmbarkSlot())
                    points.push_back(point);
        // Set before the passengers are handled, because a passenger without a view is located by
        // its transport's tile.
        transport.ReplaceGridPosition(slot.gridPosition().Value);
        transport.ReplaceGridDirection(slot.gridDirection().Value);
        if (points.empty())
        {
            GameConsole::Log(fmt::format("Transport slot {} is missing embark points!", slot.id().Value));
            return;
        }
        const TransportConfig& config = *transport.transportConfig().Value;
        // A running total of waiting time for each embark point. With two points and a fixed time
        // of 0.5, four passengers dealt out in turn wait 0.5, 0.5, 1.0 and 1.0, so two people
        // don't step off at one point together.
        std::vector<float> delay(points.size(), 0.0f);
        const auto& passengers = transport.childRefs().Value;
        for (std::size_t i = 0; i < passengers.size(); ++i)
        {
            GameEntity* passenger = passengers[i].Entity();
            if (!passenger)
                continue;
            std::size_t k = i % points.size();
            // Passengers who walk to the points go to the nearest one instead of taking turns, so
            // one point may serve several and its total grows accordingly. The first of equally
            // near points wins.
            if (config.CustomersWalkToEmbarkPoints)
            {
                const Vector3 at = WherePassengerIs(*passenger);
                float best = 0;
                for (std::size_t p = 0; p < points.size(); ++p)
                {
                    const float distance =
                        glm::distance(at, Vector2IntExtensions::ToVector3XY(points[p]->gridPosition().Value));
                    if (p == 0 || distance < best)
                    {
                        best = distance;
                        k = p;
                    }
                }
            }
            // The embark point stays with the passenger after it steps off, as it is also the goal
            // of the way back.
            passenger->ReplaceAssignedEmbarkSlot(*points[k]);
            delay[k] += EngineOf(_contexts).Random().Range(config.MinEmbarkTime, config.MaxEmbarkTime);
            passenger->ReplaceTimer(delay[k]);
        }
        slot.isInUse(true);
        // Starts the count of returned passengers. The departure system reacts to this change too,
        // so a transport with a maximum of 0 counts as full right away and leaves.
        transport.ReplaceCount(0);
    }

    Contexts& _contexts;
};

// A passenger whose turn has come steps off at its embark point and is a customer on foot from then on.
class TransportedCustomerDisembarkSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // Timers are used by many entities. The transported flag and the embark point, which is set
    // along with the timer at the dock, narrow this down to passengers waiting to step off.
    explicit TransportedCustomerDisembarkSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Timer().Removed())
    {}

private:
    // A transport shown without seats, as in a game without views, still lets its passengers off.
    bool Filter(const GameEntity& e) const override
    {
        return !e.hasTimer() && e.isCustomer() && e.isTransported() && e.hasAssignedEmbarkSlot() &&
               e.hasAssignedTransport();
    }

    void Execute(GameEntity& passenger) override
    {
        // Read while the passenger is still in its seat, before the parent is removed, since this
        // is where its walk begins.
        const Vector3 from = WherePassengerIs(passenger);
        if (passenger.hasParent())
            passenger.RemoveParent();
        passenger.isTransported(false);
        passenger.isPedestrian(true);
        GameEntity& point = passenger.assignedEmbarkSlot().Value.Get();
        const Vector2Int tile = point.gridPosition().Value;
        const Vector2Int facing = point.gridDirection().Value;
        const TransportConfig* config = ConfigOf(passenger);
        // A walking passenger gets a straight path from its seat to the embark tile. Otherwise it
        // is put on the tile at once, with grid position, direction and evaluation point set to
        // match.
        if (config && config->CustomersWalkToEmbarkPoints)
            passenger.ReplacePath(
                std::make_shared<LinearPath2D>(std::vector<Vector2>{{from.x, from.y}, {float(tile.x), float(tile.y)}},
                                               Vector2{float(facing.x), float(facing.y)}));
        else
        {
            passenger.ReplaceGridPosition(tile);
            passenger.ReplaceGridDirection(facing);
            passenger.ReplaceEvalPoint(EvalPoint(Vector2{float(tile.x), float(tile.y)}));
        }
        // The way back is searched on this area's grid, and the walk-out filter leaves out
        // passengers without an area.
        if (point.hasAssignedArea())
            passenger.ReplaceAssignedArea(point.assignedArea().Value);
    }
};

// A served passenger walks back to its embark point, and on to its seat.
class TransportedCustomerWalkOutSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // Starts the way back when a customer completes. The embark point in the filter separates
    // passengers from customers who came without a transport.
    explicit TransportedCustomerWalkOutSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Complete().Added()), _console(EngineOf(contexts).Console())
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isComplete() && e.isCustomer() && e.hasAssignedEmbarkSlot() && e.hasAssignedArea() &&
               e.hasGridPosition();
    }

    void Execute(GameEntity& passenger) override
    {
        Pathfinder::Grid& grid = *passenger.assignedArea().Value.Get().grid().Value;
        const Vector2Int pos = passenger.gridPosition().Value;
        const GameEntity& point = passenger.assignedEmbarkSlot().Value.Get();
        const Vector2Int end = point.gridPosition().Value;
        const Vector2Int dir = point.gridDirection().Value;
        // The access position, if there is one, is where the passenger can step onto the floor
        // from its place; without it the closest grid tile serves.
        const Vector2Int start =
            passenger.hasAccessPosition() ? passenger.accessPosition().Value : grid.GetClosestPos(pos);

        // The path starts at the passenger's own tile, which may lie off the route, and then
        // follows the route's tiles. Both ends are moved to their closest grid positions before
        // the search, as the embark point may not be on the grid.
        std::vector<Vector2> points{{float(pos.x), float(pos.y)}};
        const auto route =
            Pathfinder::GridPathfinder::FindPath(grid.GetClosestPos(start), grid.GetClosestPos(end), grid, _console);
        // Without a route over the floor the passenger takes a straight step.
        const std::vector<Vector2Int> tiles = route && !route->empty() ? *route : std::vector<Vector2Int>{start, end};
        for (const Vector2Int tile : tiles)
            points.push_back({float(tile.x), float(tile.y)});

        const TransportConfig* config = ConfigOf(passenger);
        // The passenger ends up facing against the direction it had when stepping off: a point
        // with (0, 1) gives (0, -1).
        Vector2 facing{float(-dir.x), float(-dir.y)};
        // Transports whose passengers walk to the points also have them walk on to the seat
        // itself, ending turned along the seat's up axis. Without a view the path simply ends at
        // the embark point.
        if (config && config->CustomersWalkToEmbarkPoints)
            if (SceneObject* seat = SeatOf(passenger))
            {
                const Vector3 at = seat->Position();
                const Vector3 up = seat->TransformDirection({0, 1, 0});
                points.push_back({at.x, at.y});
                facing = {up.x, up.y};
            }
        passenger.ReplacePath(std::make_shared<LinearPath2D>(std::move(points), facing));
        // The passenger is off the floor from now on. Without a grid position and area it also no
        // longer passes this system's filter, so the walk isn't started twice. Tile and grid were
        // read above, before this.
        passenger.RemoveGridPosition();
        passenger.RemoveAssignedArea();
    }

    Console& _console;
};

// A served passenger back at its transport boards and is counted.
class TransportEmbarkSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // Paths also complete on the way in, when a passenger reaches its embark point. The complete
    // flag in the filter lets through those already served.
    explicit TransportEmbarkSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::PathComplete().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isCustomer() && e.isComplete() && e.hasIndex() && e.hasAssignedTransport() &&
               e.hasAssignedEmbarkSlot();
    }

    void Execute(GameEntity& passenger) override
    {
        GameEntity* transport = passenger.assignedTransport().Value.Entity();
        if (!transport)
            return;
        // This change is what wakes the departure system, which compares the new count with the
        // maximum.
        transport->ReplaceCount((transport->hasCount() ? transport->count().Value : 0) + 1);
        if (SceneObject* seat = SeatOf(passenger))
            passenger.ReplaceParent(Weak<SceneObject>(seat));
        // The grid position was dropped for the walk, so the boarded passenger takes over that of
        // its transport.
        if (transport->hasGridPosition())
            passenger.ReplaceGridPosition(transport->gridPosition().Value);
        if (transport->hasGridDirection())
            passenger.ReplaceGridDirection(transport->gridDirection().Value);
        passenger.isTransported(true);
    }
};

// A full transport leaves: after its set time, or on foot along the way out.
class TransportDepartureSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // Checked on each change of the count. With a maximum of 4, counts of 1 to 3 leave the
    // transport waiting and 4 sends it off.
    explicit TransportDepartureSystem(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::Count().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isTransport() && e.hasAssignedTransportSlot() && e.hasCount() && e.hasMaxCount() &&
               e.count().Value == e.maxCount().Value && !e.isFinished();
    }

    void Execute(GameEntity& transport) override
    {
        // The flag blocks a second departure and turns the next timer or path end into a respawn
        // instead of another unloading.
        transport.isFinished(true);
        if (GameEntity* slot = transport.assignedTransportSlot().Value.Entity())
            slot->isInUse(false);
        // A stored cooldown becomes the timer to wait out before leaving. A walking transport has
        // none and is marked complete instead, and the respawn system then waits for its path to
        // end.
        if (transport.hasCooldown())
            transport.ReplaceTimer(transport.cooldown().Value);
        else
            transport.isComplete(true);
    }
};

// A transport that has gone asks for the next one.
class TransportRespawnSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // Listens to the same two events as the disembark system. The finished flag decides which of
    // them handles the transport, so one event can't both unload and replace it.
    explicit TransportRespawnSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Timer().Removed(), GameMatcher::PathComplete().Added()}),
          _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isTransport() && e.isFinished() && !e.hasTimer() && !e.isDestroyed();
    }

    void Execute(GameEntity& transport) override
    {
        transport.isDestroyed(true);
        // The request is a fresh entity without a dock, so the next transport may take any dock
        // free at that time. The spawn system is registered earlier and picks it up on its next
        // run.
        GameEntity& request = RestaurantExtensions::CreateRestaurantEntity(_game);
        request.isSpawnRequest(true);
        request.isTransport(true);
    }

    GameContext& _game;
};

// The passengers go with their transport. It runs after the transport is flagged to go, in the same frame, so that
// none of them outlives it.
class TransportedCustomerDestroySystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit TransportedCustomerDestroySystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Destroyed().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isTransport() && e.isDestroyed() && e.hasChildRefs(); }

    void Execute(GameEntity& transport) override
    {
        // Goes through the whole passenger list, whether they are aboard or not, and skips
        // references whose entity is already gone. The list is dropped afterwards, which also
        // keeps the filter from passing this transport again.
        for (const GameEntityRef& ref : transport.childRefs().Value)
            if (GameEntity* passenger = ref.Entity())
                passenger->isDestroyed(true);
        transport.RemoveChildRefs();
    }
};

} // namespace

TransportsFeature::TransportsFeature(Contexts& contexts) : Feature("TransportsFeature")
{
    // The order follows a transport's life, so a component set by one system can be handled by a
    // later one in the same pass. The destroy system has to stay behind the respawn system, which
    // flags the transport as destroyed.
    Add<TransportSlotsCreateSystem>(contexts);
    Add<TransportSlotUnlockSystem>(contexts);
    Add<TransportSpawnSystem>(contexts);
    Add<TransportAssignAsParentSystem>(contexts);
    Add<TransportDisembarkSystem>(contexts);
    Add<TransportedCustomerDisembarkSystem>(contexts);
    Add<TransportedCustomerWalkOutSystem>(contexts);
    Add<TransportEmbarkSystem>(contexts);
    Add<TransportDepartureSystem>(contexts);
    Add<TransportRespawnSystem>(contexts);
    Add<TransportedCustomerDestroySystem>(contexts);
}

} // namespace brindle
