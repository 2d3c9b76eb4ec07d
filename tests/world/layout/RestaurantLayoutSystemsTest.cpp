#include "world/layout/RestaurantLayoutSystems.h"
#include "engine/scene/SceneObject.h"
#include "model/config/RestaurantConfig.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "model/views/GameViews.h"
#include "model/views/ItemParentBehaviour.h"
#include "support/Printers.h"
#include "world/WorldFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using ::testing::Contains;
using ::testing::ElementsAre;

// Views made from templates as the view layer makes them, with a list of which entity asked for which.
class RecordedViews final : public IGameViews
{
public:
    explicit RecordedViews(Engine& engine) : _engine(engine) {}

    // The parent, position and rotation are ignored; an entry in the list and an object of the
    // template's name are enough for these tests.
    SceneObject& AddViewFromTemplate(GameEntity& entity, const Template& view, SceneObject*, Vector3,
                                     Quaternion) override
    {
        Made.emplace_back(entity.id().Value, view.Name);
        SceneObject& object = _engine.Scene().Create(view.Name);
        // The counter's item parent is taken from its view, so this view needs a child that
        // carries the behaviour. A later test expects the counter to point at this very "Plate".
        if (view.Name == "CounterView")
            object.CreateChild("Plate").Add<ItemParentBehaviour>();
        return object;
    }

    // Entity id and template name, in the order the views were asked for.
    std::vector<std::pair<std::int64_t, std::string>> Made;

private:
    Engine& _engine;
};

class RestaurantLayoutSystemsTest : public testing::WorldFixture
{
protected:
    // The engine owns the views and hands them back as the interface. The cast is sound because
    // the object installed is the one made in the same expression.
    RestaurantLayoutSystemsTest()
        : views(static_cast<RecordedViews&>(engine.Install<IGameViews>(std::make_unique<RecordedViews>(engine))))
    {
        RestaurantLayoutSystems::AddTo(AddEmptyFeature("RestaurantFeature"), *contexts);
    }

    // Enters a restaurant of this layout whose dishes are harvested as given, in one frame.
    void Enter(RestaurantLayoutConfig layout, std::vector<bool> harvested = {}, Template scenery = {})
    {
        // Stored under the name that the config's Layout refers to below, so the systems find it
        // without a file.
        assets.Keep<RestaurantLayoutConfig>("layouts/Test",
                                            std::make_shared<RestaurantLayoutConfig>(std::move(layout)));
        auto config = std::make_shared<RestaurantConfig>();
        config->Layout = {"layouts/Test", "the test"};
        config->MaxStationLevel = 25;
        config->DecorationTemplate = std::move(scenery);
        // One dish for each flag, and the number of flags matters: a layout with more stations
        // than dishes stops the entry.
        for (std::size_t i = 0; i < harvested.size(); ++i)
        {
            auto dish = std::make_shared<ItemConfig>();
            dish->IsHarvestable = harvested[i];
            const std::string name = "items/Dish" + std::to_string(i);
            assets.Keep<ItemConfig>(name, dish);
            config->Items.push_back({name, "the test"});
        }
        // Both are set before the step, so the systems meet the entry and its config in the same
        // frame.
        game().SetEnterRestaurant(0);
        game().SetRestaurantConfig(std::move(config));
        Step();
    }

    GameEntity& Area(int idx) { return *ContextsExtensions::GetEntityWithAreaIdx(game(), idx); }
    GameEntity& Station(int idx) { return *ContextsExtensions::GetEntityWithStationIdx(game(), idx); }
    // Keeps the order of the references, so tests can check the order of a list as well as its
    // content.
    std::vector<Vector2Int> Tiles(const std::vector<GameEntityRef>& refs)
    {
        std::vector<Vector2Int> tiles;
        for (const GameEntityRef& ref : refs)
            tiles.push_back(ref.Entity()->gridPosition().Value);
        return tiles;
    }

    RecordedViews& views;
};

