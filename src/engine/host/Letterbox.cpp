#include "engine/host/Letterbox.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace brindle
{

Letterbox Letterbox::Fit(Vector2Int area, Vector2Int aspect)
{
    if (area.x <= 0 || area.y <= 0 || aspect.x <= 0 || aspect.y <= 0)
        return {{0, 0}, {std::max(area.x, 0), std::max(area.y, 0)}};
    // Compared in whole numbers, so that an area of exactly the aspect gets no bars from rounding.
    Vector2Int size;
    if (std::int64_t(area.x) * aspect.y <= std::int64_t(area.y) * aspect.x)
        size = {area.x, int(std::int64_t(area.x) * aspect.y / aspect.x)};
    else
        size = {int(std::int64_t(area.y) * aspect.x / aspect.y), area.y};
    size = glm::max(size, Vector2Int(1));
    return {(area - size) / 2, size};
}

Vector2 Letterbox::ToScreen(Vector2 windowPixels) const
{
    return {windowPixels.x - float(Origin.x), float(Size.y) - (windowPixels.y - float(Origin.y))};
}

Vector2Int StartingWindowSize(Vector2Int usableDisplay, Vector2Int aspect, float share)
{
    const Vector2Int room{int(std::floor(float(usableDisplay.x) * share)),
                          int(std::floor(float(usableDisplay.y) * share))};
    if (aspect.x <= 0 || aspect.y <= 0)
        return glm::max(room, Vector2Int(1));
    // A whole multiple of the aspect in its lowest terms fits it exactly, with no bar of a pixel.
    const int divisor = std::gcd(aspect.x, aspect.y);
    const Vector2Int step = aspect / divisor;
    const int times = std::min(room.x / step.x, room.y / step.y);
    if (times >= 1)
        return step * times;
    return Letterbox::Fit(glm::max(room, Vector2Int(1)), aspect).Size;
}

} // namespace brindle
