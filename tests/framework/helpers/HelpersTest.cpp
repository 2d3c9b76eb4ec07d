/*
 * Tests plain helper calls with fixed inputs and no scene or world: picking from lists by index or
 * at random, shuffling, greying a colour and measuring tiles. The random cases draw from locally
 * seeded generators.
 */
#include "engine/core/Random.h"
#include "framework/helpers/ColorExtensions.h"
#include "model/CollectionExtensions.h"
#include "model/Tiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace brindle
{
namespace
{

using namespace CollectionExtensions;

TEST(Collections, IndicesAreClampedOrWrappedIntoTheList)
{
    const std::vector<char> abc{'a', 'b', 'c'};
    struct Case
    {
        int Index;
        char Clamped;
        char Wrapped;
    };
    // Clamping takes -5 to index 0 and 7 to index 2. Wrapping takes the remainder by 3, so 7 gives
    // index 1 and 3 gives index 0. A Wrapped of 0 skips that check, since a negative index throws
    // there.
    for (const Case& c : {Case{-5, 'a', 0}, Case{1, 'b', 'b'}, Case{7, 'c', 'b'}, Case{3, 'c', 'a'}})
    {
        EXPECT_EQ(GetAtIndexClamped(abc, c.Index), c.Clamped) << c.Index;
        if (c.Wrapped)
        {
            EXPECT_EQ(GetAtIndexWrapped(abc, c.Index), c.Wrapped) << c.Index;
        }
    }
    EXPECT_THROW(GetAtIndexWrapped(abc, -1), std::out_of_range);
    EXPECT_THROW(GetAtIndexClamped(std::vector<char>{}, 0), std::out_of_range);
}

TEST(Collections, PicksAndShufflesKeepToTheList)
{
    Random random(7);
    EXPECT_EQ(RandomSubset(std::vector<int>{4}, 4, random), (std::vector<int>{4, 4, 4, 4}));
    EXPECT_THROW(RandomSubset(std::vector<int>{4}, -1, random), std::invalid_argument);
    // An empty list fails once something must be drawn from it; a count of zero draws nothing and
    // passes.
    EXPECT_THROW(RandomSubset(std::vector<int>{}, 1, random), std::out_of_range);
    EXPECT_TRUE(RandomSubset(std::vector<int>{}, 0, random).empty());

    std::vector<int> deck{1, 2, 3, 4, 5, 6};
    Shuffle(deck, random);
    // The shuffled order hangs on the seed, so a sorted copy is compared: it shows that nothing
    // was lost or doubled.
    std::vector<int> sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // A list of one draws nothing: the generator goes on where it was.
    Random a(3), b(3);
    std::vector<int> one{9};
    Shuffle(one, a);
    EXPECT_EQ(a.NextUInt(), b.NextUInt());

    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(Empty(missing));
    EXPECT_FALSE(NotEmpty(missing));
    EXPECT_TRUE(NotEmpty(&deck));
}

TEST(Colours, GreyKeepsTheAlpha)
{
    const Color grey = ColorExtensions::ToGrayScale({1, 0, 0, 0.5f});
    EXPECT_FLOAT_EQ(grey.R, 0.299f);
    EXPECT_FLOAT_EQ(grey.B, 0.299f);
    EXPECT_FLOAT_EQ(grey.A, 0.5f);
}

TEST(Tiles, TheRectOfTilesCountsDistancesNotTiles)
{
    using namespace Vector2IntExtensions;
    // The size is the largest coordinate minus the smallest, so a lone tile measures 0 by 0.
    EXPECT_EQ(GetRect(std::vector<Vector2Int>{{4, 7}}), (TileRect{{4, 7}, 0, 0}));
    EXPECT_EQ(GetRect(std::vector<Vector2Int>{{0, 0}, {3, 1}}), (TileRect{{0, 0}, 3, 1}));
    EXPECT_EQ(ToVector3XZ({2, 5}), (Vector3{2, 0, 5}));
    EXPECT_EQ(Vector3Extensions::ToVector2XZ({1, 2, 3}), (Vector2{1, 3}));
}

} // namespace
} // namespace brindle