// Stations are listed out of order on purpose. Within an area they are sorted by Idx, and the
// count runs on into the next area: Idx 0 and 2 of the first area become stations 0 and 1, and Idx
// 0 and 1 of the second become 2 and 3. Gaps in Idx leave no gaps in the numbers.
TEST_F(RestaurantLayoutSystemsTest, NumbersStationsAreaByAreaInTheOrderOfTheirIdx)
{
    RestaurantLayoutConfig layout;
    layout.AreaData.push_back({.Idx = 0,
                               .Stations = {{.Idx = 2, .Position = {0, 2}, .SlotStyle = "Grey"},
                                            {.Idx = 0, .Position = {0, 0}, .StationSlots = {{{1, 0}, {0, 1}}}}}});
    layout.AreaData.push_back(
        {.Idx = 1, .Stations = {{.Idx = 1, .Position = {5, 1}, .SlotStyle = ""}, {.Idx = 0, .Position = {5, 0}}}});
    layout.AreaData.push_back({.Idx = 2});
    Enter(layout, {false, false, true, false});

    EXPECT_EQ(Station(0).gridPosition().Value, Vector2Int(0, 0));
    EXPECT_EQ(Station(1).gridPosition().Value, Vector2Int(0, 2));
    EXPECT_EQ(Station(2).gridPosition().Value, Vector2Int(5, 0));
    EXPECT_EQ(Station(3).gridPosition().Value, Vector2Int(5, 1));
    EXPECT_THAT(Tiles(Area(0).stations().Value), ElementsAre(Vector2Int(0, 0), Vector2Int(0, 2)));
    // An area without stations lacks the component altogether, so code has to ask for it before
    // reading the list.
    EXPECT_FALSE(Area(2).hasStations());

    GameEntity& first = Station(0);
    // A station cooks the dish of its own number. That is why the single harvestable dish, the
    // third, shows up at station 2 below.
    EXPECT_EQ(first.itemType().Value, 0);
    // One less than the config's MaxStationLevel of 25.
    EXPECT_EQ(first.maxLevel().Value, 24);
    EXPECT_TRUE(first.isLocked() && first.isUpgradable() && first.isClickable() && first.isNotWalkable());
    EXPECT_EQ(first.assignedArea().Value, GameEntityRef(Area(0)));
    EXPECT_THAT(first.stationSlotData().Value, ElementsAre(StationSlotData{{1, 0}, {0, 1}}));
    EXPECT_TRUE(Station(2).isHarvestable());
    EXPECT_FALSE(Station(3).isHarvestable());

    // This station sets no style and gets Default, which also ends the name of its view:
    // StationViewDefault.
    EXPECT_EQ(first.slotStyle().Value, "Default");
    EXPECT_EQ(Station(1).slotStyle().Value, "Grey");
    EXPECT_EQ(Station(3).slotStyle().Value, "");
    EXPECT_THAT(views.Made, Contains(std::pair(first.id().Value, std::string("StationViewDefault"))));
    EXPECT_THAT(views.Made, Contains(std::pair(Station(3).id().Value, std::string("StationView"))));
}

TEST_F(RestaurantLayoutSystemsTest, MoreStationsThanDishesStopsTheEntry)
{
    RestaurantLayoutConfig layout;
    layout.AreaData.push_back({.Idx = 0, .Stations = {{.Position = {0, 0}}, {.Position = {1, 0}}}});
    Enter(layout, {false});
    // The exception does not reach the test; the engine catches it during the step and counts it.
    EXPECT_EQ(engine.ExceptionCount(), 1);
}

TEST_F(RestaurantLayoutSystemsTest, ACounterServesEveryAreaWhoseFloorTouchesIt)
{
    RestaurantLayoutConfig layout;
    layout.AreaData.push_back({.Idx = 0, .WalkableTiles = {{0, 0}}, .Counters = {{{1, 0}}, {{5, 5}}}});
    // Beside the first counter, and only diagonal to the second.
    layout.AreaData.push_back({.Idx = 1, .WalkableTiles = {{2, 0}, {6, 6}}});
    Enter(layout);

    // An area keeps the counters it lists itself even where its floor does not touch them: (5, 5)
    // is far from (0, 0). The other area gains (1, 0) because its tile (2, 0) is next to it.
    EXPECT_THAT(Tiles(Area(0).counters().Value), ElementsAre(Vector2Int(1, 0), Vector2Int(5, 5)));
    EXPECT_THAT(Tiles(Area(1).counters().Value), ElementsAre(Vector2Int(1, 0)));
    GameEntity& counter = *Area(0).counters().Value[0].Entity();
    EXPECT_TRUE(counter.isCounter() && counter.isNotWalkable());
    ASSERT_TRUE(counter.hasItemParent());
    EXPECT_EQ(counter.itemParent().Value->Name(), "Plate");
}

