#pragma once

#include "engine/math/Vectors.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace brindle
{

// The hash that the game's sets and maps use: the standard one (enums included), plus the game's own keys.
template <class T>
struct Hash : std::hash<T>
{};

template <>
struct Hash<Vector2Int>
{
    std::size_t operator()(const Vector2Int& tile) const noexcept
    {
        const auto packed = std::uint64_t(std::uint32_t(tile.x)) << 32 | std::uint32_t(tile.y);
        return std::hash<std::uint64_t>{}(packed);
    }
};

// A set keyed through Hash, such as the walkable tiles of an area.
template <class T>
using HashSet = std::unordered_set<T, Hash<T>>;

// A map keyed through Hash.
template <class K, class V>
using HashMap = std::unordered_map<K, V, Hash<K>>;

} // namespace brindle
