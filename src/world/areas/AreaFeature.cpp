/*
 * Sets up the areas of an entered restaurant and keeps their locks, sub-areas and rails in step. A
 * new area is completed from the layout, then matched with its record, which settles whether it is
 * locked. From there the systems work through the Locked flag: clearing it on an area updates the
 * record and moves the unlock button on, and clearing it on a sub-area makes the rails be checked
 * again. AreaLockSystem has to come after AreaCreateSystem, because it reads the lock position
 * that one adds.
 */
#include "world/areas/AreaFeature.h"

#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"
#include "model/GameConsole.h"
#include "model/IBalancing.h"
#include "model/RestaurantExtensions.h"
#include "model/config/ConfigAssets.h"
#include "model/config/WorkerConfig.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "model/paths/GeometryUtils.h"
#include "model/savegame/RestaurantSavegame.h"
#include "model/views/GameViews.h"

#include <algorithm>
#include <stdexcept>

namespace brindle
{

namespace
{

// Rounds the bends of a rail's path; its end positions and its id are taken from the layout as
// they are.
constexpr float RailCornerRadius = 0.85f;

// Gives each new area its workers, their speed and spawn tiles, its lock sign and view, then its sub-areas and rails.
// Sub-areas are numbered across all areas in the order the areas were made.
class AreaCreateSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // The station group holds stations that have an area but no sub-area yet. A station leaves it
    // once it is given one, so the first sub-area whose tiles contain it keeps it.
    explicit AreaCreateSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Area().Added()),
          _contexts(contexts),
          _game(contexts.game),
          _stations(contexts.game.GetGroup(
              GameMatcher::AllOf(GameMatcher::StationIdx(), GameMatcher::AssignedArea(), GameMatcher::GridPosition())
                  .NoneOf(GameMatcher::AssignedSubArea())))
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isArea() && e.hasAreaIdx() && _game.hasRestaurantConfig();
    }

    void Execute(std::span<GameEntity* const> areas) override
    {
        const RestaurantLayoutConfig& layout = RestaurantConfigExtensions::GetLayoutConfig(_game);
        // Counts the sub-areas made in this batch: if two areas hold 2 and 3 of them, the first
        // area's get ids 0 and 1, the second's 2, 3 and 4. The count starts at 0 in each call, so
        // the ids depend on which areas arrive together and in what order.
        int next = 0;
        for (GameEntity* area : areas)
        {
            const AreaData& data = DataOf(layout, area->areaIdx().Value);
            Complete(*area, data);
            for (std::size_t i = 0; i < data.SubAreas.size(); ++i)
                CreateSubArea(next + int(i), *area, data.SubAreas[i]);
            next += int(data.SubAreas.size());
            // Rails come after all the sub-areas of their area, because CreateRail searches those
            // for the ones its ends touch.
            for (const SubAreaConnectorData& rail : data.SubAreaConnectors)
                CreateRail(*area, rail);
        }
    }

    // Finds the layout entry by its Idx, not by its place in the list. The scan runs on past a
    // match so that a second entry with the same index is noticed and throws, as a missing one
    // does.
    static const AreaData& DataOf(const RestaurantLayoutConfig& layout, int idx)
    {
        const AreaData* found = nullptr;
        for (const AreaData& data : layout.AreaData)
            if (data.Idx == idx)
            {
                if (found)
                    throw std::runtime_error("The layout lists area " + std::to_string(idx) + " twice");
                found = &data;
            }
        if (!found)
            throw std::runtime_error("The layout has no area " + std::to_string(idx));
        return *found;
    }

    // Worker data and lock data are both optional, and of each the first entry counts. An area
    // without worker data gets no worker config, speed or spawn tiles.
    void Complete(GameEntity& area, const AreaData& data)
    {
        if (!data.WorkerData.empty())
        {
            const WorkerData& workers = data.WorkerData.front();
            area.AddWorkerConfig(ConfigAssets::Shared().Load(workers.Config));
            area.AddSpeed(_game.balancing().Value->BaseSpeed());
            if (!workers.SpawnPositions.empty())
                area.AddSpawnTiles(TileSet(workers.SpawnPositions));
            else
            {
                // Falling back to the walkable tiles still leaves the area with spawn tiles; the
                // log entry is the one trace of the gap in the layout.
                GameConsole::LogError("SPAWN POSITIONS MISSING - USING WALKABLE TILES INSTEAD");
                area.AddSpawnTiles(area.walkableTiles().Value);
            }
        }
        // This component does two jobs: AreaLockSystem starts a new record locked if it is there,
        // and the unlock sign reads its place from it once, in Setup.
        if (!data.LockData.empty())
            area.AddAreaLockPosition(data.LockData.front().Position);
        area.AddAsset("AreaView");
    }

    void CreateSubArea(int id, GameEntity& area, const SubAreaData& data)
    {
        GameEntity& subArea = RestaurantExtensions::CreateRestaurantEntity(_game);
        subArea.AddWalkableTiles(TileSet(data.WalkableTiles));
        subArea.AddSubAreaId(id);
        GameEntityExtensions::AddViewFromTemplate(_contexts, subArea, Template("SubAreaView"));
        subArea.AddGiftPosition(data.GiftPosition);

        // The list is copied, extended and put back with Replace, so the stored component is not
        // edited in place. The area's first sub-area starts from an empty list.
        std::vector<GameEntityRef> subAreas = area.hasSubAreas() ? area.subAreas().Value : std::vector<GameEntityRef>{};
        subAreas.emplace_back(subArea);
        area.ReplaceSubAreas(subAreas);
        // Only the sub-area with id 0 starts open; the others wait for a gift that names them.
        subArea.isLocked(id != 0);

        // Assigning a sub-area takes the station out of _stations, so the loop walks a copy in
        // _buffer and not the group that is changing.
        for (GameEntity* station : _stations.GetEntities(_buffer))
            if (subArea.walkableTiles().Value.Contains(station->gridPosition().Value))
                station->AddAssignedSubArea(subArea);
    }

    void CreateRail(GameEntity& area, const SubAreaConnectorData& data)
    {
        // Each rail adds its edge to a copy of the graph and stores the copy, so anyone still
        // holding the earlier graph sees it unchanged.
        auto graph = area.hasSubAreaGraph() ? std::make_shared<DirectedGraph>(*area.subAreaGraph().Value)
                                            : std::make_shared<DirectedGraph>();
        graph->AddVertex(data.StartNode);
        graph->AddVertex(data.EndNode);
        graph->AddEdge(data.StartNode, data.EndNode);
        area.ReplaceSubAreaGraph(graph);

        GameEntity& rail = RestaurantExtensions::CreateRestaurantEntity(_game);
        rail.AddEdgePositions(data.StartPosition, data.EndPosition);
        // The id keeps direction: a rail from node 1 to node 2 gets 65538 (1 << 16 | 2), and one
        // from 2 to 1 gets 131073.
        rail.AddEdgeId(EdgeTools::GetId(data.StartNode, data.EndNode));
        rail.AddPath(GeometryUtils::GetWithRoundedCorners(data.PathPoints, RailCornerRadius));
        GameEntityExtensions::AddViewFromTemplate(_contexts, rail, Template("RailView"));
        rail.isLocked(true);

        if (!area.hasSubAreas())
            return;
        std::vector<GameEntityRef> touched;
        for (const GameEntityRef& ref : area.subAreas().Value)
        {
            const TileSet& tiles = ref.Entity()->walkableTiles().Value;
            if (tiles.Contains(data.StartPosition) || tiles.Contains(data.EndPosition))
                touched.push_back(ref);
        }
        // RailUnlockSystem finds its rails by this component, so a rail that touches nothing is
        // left without it and keeps the lock set above.
        if (!touched.empty())
            rail.AddSubAreas(touched);
    }

    Contexts& _contexts;
    GameContext& _game;
    ecs::Group<GameEntity>& _stations;
    std::vector<GameEntity*> _buffer;
};