TEST_F(RestaurantLayoutSystemsTest, ServingPlacesPairTheCustomerWithTheWorkerAndJoinTheirAreasLists)
{
    // A place is a position, an offset to the customer and an offset to the worker. (3, 5) with
    // (0, -1) and (0, 1) seats the customer at (3, 4) and stands the worker at (3, 6).
    RestaurantLayoutConfig layout;
    layout.AreaData.push_back(
        {.Idx = 0, .WalkableTiles = {{3, 4}, {3, 6}}, .Slots = {{{3, 5}, {0, -1}, {0, 1}}, {{9, 9}, {0, 1}, {0, -1}}}});
    Enter(layout);

    GameEntity& area = Area(0);
    ASSERT_EQ(area.customerOrderSlots().Value.size(), 1u);
    GameEntity& customer = *area.customerOrderSlots().Value[0].Entity();
    EXPECT_EQ(customer.gridPosition().Value, Vector2Int(3, 4));
    // The customer faces the place between them, against its own offset, and so does the worker
    // below.
    EXPECT_EQ(customer.gridDirection().Value, Vector2Int(0, 1));
    EXPECT_TRUE(customer.isNotWalkable());
    EXPECT_EQ(customer.asset().Value, "SlotView");
    // The link runs both ways: customer to worker here, and worker back to customer further down.
    GameEntity& worker = *customer.assignedOrderSlot().Value.Entity();
    EXPECT_TRUE(worker.isWorkerOrderSlot());
    EXPECT_EQ(worker.gridPosition().Value, Vector2Int(3, 6));
    EXPECT_EQ(worker.gridDirection().Value, Vector2Int(0, -1));
    // The customer's tile is closed to walking, but the worker's stays open.
    EXPECT_FALSE(worker.isNotWalkable());
    EXPECT_EQ(worker.assignedOrderSlot().Value, GameEntityRef(customer));

    // Every kind of slot joins its area's list, so the first customer finds a deliver slot beside its seat.
    GameEntity& deliver = *area.customerDeliverSlots().Value.at(0).Entity();
    EXPECT_EQ(deliver.gridPosition().Value, Vector2Int(3, 4));
    EXPECT_EQ(deliver.assignedDeliverSlot().Value, area.workerDeliverSlots().Value.at(0));
    EXPECT_EQ(area.workerOrderSlots().Value.size(), 1u);
    EXPECT_EQ(deliver.assignedArea().Value, GameEntityRef(area));

    // The second place stands on no area's floor.
    int unassigned = 0;
    for (GameEntity& slot : game().GetGroup(GameMatcher::GridPosition()))
        unassigned += slot.hasAssignedArea() ? 0 : 1;
    // Each place makes four slots, a customer's and a worker's for both ordering and delivering.
    // Those of the place at (9, 9) are still created, but without an area.
    EXPECT_EQ(unassigned, 4);
}

TEST_F(RestaurantLayoutSystemsTest, SetsTheSceneryAfterEveryFeatureOfTheEntryFrame)
{
    RestaurantLayoutConfig layout;
    layout.AreaData.push_back({.Idx = 0});
    Enter(layout, {}, Template("HarbourStreet"));
    ASSERT_TRUE(game().isRestaurantDecoration());
    // The last request of the frame must be the scenery, which fails if its system runs before
    // another that makes views.
    EXPECT_EQ(views.Made.back().second, "HarbourStreet");
    EXPECT_EQ(views.Made.back().first, game().restaurantDecorationEntity()->id().Value);
}

} // namespace
} // namespace brindle
