#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace brindle::ecs
{

// The hash of keys that are handed out in rising order, such as entity ids: taken as it is, so that keys made one
// after another lie side by side in the table and their entries share cache lines.
struct SequentialHash
{
    static constexpr bool Sequential = true;
    std::size_t operator()(std::int64_t key) const { return std::size_t(key); }
};

// An open-addressing hash map that keeps its storage when entries go, so that a warm map never allocates.
// Linear probing that keeps every run ordered by how far its entries lie from home (each entry that would go further
// from home than the one in its way takes that place), with backward-shift deletion: no tombstones, a search stops at
// the first entry nearer home than itself, and a deletion stops at the first entry that is at home.
template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class FlatHashMap
{
public:
    std::size_t Size() const { return _size; }
    bool Empty() const { return _size == 0; }

    V* Find(const K& key)
    {
        if (_size == 0)
            return nullptr;
        std::uint32_t distance = 1;
        for (std::size_t i = Home(key);; i = Next(i), ++distance)
        {
            Slot& slot = _slots[i];
            if (slot.Distance < distance)
                return nullptr;
            if (Equal{}(slot.Key, key))
                return &slot.Value;
        }
    }
    const V* Find(const K& key) const { return const_cast<FlatHashMap*>(this)->Find(key); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }

    // Adds the entry and returns true, or returns false and changes nothing when the key is present.
    bool Insert(const K& key, V value)
    {
        if ((_size + 1) * 4 > (_mask + 1) * 3)
            Grow();
        std::uint32_t distance = 1;
        std::size_t i = Home(key);
        for (;; i = Next(i), ++distance)
        {
            Slot& slot = _slots[i];
            if (slot.Distance == 0)
            {
                slot.Key = key;
                slot.Value = std::move(value);
                slot.Distance = distance;
                ++_size;
                return true;
            }
            if (slot.Distance < distance)
                break;
            if (Equal{}(slot.Key, key))
                return false;
        }
        // The key is absent: it goes here, and what stood here moves on to the next place it may take.
        Slot carried{key, std::move(value), distance};
        for (;; i = Next(i), ++carried.Distance)
        {
            Slot& slot = _slots[i];
            if (slot.Distance == 0)
            {
                slot = std::move(carried);
                break;
            }
            if (slot.Distance < carried.Distance)
                std::swap(slot, carried);
        }
        ++_size;
        return true;
    }

    bool Erase(const K& key)
    {
        return EraseIf(key, [](const V&) { return true; });
    }

    // Erases the entry of key only when its value passes the test: one probe where a find and an erase take two.
    template <class Test>
    bool EraseIf(const K& key, Test&& test)
    {
        if (_size == 0)
            return false;
        std::size_t hole = Home(key);
        for (std::uint32_t distance = 1;; hole = Next(hole), ++distance)
        {
            const Slot& slot = _slots[hole];
            if (slot.Distance < distance)
                return false;
            if (Equal{}(slot.Key, key))
                break;
        }
        if (!test(std::as_const(_slots[hole].Value)))
            return false;
        // The entries after it that are away from home each move back by one.
        for (std::size_t i = Next(hole); _slots[i].Distance > 1; hole = i, i = Next(i))
        {
            _slots[hole] = std::move(_slots[i]);
            --_slots[hole].Distance;
        }
        _slots[hole] = Slot{};
        --_size;
        return true;
    }

    void Clear()
    {
        for (Slot& slot : _slots)
            slot = Slot{};
        _size = 0;
    }

    template <class F>
    void ForEach(F&& visit) const
    {
        for (const Slot& slot : _slots)
            if (slot.Distance)
                visit(slot.Key, slot.Value);
    }

private:
    struct Slot
    {
        K Key{};
        V Value{};
        // How far the entry lies from its home, plus one; 0 for an empty slot.
        std::uint32_t Distance = 0;
    };

    std::size_t Home(const K& key) const
    {
        if constexpr (requires { Hash::Sequential; })
            return std::size_t(Hash{}(key)) & _mask;
        else
        {
            // Fibonacci hashing spreads the poor low bits of pointer and integer hashes.
            const std::uint64_t h = std::uint64_t(Hash{}(key)) * 0x9E3779B97F4A7C15ull;
            return std::size_t(h >> _shift);
        }
    }
    std::size_t Next(std::size_t i) const { return (i + 1) & _mask; }

    void Grow()
    {
        std::vector<Slot> old = std::move(_slots);
        const std::size_t capacity = old.empty() ? 16 : old.size() * 2;
        _slots = std::vector<Slot>(capacity);
        _mask = capacity - 1;
        _shift = 64;
        for (std::size_t c = capacity; c > 1; c >>= 1)
            --_shift;
        _size = 0;
        for (Slot& slot : old)
            if (slot.Distance)
                Insert(slot.Key, std::move(slot.Value));
    }

    std::vector<Slot> _slots;
    // The number of slots less one; with no slots, the first insert grows the table before it is read.
    std::size_t _mask = std::size_t(-1);
    std::size_t _size = 0;
    int _shift = 64;
};

} // namespace brindle::ecs
