#pragma once

#include "engine/math/Vectors.h"
#include "model/Hash.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <unordered_set>
#include <vector>

namespace brindle
{

// A set of tiles that walks in the order its tiles were first added. Searches, flood fills and closest-tile
// lookups break ties by that order, so a set is rebuilt and replaced rather than thinned in place.
class TileSet
{
public:
    using const_iterator = std::vector<Vector2Int>::const_iterator;

    TileSet() = default;
    TileSet(std::initializer_list<Vector2Int> tiles) { Insert(tiles); }
    explicit TileSet(std::span<const Vector2Int> tiles) { Insert(tiles); }

    // False when the tile is in the set already; it keeps its first place.
    bool Insert(Vector2Int tile)
    {
        if (!_members.insert(tile).second)
            return false;
        _order.push_back(tile);
        return true;
    }
    void Insert(std::span<const Vector2Int> tiles)
    {
        for (const Vector2Int tile : tiles)
            Insert(tile);
    }

    bool Contains(Vector2Int tile) const { return _members.contains(tile); }
    std::size_t Size() const { return _order.size(); }
    bool Empty() const { return _order.empty(); }
    // The tiles in the order they were added.
    const std::vector<Vector2Int>& Tiles() const { return _order; }

    const_iterator begin() const { return _order.begin(); }
    const_iterator end() const { return _order.end(); }

    // Same tiles in the same order.
    bool operator==(const TileSet& other) const { return _order == other._order; }

private:
    std::vector<Vector2Int> _order;
    std::unordered_set<Vector2Int, Hash<Vector2Int>> _members;
};

} // namespace brindle
