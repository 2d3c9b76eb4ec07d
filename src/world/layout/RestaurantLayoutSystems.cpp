/*
 * Builds the entities of an entered restaurant from its layout with three reactive systems. The
 * first reacts to the restaurant's configuration and makes areas, stations, counters and slots,
 * tying stations and counters to areas but leaving the slots without one. The second reacts to the
 * entry, finds a slot's area by its tile and adds the slot to that area's lists, so it needs the
 * entities of the first. The third makes the decoration entity and belongs to another feature. The
 * systems share no members: what one passes to the next is the entities in the game context.
 */
#include "world/layout/RestaurantLayoutSystems.h"

#include "ecs/ReactiveSystem.h"
#include "engine/scene/SceneObject.h"
#include "generated/Contexts.h"
#include "model/Barrier.h"
#include "model/RestaurantExtensions.h"
#include "model/config/ConfigAssets.h"
#include "model/config/RestaurantConfig.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "model/views/GameViews.h"
#include "model/views/ItemParentBehaviour.h"

#include <algorithm>

namespace brindle
{

namespace
{

// Makes the areas of the entered restaurant with their stations, counters and serving places. Stations are numbered
// area by area, each area's in the order of their Idx, and the k-th station makes the k-th dish.
class CreateRestaurantLayoutSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CreateRestaurantLayoutSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::RestaurantConfig().Added()),
          _contexts(contexts),
          _game(contexts.game)
    {}

private:
    // Execute reads the configuration from the context without a check, so the component has to be
    // present still.
    bool Filter(const GameEntity& e) const override { return e.hasRestaurantConfig(); }

    // The triggering entities are not used: the configuration and the layout come from the
    // context.
    void Execute(std::span<GameEntity* const>) override
    {
        const RestaurantConfig& config = *_game.restaurantConfig().Value;
        const RestaurantLayoutConfig& layout = RestaurantConfigExtensions::GetLayoutConfig(_game);
        // The station number runs on across areas: with two stations in the first area and three
        // in the second, they get 0 and 1, then 2, 3 and 4.
        int next = 0;
        std::vector<GameEntity*> areas;
        for (const AreaData& data : layout.AreaData)
            areas.push_back(&CreateArea(data, config, next));
        // This has to wait until the loop has made the last area, because an area may share a
        // counter that a later one creates.
        ShareCounters(areas, layout);
    }

    // Advances next by one for each station made, so the caller can pass the same variable on to
    // the following area.
    GameEntity& CreateArea(const AreaData& data, const RestaurantConfig& config, int& next)
    {
        GameEntity& area = RestaurantExtensions::CreateRestaurantEntity(_game);
        area.isArea(true);
        area.AddWalkableTiles(TileSet(data.WalkableTiles));
        area.AddAreaIdx(data.Idx);

        std::vector<const StationData*> stations;
        for (const StationData& station : data.Stations)
            stations.push_back(&station);
        // Pointers are sorted, so the layout stays as it is. Stations with equal Idx keep their
        // layout order, which makes the numbering repeatable. Idx serves for ordering alone:
        // values 7, 2 and 4 in the first area become station numbers 2, 0 and 1.
        std::stable_sort(stations.begin(), stations.end(),
                         [](const StationData* a, const StationData* b) { return a->Idx < b->Idx; });
        std::vector<GameEntityRef> stationRefs;
        for (const StationData* station : stations)
        {
            // More stations than dishes stops the entry here.
            const ItemConfig& dish = ConfigAssets::Shared().Get(config.Items.at(std::size_t(next)));
            // The station gets the same number that picked its dish above; the increment then
            // prepares the next one.
            GameEntity& made = CreateStation(*station, area, next++, config.MaxStationLevel - 1);
            made.isHarvestable(dish.IsHarvestable);
            made.AddStationSlotData(station->StationSlots);
            stationRefs.emplace_back(made);
        }
        if (!stationRefs.empty())
            area.AddStations(stationRefs);

        std::vector<GameEntityRef> counterRefs;
        for (const CounterData& counter : data.Counters)
            counterRefs.emplace_back(CreateCounter(counter));
        // An area without counters of its own gets no component rather than an empty list, and
        // ShareCounters relies on that when it asks hasCounters.
        if (!counterRefs.empty())
            area.AddCounters(counterRefs);

        // The slots are not linked to this area. AreaSlotAssignSystem does that by tile, since a
        // slot's tile may lie on another area's floor.
        for (const SlotData& slot : data.Slots)
            CreateSlots(slot);
        return area;
    }

