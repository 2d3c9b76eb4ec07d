#pragma once

#include "engine/math/Vectors.h"
#include "model/TileSet.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace brindle::Pathfinder
{

// One tile of a grid and the state that the current route search keeps on it.
class GridNode
{
public:
    // The cost bound that a search never reaches on a restaurant floor.
    static constexpr int MaxCost = 1073741823;

    GridNode(int x, int y, int idx) : X(x), Y(y), Idx(idx) {}

    int X;
    int Y;
    // Which orthogonal neighbours are on the grid: 1 up, 2 right, 4 down, 8 left.
    int Idx;
    int GCost = MaxCost;
    int HCost = 0;
    GridNode* Parent = nullptr;

    // In 64 bits, so that a node no search has reached still sums.
    std::int64_t FCost() const { return std::int64_t(GCost) + HCost; }
    Vector2Int Position() const { return {X, Y}; }
    // A search starts from here: no predecessor and the largest cost.
    void Reset();

    bool operator==(const GridNode& other) const { return X == other.X && Y == other.Y; }
};

// The steps between tiles that routes may take.
namespace Directions
{
// Up, right, down, left.
inline constexpr std::array<Vector2Int, 4> Cross{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

// Which of the four neighbours of the tile are in the set, as a mask of 1 up, 2 right, 4 down, 8 left.
int GetIdx(Vector2Int pos, const TileSet& tiles);
// The steps open from a tile with that mask, in the order searches expand them: a diagonal only where both
// orthogonal steps beside it are open, so that no route cuts a corner.
std::span<const Vector2Int> GetDirectionSet(int idx);
} // namespace Directions

namespace GridPathfinder
{
struct SearchLists;
}

// The tiles that a route search runs over: an area's or a sub-area's floor. The nodes keep the search state, so a grid
// serves one search at a time; each search resets them instead of rebuilding the grid.
class Grid
{
public:
    // The nodes follow the set's order.
    explicit Grid(const TileSet& tiles);
    ~Grid();
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    bool Contains(Vector2Int pos) const { return _index.contains(pos); }
    // Throws std::out_of_range for a tile off the grid: callers snap with GetClosestPos first.
    GridNode& operator[](Vector2Int pos);
    const GridNode& operator[](Vector2Int pos) const;

    // Up to eight nodes, in the order of the node's direction set.
    struct Neighbours
    {
        std::array<GridNode*, 8> Nodes{};
        int Count = 0;

        GridNode* const* begin() const { return Nodes.data(); }
        GridNode* const* end() const { return Nodes.data() + Count; }
    };
    Neighbours GetNeighbours(const GridNode& node);

    void Reset();

    // The tile itself when it is on the grid; otherwise the first grid tile, in grid order, at the smallest distance,
    // unless the preferred tile is also at that distance. The answer for each off-grid tile is kept: a later call for
    // the same tile gets it again, whatever tile it prefers. An empty grid answers with the tile itself.
    Vector2Int GetClosestPos(Vector2Int pos, std::optional<Vector2Int> preferredPos = std::nullopt) const;

    // The nodes in grid order.
    std::span<GridNode> Nodes() { return _nodes; }
    std::span<const GridNode> Nodes() const { return _nodes; }

    // The lists of the search under way, kept between searches so that the next one reuses their room.
    GridPathfinder::SearchLists& Search();

private:
    std::unique_ptr<GridPathfinder::SearchLists> _search;
    std::vector<GridNode> _nodes;
    std::unordered_map<Vector2Int, std::size_t, Hash<Vector2Int>> _index;
    mutable std::unordered_map<Vector2Int, Vector2Int, Hash<Vector2Int>> _closeTilesMap;
};

} // namespace brindle::Pathfinder

namespace brindle::PathGridExtensions
{
// The largest part of the tiles that orthogonal steps connect; the earlier part wins a tie. Parts are found from the
// first tile not yet visited, in set order, and only the first 1002 parts count.
TileSet LargestConnectedPart(const TileSet& tiles);
} // namespace brindle::PathGridExtensions
