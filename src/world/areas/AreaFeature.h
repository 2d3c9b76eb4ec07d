#pragma once

#include "ecs/Systems.h"
#include "model/graph/DirectedGraph.h"

#include <functional>

namespace brindle
{

class Contexts;
class GameContext;
struct RestaurantSavegame;

// Completes the areas of an entered restaurant (their workers, speed, spawn tiles and lock), makes their sub-areas and
// the rails between them, and runs the locks: the locked area of the lowest index offers its unlock button, an area
// stays open once opened, and a rail opens once every sub-area it touches has.
class AreaFeature final : public ecs::Feature
{
public:
    // The record of the restaurant being played, where each area's lock is kept.
    using CurrentRecord = std::function<RestaurantSavegame&()>;

    AreaFeature(Contexts& contexts, CurrentRecord currentRecord);
};

namespace AreaExtensions
{
// The highest area index of the restaurant; throws when it has no area.
int GetLastArea(GameContext& context);
} // namespace AreaExtensions

namespace EdgeTools
{
// A rail's key in the index of rails: the start sub-area in the upper 16 bits, the end in the lower.
inline int GetId(int start, int end)
{
    return start << 16 | end;
}
inline int GetId(const DirectedGraph::Edge& edge)
{
    return GetId(edge.Source, edge.Target);
}
} // namespace EdgeTools

} // namespace brindle