    // The index becomes both the station's number and its item type, so the two must stay equal
    // for a station to match its dish.
    GameEntity& CreateStation(const StationData& data, GameEntity& area, int index, int maxLevel)
    {
        const std::string style = data.SlotStyle ? *data.SlotStyle : std::string(SlotStyle::Default);
        GameEntity& station = RestaurantExtensions::CreateRestaurantEntity(_game);
        station.AddStationIdx(index);
        station.AddItemType(index);
        station.AddGridPosition(data.Position);
        station.isNotWalkable(true);
        station.AddAssignedArea(area);
        station.AddSlotStyle(style);
        // The style also selects the view: a station without a style uses the template name
        // StationView followed by the default style, and one with a style uses StationView
        // followed by that.
        GameEntityExtensions::AddViewFromTemplate(_contexts, station, Template("StationView" + style));
        station.isUpgradable(true);
        station.isLocked(true);
        station.isClickable(true);
        station.AddMaxLevel(maxLevel);
        return station;
    }

    GameEntity& CreateCounter(const CounterData& data)
    {
        GameEntity& counter = RestaurantExtensions::CreateRestaurantEntity(_game);
        counter.isCounter(true);
        counter.AddGridPosition(data.Position);
        counter.isNotWalkable(true);
        // A counter for which no view comes back is still created, but has no ItemParent. A view
        // that lacks the marker child stops the creation with an exception instead.
        if (SceneObject* view = GameEntityExtensions::AddViewFromTemplate(_contexts, counter, Template("CounterView")))
        {
            ItemParentBehaviour* parent = view->GetInChildren<ItemParentBehaviour>(true);
            if (!parent)
                throw std::runtime_error("CounterView has no child that marks where its items go");
            counter.AddItemParent(&parent->Object());
        }
        return counter;
    }

    // The customer's two slots on the customer's tile and the worker's two on the worker's, each pair facing the
    // serving point, and each customer slot paired with the worker slot of its kind.
    void CreateSlots(const SlotData& data)
    {
        // For a serving point at (5, 3) with CustomerDirection (0, -1) and AttendDirection (0, 1),
        // the customer's tile is (5, 2), facing (0, 1), and the worker's is (5, 4), facing (0,
        // -1).
        const Vector2Int customerTile = data.Position + data.CustomerDirection;
        const Vector2Int workerTile = data.Position + data.AttendDirection;
        const auto slot = [&](Vector2Int tile, Vector2Int facing) -> GameEntity& {
            GameEntity& e = RestaurantExtensions::CreateRestaurantEntity(_game);
            e.AddAsset("SlotView");
            e.AddGridPosition(tile);
            e.AddGridDirection(facing);
            return e;
        };
        GameEntity& customerOrder = slot(customerTile, -data.CustomerDirection);
        customerOrder.isCustomerOrderSlot(true);
        customerOrder.isNotWalkable(true);
        GameEntity& customerDeliver = slot(customerTile, -data.CustomerDirection);
        customerDeliver.isCustomerDeliverSlot(true);
        customerDeliver.isNotWalkable(true);
        // Unlike the customer's slots, the worker's are not marked as not walkable, so they do not
        // close their tile to routes.
        GameEntity& workerOrder = slot(workerTile, -data.AttendDirection);
        workerOrder.isWorkerOrderSlot(true);
        GameEntity& workerDeliver = slot(workerTile, -data.AttendDirection);
        workerDeliver.isWorkerDeliverSlot(true);

        // The links go both ways, so either slot leads to its partner, and a change to a pair has
        // to update both ends.
        customerOrder.AddAssignedOrderSlot(workerOrder);
        workerOrder.AddAssignedOrderSlot(customerOrder);
        customerDeliver.AddAssignedDeliverSlot(workerDeliver);
        workerDeliver.AddAssignedDeliverSlot(customerDeliver);
    }

    // A counter serves its own area and every area with a floor tile on it or beside it, not diagonally.
    void ShareCounters(const std::vector<GameEntity*>& areas, const RestaurantLayoutConfig& layout)
    {
        // Collected before any list is extended. Each area is thus tested against the counters as
        // created, and none enters this list twice through sharing.
        std::vector<GameEntityRef> all;
        for (const GameEntity* area : areas)
            if (area->hasCounters())
                all.insert(all.end(), area->counters().Value.begin(), area->counters().Value.end());

        for (std::size_t i = 0; i < areas.size(); ++i)
        {
            // A floor of the single tile (2, 2) gives (2, 2), (2, 3), (3, 2), (2, 1) and (1, 2). A
            // counter on (3, 2) is near it, one on (3, 3) is not. The index i fits both lists
            // because areas were made in layout order.
            HashSet<Vector2Int> near;
            for (const Vector2Int tile : layout.AreaData[i].WalkableTiles)
            {
                near.insert(tile);
                for (const Vector2Int step : {Vector2Int{0, 1}, Vector2Int{1, 0}, Vector2Int{0, -1}, Vector2Int{-1, 0}})
                    near.insert(tile + step);
            }
            GameEntity& area = *areas[i];
            // The area's own counters come first and stay even if they are not near its floor. The
            // search in the list keeps them from being added again.
            std::vector<GameEntityRef> list = area.hasCounters() ? area.counters().Value : std::vector<GameEntityRef>{};
            for (const GameEntityRef& counter : all)
                if (std::find(list.begin(), list.end(), counter) == list.end() &&
                    near.contains(counter.Entity()->gridPosition().Value))
                    list.push_back(counter);
            if (!list.empty())
                area.ReplaceCounters(list);
        }
    }

