#pragma once

#include "engine/math/Vectors.h"

namespace brindle
{

// One work place of a station: the tile its machine stands on, and the step from there to the tile where the worker
// stands, facing the machine.
struct StationSlotData
{
    Vector2Int Position{};
    Vector2Int Direction{};

    bool operator==(const StationSlotData&) const = default;
};

} // namespace brindle
