#pragma once

#include "model/layout/RestaurantLayoutConfig.h"

#include <glm/geometric.hpp>

#include <vector>

namespace brindle::Seats
{

// The table a seat belongs to, by the tile of its bar or table: the nearest table whose middle is within a tile and a
// half of it, or -1 for a bar, whose seats are there from the start.
inline int TableOf(const RestaurantLayoutConfig& layout, Vector2Int anchor)
{
    int best = -1;
    float bestDistance = 1.5f * 1.5f;
    for (std::size_t t = 0; t < layout.Tables.size(); ++t)
    {
        const Vector2 d = layout.Tables[t].Position - Vector2(anchor);
        if (glm::dot(d, d) <= bestDistance)
        {
            best = int(t);
            bestDistance = glm::dot(d, d);
        }
    }
    return best;
}

// How many seats stand at no table, and how many at each table, in table order.
struct Count
{
    int AtBars = 0;
    std::vector<int> AtTables;
};

inline Count CountOf(const RestaurantLayoutConfig& layout)
{
    Count count;
    count.AtTables.assign(layout.Tables.size(), 0);
    for (const AreaData& area : layout.AreaData)
        for (const SlotData& slot : area.Slots)
        {
            const int table = TableOf(layout, slot.Position);
            (table < 0 ? count.AtBars : count.AtTables[std::size_t(table)]) += 1;
        }
    return count;
}

} // namespace brindle::Seats
