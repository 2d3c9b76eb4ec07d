/*
 * Checks how WalkableTilesFeature keeps the walkable tiles and path grids of areas in step with
 * what stands on the floor. Enter makes a layout and matching area entities and then sets the
 * restaurant config that names the layout; Step runs the feature, and Area and Grid read what it
 * left on the entities. A blocker is an entity with a grid position and the isNotWalkable flag, in
 * some tests with a further flag for its kind.
 */
#include "world/walkable/WalkableTilesFeature.h"
#include "model/config/RestaurantConfig.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "model/paths/LinearPath.h"
#include "support/Printers.h"
#include "world/WorldFixture.h"
#include "world/grid/PathGrid.h"
#include "world/pathfinding/GridPathfinder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using ::testing::ElementsAre;

class WalkableTilesFeatureTest : public testing::WorldFixture
{
protected:
    WalkableTilesFeatureTest() { AddFeature<WalkableTilesFeature>(); }

    // Enters a restaurant with these areas, made the way the layout makes them.
    void Enter(std::vector<std::vector<Vector2Int>> areaTiles)
    {
        auto layout = std::make_shared<RestaurantLayoutConfig>();
        for (std::size_t i = 0; i < areaTiles.size(); ++i)
        {
            // The index is the place in areaTiles, the same in the layout and on the entity; Area
            // finds the entity by it.
            layout->AreaData.push_back({.Idx = int(i), .WalkableTiles = areaTiles[i]});
            GameEntity& area = game().CreateEntity();
            area.isArea(true);
            area.AddAreaIdx(int(i));
            area.AddWalkableTiles(TileSet(areaTiles[i]));
        }
        // Kept under the name that config->Layout gives below. The two must match for the layout
        // to be found, and the layout is in place before the config is set.
        assets.Keep<RestaurantLayoutConfig>("layouts/Test", std::move(layout));
        auto config = std::make_shared<RestaurantConfig>();
        config->Layout = {"layouts/Test", "the test"};
        game().SetRestaurantConfig(std::move(config));
    }

    // idx must be that of an area that still exists, as the lookup's result is dereferenced as it
    // stands.
    GameEntity& Area(int idx) { return *ContextsExtensions::GetEntityWithAreaIdx(game(), idx); }
    const Pathfinder::Grid& Grid(GameEntity& e) { return *e.grid().Value; }
};

TEST_F(WalkableTilesFeatureTest, ACounterTakesItsTileFromEveryAreaUntilItGoes)
{
    // Tile (2, 0) belongs to both areas, so the one counter has to take it from both.
    Enter({{{0, 0}, {1, 0}, {2, 0}}, {{2, 0}, {3, 0}}});
    Step();
    const auto firstGrid = Area(0).grid().Value;

    GameEntity& counter = game().CreateEntity();
    counter.AddGridPosition({2, 0});
    counter.isNotWalkable(true);
    counter.isCounter(true);
    Step();
    EXPECT_THAT(Area(0).walkableTiles().Value.Tiles(), ElementsAre(Vector2Int(0, 0), Vector2Int(1, 0)));
    EXPECT_THAT(Area(1).walkableTiles().Value.Tiles(), ElementsAre(Vector2Int(3, 0)));
    EXPECT_FALSE(Grid(Area(0)).Contains({2, 0}));
    // A change brings a new grid object, not an edit of the old one.
    EXPECT_NE(Area(0).grid().Value, firstGrid);

    counter.isCounter(false);
    counter.isNotWalkable(false);
    Step();
    EXPECT_THAT(Area(0).walkableTiles().Value.Tiles(),
                ElementsAre(Vector2Int(0, 0), Vector2Int(1, 0), Vector2Int(2, 0)));
    EXPECT_TRUE(Grid(Area(1)).Contains({2, 0}));
}

