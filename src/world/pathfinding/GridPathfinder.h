#pragma once

#include "world/grid/PathGrid.h"

#include <optional>
#include <vector>

namespace brindle
{
class Console;
}

namespace brindle::Pathfinder
{

// Finds a walker's route between two tiles of a grid: best first with an octile estimate, at most 1002 nodes a search.
namespace GridPathfinder
{

// The nodes found and not yet expanded. A node that leaves frees its place, and the next one to enter takes the most
// recently freed place; scans run in place order. Equal routes are told apart by this order, so it is kept exactly.
class OpenSet
{
public:
    explicit OpenSet(std::size_t nodeCount = 0) : _placeOf(nodeCount, None) {}
    // Empty again over nodeCount nodes, keeping the room of its lists.
    void Reset(std::size_t nodeCount);

    bool Empty() const { return _count == 0; }
    bool Contains(std::size_t node) const { return _placeOf[node] != None; }
    void Add(std::size_t node);
    void Remove(std::size_t node);
    // The last node in place order among those of the lowest FCost, none above GridNode::MaxCost.
    std::optional<std::size_t> GetLowestFCostNode(std::span<const GridNode> nodes) const;

private:
    static constexpr std::size_t None = std::size_t(-1);

    std::vector<std::size_t> _places;
    std::vector<std::size_t> _freed;
    std::vector<std::size_t> _placeOf;
    std::size_t _count = 0;
};

// A search's open nodes and closed flags, which its grid keeps for the next search.
struct SearchLists
{
    OpenSet Open;
    std::vector<bool> Closed;
};

// 14 for each diagonal step and 10 for each straight one: the estimate to the end and the cost of a step.
int Heuristic(const GridNode& a, const GridNode& b);

// Both tiles must be on the grid. No value: there is no route, or the search gave up (logged as an error). An empty
// route: start and end are the same tile, and the grid is left as it was. Otherwise the tiles from start to end.
std::optional<std::vector<Vector2Int>> FindPath(Vector2Int pS, Vector2Int pE, Grid& grid, Console& console);

// The tiles from the search's start to the node, following predecessors.
std::vector<Vector2Int> ReconstructPath(const GridNode& endNode, Console& console);

} // namespace GridPathfinder

} // namespace brindle::Pathfinder
