/*
 * Turns a set of floor tiles into a graph for path searches, and picks out the largest connected
 * piece of such a set. The grid's constructor stores one node per tile with a four-bit mask of its
 * open sides; that mask later selects the steps tried when neighbours are looked up. Nodes also
 * carry the costs and parent links of a search, so searches on one grid share that state and Reset
 * clears it between them. The mask and the flood fill both step through Directions::Cross, so
 * tiles that touch only at a corner are connected in neither.
 */
#include "world/grid/PathGrid.h"

#include "world/pathfinding/GridPathfinder.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace brindle::Pathfinder
{

void GridNode::Reset()
{
    Parent = nullptr;
    HCost = 0;
    // The largest int compares above any real cost, but adding to it would overflow.
    GCost = std::numeric_limits<int>::max();
}

namespace Directions
{

namespace
{

constexpr Vector2Int Up{0, 1}, Right{1, 0}, Down{0, -1}, Left{-1, 0};
constexpr Vector2Int UpRight{1, 1}, DownRight{1, -1}, DownLeft{-1, -1}, UpLeft{-1, 1};

// Indexed by mask. Each set walks round the open side; the order is what breaks ties between equal routes.
const std::array<std::vector<Vector2Int>, 16> Sets{{
    {},
    {Up},
    {Right},
    {Up, UpRight, Right},
    {Down},
    {Up, Down},
    {Right, DownRight, Down},
    {Up, UpRight, Right, DownRight, Down},
    {Left},
    {Left, UpLeft, Up},
    {Left, Right},
    {Left, UpLeft, Up, UpRight, Right},
    {Down, DownLeft, Left},
    {Down, DownLeft, Left, UpLeft, Up},
    {Right, DownRight, Down, DownLeft, Left},
    {Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft},
}};

} // namespace

// Bit i is set when the tile at Cross[i] exists. With tiles only above and to the right, the mask
// is 1 + 2 = 3, which selects Up, UpRight, Right: a diagonal is offered only between two open
// sides, so routes don't cut corners.
int GetIdx(Vector2Int pos, const TileSet& tiles)
{
    int mask = 0;
    for (int bit = 0; bit < 4; ++bit)
        if (tiles.Contains(pos + Cross[bit]))
            mask |= 1 << bit;
    return mask;
}

std::span<const Vector2Int> GetDirectionSet(int idx)
{
    return Sets.at(std::size_t(idx));
}

} // namespace Directions

// Defined here, where GridPathfinder.h makes SearchLists a complete type for deletion.
Grid::~Grid() = default;

GridPathfinder::SearchLists& Grid::Search()
{
    if (!_search)
        _search = std::make_unique<GridPathfinder::SearchLists>();
    return *_search;
}

Grid::Grid(const TileSet& tiles)
{
    _nodes.reserve(tiles.Size());
    for (const Vector2Int tile : tiles)
    {
        // The index is taken before the node is added, so it equals the node's coming position.
        _index.emplace(tile, _nodes.size());
        _nodes.emplace_back(tile.x, tile.y, Directions::GetIdx(tile, tiles));
    }
}

GridNode& Grid::operator[](Vector2Int pos)
{
    const auto found = _index.find(pos);
    if (found == _index.end())
        throw std::out_of_range("Tile (" + std::to_string(pos.x) + ", " + std::to_string(pos.y) +
                                ") is not on the grid");
    return _nodes[found->second];
}

const GridNode& Grid::operator[](Vector2Int pos) const
{
    return const_cast<Grid&>(*this)[pos];
}

Grid::Neighbours Grid::GetNeighbours(const GridNode& node)
{
    Neighbours neighbours;
    for (const Vector2Int step : Directions::GetDirectionSet(node.Idx))
    {
        // The mask covers only the four sides, so a diagonal tile may still be absent and has to
        // be looked up.
        const auto found = _index.find(node.Position() + step);
        if (found != _index.end())
            neighbours.Nodes[std::size_t(neighbours.Count++)] = &_nodes[found->second];
    }
    return neighbours;
}

void Grid::Reset()
{
    for (GridNode& node : _nodes)
        node.Reset();
}

// Returns `pos` itself when it is on the grid or the grid is empty. From (0, 0), tiles (2, 0) and
// (0, 2) tie at squared distance 4: the first visited wins unless the other is preferred.
Vector2Int Grid::GetClosestPos(Vector2Int pos, std::optional<Vector2Int> preferredPos) const
{
    if (Contains(pos))
        return pos;
    if (const auto cached = _closeTilesMap.find(pos); cached != _closeTilesMap.end())
        return cached->second;

    Vector2Int best = pos;
    float bestDistance = std::numeric_limits<float>::max();
    for (const GridNode& node : _nodes)
    {
        // Widened before subtracting, so distant coordinates don't overflow int.
        const std::int64_t dx = std::int64_t(node.X) - pos.x;
        const std::int64_t dy = std::int64_t(node.Y) - pos.y;
        const float distance = float(dx * dx + dy * dy);
        if (distance < bestDistance)
        {
            best = node.Position();
            bestDistance = distance;
        }
        else if (std::abs(distance - bestDistance) < 0.05f && preferredPos && *preferredPos == node.Position())
            best = node.Position();
    }
    _closeTilesMap.emplace(pos, best);
    return best;
}

} // namespace brindle::Pathfinder

namespace brindle::PathGridExtensions
{

namespace
{

constexpr int MaxParts = 1002;

// Depth first in the order up, right, down, left, with a stack of its own so that a large floor cannot overflow
// the call stack; the visiting order is the recursive one.
void FloodFill(Vector2Int start, HashSet<Vector2Int>& unvisited, TileSet& part)
{
    struct Frame
    {
        Vector2Int Tile;
        int Next;
    };
    std::vector<Frame> stack{{start, 0}};
    unvisited.erase(start);
    part.Insert(start);
    while (!stack.empty())
    {
        Frame& top = stack.back();
        if (top.Next == int(Pathfinder::Directions::Cross.size()))
        {
            stack.pop_back();
            continue;
        }
        // Next advances before the push below, which may reallocate the stack and leave `top`
        // dangling.
        const Vector2Int neighbour = top.Tile + Pathfinder::Directions::Cross[std::size_t(top.Next++)];
        // Erasing doubles as the visited check, so a tile enters the stack once at most.
        if (unvisited.erase(neighbour) == 0)
            continue;
        part.Insert(neighbour);
        stack.push_back({neighbour, 0});
    }
}

} // namespace

// Equal sizes go to the part found first, and an empty set gives an empty result. Once MaxParts
// parts are found, remaining tiles are not considered.
TileSet LargestConnectedPart(const TileSet& tiles)
{
    HashSet<Vector2Int> unvisited(tiles.begin(), tiles.end());
    std::vector<TileSet> parts;
    // The first tile not yet visited, in set order: visited tiles never come back, so one cursor walks the set once.
    auto cursor = tiles.begin();
    while (!unvisited.empty() && int(parts.size()) < MaxParts)
    {
        while (!unvisited.contains(*cursor))
            ++cursor;
        FloodFill(*cursor, unvisited, parts.emplace_back());
    }

    const TileSet* largest = nullptr;
    for (const TileSet& part : parts)
        if (!largest || part.Size() > largest->Size())
            largest = &part;
    return largest ? *largest : TileSet{};
}

} // namespace brindle::PathGridExtensions
