#include "world/walkable/WalkableTilesFeature.h"
#include "model/config/RestaurantConfig.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "support/Printers.h"
#include "world/WorldFixture.h"
#include "world/grid/PathGrid.h"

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
            layout->AreaData.push_back({.Idx = int(i), .WalkableTiles = areaTiles[i]});
            GameEntity& area = game().CreateEntity();
            area.isArea(true);
            area.AddAreaIdx(int(i));
            area.AddWalkableTiles(TileSet(areaTiles[i]));
        }
        assets.Keep<RestaurantLayoutConfig>("layouts/Test", std::move(layout));
        auto config = std::make_shared<RestaurantConfig>();
        config->Layout = {"layouts/Test", "the test"};
        game().SetRestaurantConfig(std::move(config));
    }

    GameEntity& Area(int idx) { return *ContextsExtensions::GetEntityWithAreaIdx(game(), idx); }
    const PathGrid& Grid(GameEntity& e) { return *e.grid().Value; }
};

TEST_F(WalkableTilesFeatureTest, ACounterTakesItsTileFromEveryAreaUntilItGoes)
{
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
    EXPECT_NE(Area(0).grid().Value, firstGrid);

    counter.isCounter(false);
    counter.isNotWalkable(false);
    Step();
    EXPECT_THAT(Area(0).walkableTiles().Value.Tiles(),
                ElementsAre(Vector2Int(0, 0), Vector2Int(1, 0), Vector2Int(2, 0)));
    EXPECT_TRUE(Grid(Area(1)).Contains({2, 0}));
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
    Area(0).Destroy();
    Step();
    EXPECT_EQ(engine.ExceptionCount(), 1);
}

} // namespace
} // namespace brindle