    Contexts& _contexts;
    GameContext& _game;
};

// Puts each serving place into the area whose floor holds its tile, and into that area's list of its kind. It runs
// before the floor loses the tiles that customers sit on, so a customer's slot still finds its area.
class AreaSlotAssignSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // A slot is an entity with a grid position and at least one of the four slot kinds; an area
    // without floor tiles set is not considered.
    explicit AreaSlotAssignSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EnterRestaurant().Added()),
          _slots(
              contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::GridPosition())
                                         .AndAnyOf(GameMatcher::CustomerOrderSlot(), GameMatcher::CustomerDeliverSlot(),
                                                   GameMatcher::WorkerOrderSlot(), GameMatcher::WorkerDeliverSlot()))),
          _areas(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Area(), GameMatcher::WalkableTiles())))
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasEnterRestaurant(); }

    void Execute(std::span<GameEntity* const>) override
    {
        // Each slot is looked up by its own tile, so the customer's and the worker's side of one
        // serving point can belong to different areas. The first area found takes the slot. A slot
        // on no area's floor gets neither an area nor a place in a list.
        for (GameEntity* slot : _slots.GetEntities(_slotBuffer))
            for (GameEntity& area : _areas)
                if (area.walkableTiles().Value.Contains(slot->gridPosition().Value))
                {
                    slot->ReplaceAssignedArea(area);
                    List(area, *slot);
                    break;
                }
    }

    static void List(GameEntity& area, GameEntity& slot)
    {
        // The three arguments are member functions of one component, so one body serves the four
        // kinds. It extends a copy and stores it through Replace, which also covers the first slot
        // of a kind, when the area has no list yet.
        const auto append = [&](auto has, auto get, auto replace) {
            std::vector<GameEntityRef> list = (area.*has)() ? (area.*get)().Value : std::vector<GameEntityRef>{};
            list.emplace_back(slot);
            (area.*replace)(list);
        };
        // The tests are independent, so an entity that had two kinds would enter both lists; those
        // made by CreateSlots have one each.
        if (slot.isCustomerOrderSlot())
            append(&GameEntity::hasCustomerOrderSlots, &GameEntity::customerOrderSlots,
                   &GameEntity::ReplaceCustomerOrderSlots);
        if (slot.isCustomerDeliverSlot())
            append(&GameEntity::hasCustomerDeliverSlots, &GameEntity::customerDeliverSlots,
                   &GameEntity::ReplaceCustomerDeliverSlots);
        if (slot.isWorkerOrderSlot())
            append(&GameEntity::hasWorkerOrderSlots, &GameEntity::workerOrderSlots,
                   &GameEntity::ReplaceWorkerOrderSlots);
        if (slot.isWorkerDeliverSlot())
            append(&GameEntity::hasWorkerDeliverSlots, &GameEntity::workerDeliverSlots,
                   &GameEntity::ReplaceWorkerDeliverSlots);
    }

    ecs::Group<GameEntity>& _slots;
    ecs::Group<GameEntity>& _areas;
    // A member, so that its storage can be reused by the next run.
    std::vector<GameEntity*> _slotBuffer;
};

// The scenery around the restaurant, made once every feature of the entry frame has run.
class CreateRestaurantDecorationSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CreateRestaurantDecorationSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::RestaurantConfig().Added()),
          _contexts(contexts),
          _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasRestaurantConfig(); }

    void Execute(std::span<GameEntity* const>) override
    {
        const Template& scenery = _game.restaurantConfig().Value->DecorationTemplate;
        // The entity is made and flagged even when the configuration names no scenery; it then
        // simply has no view.
        GameEntity& decoration = RestaurantExtensions::CreateRestaurantEntity(_game);
        if (!scenery.IsEmpty())
            GameEntityExtensions::AddViewFromTemplate(_contexts, decoration, scenery);
        decoration.isRestaurantDecoration(true);
    }

    Contexts& _contexts;
    GameContext& _game;
};

} // namespace

void RestaurantLayoutSystems::AddTo(ecs::Feature& restaurantFeature, Contexts& contexts)
{
    // The layout system is added ahead of the assignment, which looks for the areas and slots it
    // makes.
    restaurantFeature.Add<CreateRestaurantLayoutSystem>(contexts);
    restaurantFeature.Add<AreaSlotAssignSystem>(contexts);
    // Has the same trigger as the layout system, but runs when the barrier's feature does.
    contexts.app.afterGameBarrier().Value->Add<CreateRestaurantDecorationSystem>(contexts);
}

} // namespace brindle
