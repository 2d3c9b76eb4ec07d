/*
 * Rounds each coordinate of a position on its own and clamps it to int, so 2.5 gives 2 and 3.5
 * gives 4.
 */
#include "model/Tiles.h"

#include <cmath>
#include <limits>

namespace brindle::Vector2IntExtensions
{

namespace
{

int RoundHalfToEven(float value)
{
    if (std::isnan(value))
        return 0;
    // The default rounding mode rounds halves to even.
    const double rounded = std::nearbyint(double(value));
    // Clamped before the cast, as converting an out-of-range double to int is undefined. Double
    // holds both int limits exactly; float does not.
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(rounded);
}

} // namespace

Vector2Int ToVector2Int(Vector2 position)
{
    return {RoundHalfToEven(position.x), RoundHalfToEven(position.y)};
}

} // namespace brindle::Vector2IntExtensions
