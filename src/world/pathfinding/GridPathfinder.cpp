/*
 * Searches a grid for the cheapest route between two tiles and returns it as a list of positions.
 * FindPath resets the grid, puts the start in the open set and keeps expanding the node of lowest
 * FCost until that node is the end; ReconstructPath then walks the Parent pointers back and
 * reverses the result. Costs and parents live in the grid's nodes, and the open set and closed
 * flags are borrowed from the same grid, so one grid can serve only one search at a time.
 */
#include "world/pathfinding/GridPathfinder.h"

#include "engine/core/Console.h"

#include <algorithm>
#include <cstdlib>

namespace brindle::Pathfinder::GridPathfinder
{

namespace
{

constexpr int MaxSteps = 1002;

} // namespace

void OpenSet::Reset(std::size_t nodeCount)
{
    _places.clear();
    _freed.clear();
    _placeOf.assign(nodeCount, None);
    _count = 0;
}

// The node must not be in the set already. With nodes 5, 7 and 9 in places 0 to 2, removing 7 and
// then 5 frees places 1 and 0, and the next node added goes to place 0.
void OpenSet::Add(std::size_t node)
{
    if (!_freed.empty())
    {
        const std::size_t place = _freed.back();
        _freed.pop_back();
        _places[place] = node;
        _placeOf[node] = place;
    }
    else
    {
        _placeOf[node] = _places.size();
        _places.push_back(node);
    }
    ++_count;
}

// The node must be in the set, since its place is used as an index unchecked. When the last one
// leaves, both lists are emptied, so places count from 0 again.
void OpenSet::Remove(std::size_t node)
{
    const std::size_t place = _placeOf[node];
    _places[place] = None;
    _placeOf[node] = None;
    if (--_count == 0)
    {
        _places.clear();
        _freed.clear();
    }
    else
        _freed.push_back(place);
}

std::optional<std::size_t> OpenSet::GetLowestFCostNode(std::span<const GridNode> nodes) const
{
    std::int64_t bound = GridNode::MaxCost;
    std::optional<std::size_t> choice;
    for (const std::size_t node : _places)
    {
        if (node == None)
            continue;
        const std::int64_t cost = nodes[node].FCost();
        // With costs 40, 34 and 34 in places 0 to 2, the node in place 2 is chosen; a strict
        // comparison would choose place 1 and change which of two equal routes is found.
        if (cost <= bound)
        {
            choice = node;
            bound = cost;
        }
    }
    return choice;
}

// For dx 3 and dy 1 this is 14 * 1 + 10 * 2 = 34.
int Heuristic(const GridNode& a, const GridNode& b)
{
    const int dx = std::abs(a.X - b.X);
    const int dy = std::abs(a.Y - b.Y);
    return 14 * std::min(dx, dy) + 10 * std::abs(dx - dy);
}

std::optional<std::vector<Vector2Int>> FindPath(Vector2Int pS, Vector2Int pE, Grid& grid, Console& console)
{
    if (pS == pE)
        return std::vector<Vector2Int>{};

    grid.Reset();
    GridNode& start = grid[pS];
    GridNode& end = grid[pE];
    start.GCost = 0;
    start.HCost = Heuristic(start, end);

    const std::span<GridNode> nodes = grid.Nodes();
    const auto indexOf = [&](const GridNode& node) { return std::size_t(&node - nodes.data()); };
    SearchLists& lists = grid.Search();
    OpenSet& open = lists.Open;
    open.Reset(nodes.size());
    std::vector<bool>& closed = lists.Closed;
    closed.assign(nodes.size(), false);
    open.Add(indexOf(start));

    for (int step = 0; step < MaxSteps; ++step)
    {
        const std::optional<std::size_t> lowest = open.GetLowestFCostNode(nodes);
        if (!lowest)
            return std::nullopt;
        GridNode& node = nodes[*lowest];
        if (node == end)
            return ReconstructPath(end, console);

        open.Remove(*lowest);
        closed[*lowest] = true;
        for (GridNode* neighbour : grid.GetNeighbours(node))
        {
            const std::size_t index = indexOf(*neighbour);
            if (closed[index])
                continue;
            const int cost = node.GCost + Heuristic(node, *neighbour);
            if (cost < neighbour->GCost)
            {
                neighbour->Parent = &node;
                neighbour->GCost = cost;
                neighbour->HCost = Heuristic(*neighbour, end);
                // A node already open keeps its place when its cost drops; the scan reads FCost
                // afresh, so nothing has to be reordered.
                if (!open.Contains(index))
                    open.Add(index);
            }
        }
    }
    console.LogError("Rip while");
    return std::nullopt;
}

std::vector<Vector2Int> ReconstructPath(const GridNode& endNode, Console& console)
{
    // Counted first, so that the route is one allocation.
    std::size_t length = 1;
    // The bound ends the count even if the parents form a loop. It allows 1003 tiles, the end and
    // 1002 parents, which is also the most the loop below can add.
    for (const GridNode* node = &endNode; node->Parent && length <= std::size_t(MaxSteps); node = node->Parent)
        ++length;
    std::vector<Vector2Int> tiles;
    tiles.reserve(length);
    tiles.push_back(endNode.Position());
    const GridNode* node = &endNode;
    for (int step = 0; node->Parent; ++step)
    {
        if (step == MaxSteps)
        {
            console.Log("Retrace loop is broken");
            break;
        }
        node = node->Parent;
        tiles.push_back(node->Position());
    }
    std::reverse(tiles.begin(), tiles.end());
    return tiles;
}

} // namespace brindle::Pathfinder::GridPathfinder
