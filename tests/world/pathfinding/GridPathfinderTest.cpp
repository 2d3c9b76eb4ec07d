/*
 * Runs GridPathfinder on small sets of tiles and checks its routes, its costs, how it breaks ties
 * and how it fails. A search writes costs into the grid's nodes, so Find builds a new grid per
 * call, while the tests that read costs afterwards hold the grid themselves. The console counts
 * errors, which tells a plain lack of a route from a search that was given up.
 */
#include "world/pathfinding/GridPathfinder.h"
#include "engine/core/Console.h"
#include "support/Printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using Route = std::vector<Vector2Int>;

TileSet Rectangle(int width, int height)
{
    TileSet tiles;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            tiles.Insert({x, y});
    return tiles;
}

class GridPathfinderTest : public ::testing::Test
{
protected:
    GridPathfinderTest() { console.SetEcho(false); }

    std::optional<Route> Find(const TileSet& tiles, Vector2Int from, Vector2Int to)
    {
        Pathfinder::Grid grid(tiles);
        return Pathfinder::GridPathfinder::FindPath(from, to, grid, console);
    }

    Console console;
};

TEST_F(GridPathfinderTest, BreaksTiesTheWayTheOpenSetOrdersThem)
{
    // From (0, 0) to (2, 1) a straight and a diagonal step cost 10 + 14 = 24 in either order, so
    // such a case pins which of the equal routes comes out, not just its cost.
    struct Case
    {
        TileSet Tiles;
        Vector2Int From;
        Vector2Int To;
        Route Expected;
    };
    for (const Case& c : {
             Case{Rectangle(3, 3), {0, 0}, {2, 2}, {{0, 0}, {1, 1}, {2, 2}}},
             Case{Rectangle(3, 2), {0, 0}, {2, 1}, {{0, 0}, {1, 0}, {2, 1}}},
             Case{Rectangle(4, 2), {0, 0}, {3, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
             Case{Rectangle(5, 5), {0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2}}},
             // The way back is not the way there.
             Case{Rectangle(5, 5), {4, 2}, {0, 0}, {{4, 2}, {3, 2}, {2, 2}, {1, 1}, {0, 0}}},
             // No cutting round an inside corner.
             Case{TileSet{{0, 0}, {1, 0}, {1, 1}}, {0, 0}, {1, 1}, {{0, 0}, {1, 0}, {1, 1}}},
             Case{TileSet{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 0}, {1, 1}, {{0, 0}, {1, 1}}},
         })
    {
        SCOPED_TRACE(::testing::PrintToString(c.Expected));
        EXPECT_EQ(Find(c.Tiles, c.From, c.To), c.Expected);
    }
    EXPECT_EQ(console.ErrorCount(), 0);
}

TEST_F(GridPathfinderTest, ReusesTheMostRecentlyFreedPlaceOfTheOpenSet)
{
    // A list that only appends would pick the last of equal nodes from a different order.
    std::vector<Pathfinder::GridNode> nodes{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    for (Pathfinder::GridNode& node : nodes)
        node.GCost = 5;
    Pathfinder::GridPathfinder::OpenSet open(nodes.size());
    open.Add(0);
    open.Add(1);
    open.Add(2);
    open.Remove(0);
    open.Add(3);
    // Places: 3, 1, 2. All cost the same, so the last place wins.
    EXPECT_EQ(open.GetLowestFCostNode(nodes), 2u);
    open.Remove(2);
    EXPECT_EQ(open.GetLowestFCostNode(nodes), 1u);
    // The total becomes 5 - 1 = 4, below the others' 5, so node 3 wins although it sits in the
    // first place.
    nodes[3].HCost = -1;
    EXPECT_EQ(open.GetLowestFCostNode(nodes), 3u);
}

TEST_F(GridPathfinderTest, TellsNoRouteFromAnEmptyOne)
{
    const TileSet tiles = Rectangle(3, 1);
    Pathfinder::Grid grid(tiles);
    ASSERT_TRUE(Pathfinder::GridPathfinder::FindPath({0, 0}, {2, 0}, grid, console));
    const int costAfterSearch = grid[Vector2Int{2, 0}].GCost;

    const auto same = Pathfinder::GridPathfinder::FindPath({1, 0}, {1, 0}, grid, console);
    ASSERT_TRUE(same);
    // With start and goal the same, the optional has a value and the route in it is empty. A
    // caller must test the optional, not the route's size, to learn whether there is a way.
    EXPECT_TRUE(same->empty());
    // The grid was not touched.
    EXPECT_EQ((grid[Vector2Int{2, 0}].GCost), costAfterSearch);

    TileSet islands = Rectangle(2, 2);
    islands.Insert({5, 5});
    EXPECT_EQ(Find(islands, {0, 0}, {5, 5}), std::nullopt);
    EXPECT_EQ(console.ErrorCount(), 0);
}

TEST_F(GridPathfinderTest, GivesUpAfterItsWorkCapWithAnError)
{
    // The goal can't be reached, so the search would go through all 1600 tiles of the floor before
    // it ran dry. The cap ends it earlier and, unlike the small islands above, with an error.
    TileSet tiles = Rectangle(40, 40);
    tiles.Insert({100, 100});
    EXPECT_EQ(Find(tiles, {0, 0}, {100, 100}), std::nullopt);
    EXPECT_EQ(console.ErrorCount(), 1);
    EXPECT_TRUE(console.Contains("Rip while"));
}

TEST_F(GridPathfinderTest, ADiagonalStepCostsFourteen)
{
    Pathfinder::Grid grid(Rectangle(3, 3));
    ASSERT_TRUE(Pathfinder::GridPathfinder::FindPath({0, 0}, {2, 2}, grid, console));
    EXPECT_EQ((grid[Vector2Int{2, 2}].GCost), 28);
    // 2 across and 1 up is one diagonal and one straight step, 14 + 10.
    EXPECT_EQ((Pathfinder::GridPathfinder::Heuristic(grid[Vector2Int{0, 0}], grid[Vector2Int{2, 1}])), 24);
}

TEST_F(GridPathfinderTest, ATileOffTheGridIsAnError)
{
    // (7, 7) is not in the grid at all, which throws; a tile that is there but cut off gives
    // nullopt.
    EXPECT_THROW(Find(Rectangle(2, 2), {0, 0}, {7, 7}), std::out_of_range);
}

} // namespace
} // namespace brindle