// Keeps each area's lock in the restaurant's record: a record made on the first visit starts locked where the layout
// puts a lock sign, and the record decides on every later one.
class AreaLockSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    AreaLockSystem(Contexts& contexts, AreaFeature::CurrentRecord currentRecord)
        : ReactiveSystem(contexts.game, GameMatcher::Area().Added()), _currentRecord(std::move(currentRecord))
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isArea() && e.hasAreaIdx(); }

    // The record wins over the layout. An area without a record gets one whose lock follows the
    // sign: with a lock position it starts locked, without one open. If a record already says
    // open, the sign in the layout no longer matters.
    void Execute(GameEntity& area) override
    {
        auto& records = _currentRecord().AreaSavegames;
        const int idx = area.areaIdx().Value;
        auto found = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r->AreaId == idx; });
        if (found == records.end())
        {
            records.push_back(std::make_shared<AreaSavegame>(
                AreaSavegame{.AreaId = idx, .Level = 0, .Locked = area.hasAreaLockPosition()}));
            // push_back may move the vector's storage and makes found invalid, so it is pointed at
            // the new last element.
            found = records.end() - 1;
        }
        area.isLocked((*found)->Locked);
    }

    AreaFeature::CurrentRecord _currentRecord;
};

// The locked area of the lowest index shows its unlock button. The mark stays: an area that opens loses its lock, and
// with it the button.
class AreaUnlockPossibleSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit AreaUnlockPossibleSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Locked().AddedOrRemoved()),
          _locked(contexts.game.GetGroup(
              GameMatcher::AllOf(GameMatcher::Area(), GameMatcher::AreaIdx(), GameMatcher::Locked())))
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isArea(); }

    void Execute(std::span<GameEntity* const>) override
    {
        // The start value has to lie above the area indices in use. With areas 1 and 2 locked,
        // lowest becomes 1 and area 1 gets the mark; once it opens, the next run picks area 2.
        // With nothing locked, the loop below has nothing to mark.
        int lowest = 10000;
        for (const GameEntity& area : _locked)
            lowest = std::min(lowest, area.areaIdx().Value);
        for (GameEntity* area : _locked.GetEntities(_buffer))
            if (area->areaIdx().Value == lowest)
                area->isUnlockPossible(true);
    }

    ecs::Group<GameEntity>& _locked;
    std::vector<GameEntity*> _buffer;
};