TEST_F(WalkableTilesFeatureTest, RoutesGoRoundASlotOpenedOnTheWayWhileAWalkerUnderWayKeepsItsPath)
{
    std::vector<Vector2Int> floor;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            floor.push_back({x, y});
    Enter({floor});
    Step();
    // Reads the area's grid at each call, so the second route is planned on the grid made after
    // the slot opened. value() throws if there is no route.
    const auto route = [&] {
        return Pathfinder::GridPathfinder::FindPath({0, 1}, {4, 1}, *Area(0).grid().Value, engine.Console()).value();
    };
    const std::vector<Vector2Int> straight = route();
    // The middle tile must lie on the route before it is taken, or the later check that the route
    // avoids it would prove nothing.
    EXPECT_THAT(straight, ::testing::Contains(Vector2Int(2, 1)));
    GameEntity& walker = game().CreateEntity();
    walker.AddPath(std::make_shared<LinearIntPath>(straight));
    const auto walking = walker.path().Value;

    // A station's new slot takes the middle tile.
    GameEntity& slot = game().CreateEntity();
    slot.AddGridPosition({2, 1});
    slot.isNotWalkable(true);
    slot.isStationSlot(true);
    Step();
    const std::vector<Vector2Int> around = route();
    EXPECT_THAT(around, ::testing::Not(::testing::Contains(Vector2Int(2, 1))));
    EXPECT_EQ(around.front(), Vector2Int(0, 1));
    EXPECT_EQ(around.back(), Vector2Int(4, 1));
    EXPECT_EQ(walker.path().Value, walking) << "the walker goes on along the path it was given";
}

TEST_F(WalkableTilesFeatureTest, AnAreaWalksOnItsLargestIslandUnlessItHasSubAreas)
{
    // Islands of 5 and 7 tiles.
    std::vector<Vector2Int> islands;
    for (int x = 0; x < 5; ++x)
        islands.push_back({x, 0});
    for (int x = 10; x < 17; ++x)
        islands.push_back({x, 0});
    Enter({islands, islands});
    // Having the component is enough, even with nothing in it: this area keeps both islands, 5 + 7
    // = 12 tiles.
    Area(1).AddSubAreas({});
    Step();
    EXPECT_EQ(Grid(Area(0)).Nodes().size(), 7u);
    EXPECT_TRUE(Grid(Area(0)).Contains({10, 0}));
    EXPECT_EQ(Grid(Area(1)).Nodes().size(), 12u);
}

TEST_F(WalkableTilesFeatureTest, ASubAreaKeepsTheTilesThatStationsStandOn)
{
    Enter({{{0, 0}, {1, 0}, {2, 0}}});
    GameEntity& station = game().CreateEntity();
    // On the middle tile it leaves (0, 0) and (2, 0) as two islands of one tile, hence the single
    // node below.
    station.AddGridPosition({1, 0});
    station.isNotWalkable(true);
    GameEntity& subArea = game().CreateEntity();
    subArea.AddSubAreaId(0);
    subArea.AddWalkableTiles(TileSet{{0, 0}, {1, 0}, {2, 0}});
    Step();
    EXPECT_FALSE(Area(0).walkableTiles().Value.Contains({1, 0}));
    // Its grid follows the larger part of the area's floor, which the station split.
    EXPECT_EQ(Grid(Area(0)).Nodes().size(), 1u);
    EXPECT_EQ(Grid(subArea).Nodes().size(), 3u);
}

TEST_F(WalkableTilesFeatureTest, NothingHappensOutsideARestaurant)
{
    // The same blocker as in the counter's test, but without Enter there is no restaurant config
    // to lead to any areas.
    GameEntity& counter = game().CreateEntity();
    counter.AddGridPosition({2, 0});
    counter.isNotWalkable(true);
    counter.isCounter(true);
    Step();
    EXPECT_EQ(engine.ExceptionCount(), 0);
}

TEST_F(WalkableTilesFeatureTest, AnAreaTheLayoutListsButNobodyMadeIsAnError)
{
    Enter({{{0, 0}}});
    // The layout still lists area 0 when its entity is gone. The exception does not leave Step;
    // the engine counts it.
    Area(0).Destroy();
    Step();
    EXPECT_EQ(engine.ExceptionCount(), 1);
}

} // namespace
} // namespace brindle
