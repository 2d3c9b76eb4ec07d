#pragma once

#include "model/layout/RestaurantLayoutConfig.h"

namespace brindle
{

// The area whose worker is the player's own character, and where invited helpers work: the one the restaurant names,
// or else the last area with workers that is open from the start, so that the character never waits on a floor that
// has yet to open. A layout whose every such area starts locked gives its last area.
inline int PlayerAreaOf(const RestaurantLayoutConfig& layout, int named)
{
    if (named >= 0)
        return named;
    for (auto area = layout.AreaData.rbegin(); area != layout.AreaData.rend(); ++area)
        if (!area->WorkerData.empty() && area->LockData.empty())
            return area->Idx;
    return layout.AreaData.empty() ? -1 : layout.AreaData.back().Idx;
}

} // namespace brindle