// An area that opens is written down open.
class AreaUnLockSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    AreaUnLockSystem(Contexts& contexts, AreaFeature::CurrentRecord currentRecord)
        : ReactiveSystem(contexts.game, GameMatcher::Locked().Removed()), _currentRecord(std::move(currentRecord))
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isArea() && e.hasAreaIdx() && !e.isLocked(); }

    void Execute(GameEntity& area) override
    {
        auto& records = _currentRecord().AreaSavegames;
        const int idx = area.areaIdx().Value;
        const auto found =
            std::find_if(records.begin(), records.end(), [&](const auto& r) { return r->AreaId == idx; });
        // AreaLockSystem makes a record for each new area, so a missing one means the lock was
        // cleared outside that order. Throwing keeps the opening from being lost unnoticed.
        if (found == records.end())
            throw std::runtime_error("Area " + std::to_string(idx) + " opened without a record");
        (*found)->Locked = false;
    }

    AreaFeature::CurrentRecord _currentRecord;
};

// Whenever a sub-area opens, each rail stays locked while any sub-area it touches is. A rail whose ends touch no
// sub-area never opens.
class RailUnlockSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RailUnlockSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Locked().Removed()),
          _rails(contexts.game.GetGroup(
              GameMatcher::AllOf(GameMatcher::EdgePositions(), GameMatcher::EdgeId(), GameMatcher::SubAreas())))
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasSubAreaId() && !e.isLocked(); }

    void Execute(std::span<GameEntity* const>) override
    {
        // All rails are worked out afresh, whichever sub-area opened. A rail between sub-areas 0
        // and 1 opens when 1 does; one between 1 and 2 waits for both.
        for (GameEntity* rail : _rails.GetEntities(_buffer))
        {
            const auto& subAreas = rail->subAreas().Value;
            rail->isLocked(std::any_of(subAreas.begin(), subAreas.end(), [](const GameEntityRef& ref) {
                const GameEntity* subArea = ref.Entity();
                // A sub-area that no longer exists counts as locked, so the rail stays shut.
                return !subArea || subArea->isLocked();
            }));
        }
    }

    ecs::Group<GameEntity>& _rails;
    std::vector<GameEntity*> _buffer;
};

// Opening the gift of a sub-area upgrade opens its sub-areas.
class SubAreaGiftUnlockSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit SubAreaGiftUnlockSystem(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::Gift().Removed())
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasAssignedSubAreas() && !e.isGift(); }

    void Execute(GameEntity& gift) override
    {
        // References to sub-areas that are gone are skipped. Clearing Locked here is what sets off
        // RailUnlockSystem.
        for (const GameEntityRef& ref : gift.assignedSubAreas().Value)
            if (GameEntity* subArea = ref.Entity())
                subArea->isLocked(false);
    }
};

class SubAreasFeature final : public ecs::Feature
{
public:
    explicit SubAreasFeature(Contexts& contexts) : Feature("SubAreasFeature")
    {
        Add<RailUnlockSystem>(contexts);
        Add<SubAreaGiftUnlockSystem>(contexts);
    }
};

} // namespace

AreaFeature::AreaFeature(Contexts& contexts, CurrentRecord currentRecord) : Feature("AreaFeature")
{
    Add<AreaCreateSystem>(contexts);
    Add<AreaLockSystem>(contexts, currentRecord);
    Add<AreaUnlockPossibleSystem>(contexts);
    Add<AreaUnLockSystem>(contexts, currentRecord);
    Add<SubAreasFeature>(contexts);
}

int AreaExtensions::GetLastArea(GameContext& context)
{
    // The maximum starts from the first area found and not from 0, so an empty restaurant can be
    // told apart from one whose last area is 0.
    auto& areas = context.GetGroup(GameMatcher::AllOf(GameMatcher::Area(), GameMatcher::AreaIdx()));
    std::optional<int> last;
    for (const GameEntity& area : areas)
        last = std::max(last.value_or(area.areaIdx().Value), area.areaIdx().Value);
    if (!last)
        throw std::runtime_error("The restaurant has no area");
    return *last;
}

} // namespace brindle
