/*
 * Pins down the walkable grid: which steps a tile allows, which tile is closest to a place, and
 * which connected part of a floor is kept. The order of results matters as much as their content,
 * since neighbours, ties and filled parts are all expected in a fixed sequence. Floors are mostly
 * drawn as rows of text, and the order in which those rows are inserted decides some of the ties.
 */
#include "world/grid/PathGrid.h"
#include "support/Printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using ::testing::ElementsAre;

// Tiles from rows of text, the top row highest: '#' is a tile.
TileSet Tiles(std::initializer_list<const char*> rows)
{
    TileSet tiles;
    // The last row is y 0, so of two rows the upper is y 1. Tiles go in from the top row down and
    // from left to right, which makes the top left tile the earliest in the set.
    int y = int(rows.size()) - 1;
    for (const char* row : rows)
    {
        for (int x = 0; row[x]; ++x)
            if (row[x] == '#')
                tiles.Insert({x, y});
        --y;
    }
    return tiles;
}

// Gives the neighbours as offsets from the tile, in the grid's own order. The tile must be on the
// grid, as indexing throws otherwise.
std::vector<Vector2Int> Steps(Pathfinder::Grid& grid, Vector2Int from)
{
    std::vector<Vector2Int> steps;
    for (const Pathfinder::GridNode* node : grid.GetNeighbours(grid[from]))
        steps.push_back(node->Position() - from);
    return steps;
}

TEST(PathGrid, StepsDiagonallyOnlyPastTwoOpenSides)
{
    Pathfinder::Grid open(Tiles({"###", "###", "###"}));
    // Clockwise from straight up.
    EXPECT_THAT(Steps(open, {1, 1}),
                ElementsAre(Vector2Int(0, 1), Vector2Int(1, 1), Vector2Int(1, 0), Vector2Int(1, -1), Vector2Int(0, -1),
                            Vector2Int(-1, -1), Vector2Int(-1, 0), Vector2Int(-1, 1)));
    EXPECT_THAT(Steps(open, {0, 0}), ElementsAre(Vector2Int(0, 1), Vector2Int(1, 1), Vector2Int(1, 0)));

    // The corner tile (1, 1) is there, but the way past (0, 1) is not.
    Pathfinder::Grid corner(Tiles({".#", "##"}));
    EXPECT_THAT(Steps(corner, {0, 0}), ElementsAre(Vector2Int(1, 0)));
    // Open above and to the right, but nothing diagonal to step onto.
    Pathfinder::Grid hollow(Tiles({"#.", "##"}));
    EXPECT_THAT(Steps(hollow, {0, 0}), ElementsAre(Vector2Int(0, 1), Vector2Int(1, 0)));
}

TEST(PathGrid, TheDirectionSetsWalkRoundTheOpenSide)
{
    // The number adds up the open sides: 1 above, 2 right, 4 below and 8 left. So 13 is all but
    // the right, and the walk goes clockwise from below to above, with a diagonal between each two
    // neighbouring open sides. For 10, left and right do not adjoin, so there are no diagonals.
    EXPECT_THAT(
        Pathfinder::Directions::GetDirectionSet(13),
        ElementsAre(Vector2Int(0, -1), Vector2Int(-1, -1), Vector2Int(-1, 0), Vector2Int(-1, 1), Vector2Int(0, 1)));
    EXPECT_THAT(Pathfinder::Directions::GetDirectionSet(10), ElementsAre(Vector2Int(-1, 0), Vector2Int(1, 0)));
    EXPECT_TRUE(Pathfinder::Directions::GetDirectionSet(0).empty());
    EXPECT_EQ(Pathfinder::Directions::GetIdx({1, 1}, Tiles({".#.", "#..", "..."})), 1 + 8);
}

TEST(PathGrid, TheClosestTileKeepsItsFirstAnswer)
{
    const TileSet tiles{{1, 0}, {0, 1}};
    const Pathfinder::Grid grid(tiles);
    // Both tiles are one step away, so the first in the set wins. The grid remembers this answer
    // for (0, 0), and the second argument on the next line no longer changes it.
    EXPECT_EQ(grid.GetClosestPos({0, 0}), Vector2Int(1, 0));
    EXPECT_EQ(grid.GetClosestPos({0, 0}, Vector2Int{0, 1}), Vector2Int(1, 0));

    const Pathfinder::Grid fresh(tiles);
    // On a grid not asked before, the second argument settles the tie. It does not outweigh
    // distance: (1, 0) is a tile itself and stays the answer on the next line.
    EXPECT_EQ(fresh.GetClosestPos({0, 0}, Vector2Int{0, 1}), Vector2Int(0, 1));
    EXPECT_EQ(fresh.GetClosestPos({1, 0}, Vector2Int{0, 1}), Vector2Int(1, 0));
    EXPECT_EQ(fresh.GetClosestPos({5, 5}), Vector2Int(1, 0));

    // With no tiles to choose from, the position asked for comes back unchanged.
    const Pathfinder::Grid empty(TileSet{});
    EXPECT_EQ(empty.GetClosestPos({3, 4}), Vector2Int(3, 4));
}

TEST(PathGrid, ATileOffTheGridHasNoNode)
{
    Pathfinder::Grid grid(TileSet{{0, 0}});
    EXPECT_TRUE(grid.Contains({0, 0}));
    EXPECT_FALSE(grid.Contains({0, 1}));
    EXPECT_THROW(grid[Vector2Int(0, 1)], std::out_of_range);
}

TEST(PathGrid, KeepsTheLargestPartThatStraightStepsConnect)
{
    struct Case
    {
        const char* Name;
        TileSet Tiles;
        Vector2Int Member;
        std::size_t Size;
    };
    for (const Case& c : {
             // The left island has 2 + 3 tiles and the right one 3 + 4.
             Case{"the larger island wins", Tiles({"##...###", "###..####"}), {5, 0}, 7},
             Case{"the island of the earlier tile wins a tie", Tiles({"###.###", "###.###"}), {0, 1}, 6},
             // Listed from the right, the right island comes first.
             Case{"set order decides", TileSet{{6, 0}, {5, 0}, {0, 0}, {1, 0}}, {6, 0}, 2},
             Case{"corners do not connect", Tiles({".#", "#."}), {1, 1}, 1},
             Case{"nothing", TileSet{}, {0, 0}, 0},
         })
    {
        SCOPED_TRACE(c.Name);
        const TileSet part = PathGridExtensions::LargestConnectedPart(c.Tiles);
        EXPECT_EQ(part.Size(), c.Size);
        // The empty floor has no member to look for.
        if (c.Size > 0)
        {
            EXPECT_TRUE(part.Contains(c.Member));
        }
    }
}

TEST(PathGrid, APartListsItsTilesInTheOrderTheFillReachesThem)
{
    // From (0, 0): up first, then right, depth first.
    const TileSet part = PathGridExtensions::LargestConnectedPart(TileSet{{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    // (1, 0) adjoins the start but comes last, because the fill goes on from (0, 1) to (1, 1)
    // before it turns back.
    EXPECT_THAT(part.Tiles(), ElementsAre(Vector2Int(0, 0), Vector2Int(0, 1), Vector2Int(1, 1), Vector2Int(1, 0)));
}

TEST(PathGrid, AFloodFillOfAWholeLargeFloorNeedsNoDeepStack)
{
    // One solid block of 300 by 300. A depth-first fill that called itself for each tile could go
    // tens of thousands of calls deep here.
    TileSet snake;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            snake.Insert({x, y});
    EXPECT_EQ(PathGridExtensions::LargestConnectedPart(snake).Size(), 90000u);
}

} // namespace
} // namespace brindle
