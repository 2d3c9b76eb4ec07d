/*
 * Checks the conversion between positions and tiles, where z is dropped one way and set to 0 the
 * other.
 */
#include "model/Tiles.h"

#include <gtest/gtest.h>

#include <limits>

namespace brindle
{
namespace
{

TEST(Tiles, APositionRoundsToItsTileHalvesToEven)
{
    struct Case
    {
        float X;
        int Tile;
    };
    // Halves go to the even neighbour: 0.5 gives 0 but 1.5 gives 2. NaN becomes 0, and 1e20 stops
    // at the largest int.
    for (const Case& c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{-0.5f, 0}, Case{-1.5f, -2}, Case{0.49f, 0},
                          Case{0.51f, 1}, Case{-2.7f, -3}, Case{std::numeric_limits<float>::quiet_NaN(), 0},
                          Case{1e20f, std::numeric_limits<int>::max()}})
    {
        SCOPED_TRACE(c.X);
        EXPECT_EQ(Vector2IntExtensions::ToVector2Int(Vector3{c.X, c.X, 7.0f}), Vector2Int(c.Tile, c.Tile));
    }
    EXPECT_EQ(Vector2IntExtensions::ToVector3XY({3, -4}), Vector3(3, -4, 0));
}

} // namespace
} // namespace brindle
