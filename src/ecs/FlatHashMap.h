#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace brindle::ecs
{

// An open-addressing hash map that keeps its storage when entries go, so that a warm map never allocates.
// Linear probing with backward-shift deletion: no tombstones, so lookups stay short however often keys come and go.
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
        for (std::size_t i = Home(key);; i = Next(i))
        {
            Slot& slot = _slots[i];
            if (!slot.Used)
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
        if ((_size + 1) * 4 > _slots.size() * 3)
            Grow();
        for (std::size_t i = Home(key);; i = Next(i))
        {
            Slot& slot = _slots[i];
            if (!slot.Used)
            {
                slot.Key = key;
                slot.Value = std::move(value);
                slot.Used = true;
                ++_size;
                return true;
            }
            if (Equal{}(slot.Key, key))
                return false;
        }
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
        for (;; hole = Next(hole))
        {
            if (!_slots[hole].Used)
                return false;
            if (Equal{}(_slots[hole].Key, key))
                break;
        }
        if (!test(std::as_const(_slots[hole].Value)))
            return false;
        // Pull later members of the probe run back into the hole, as long as that does not move one before its home.
        for (std::size_t i = Next(hole);; i = Next(i))
        {
            Slot& slot = _slots[i];
            if (!slot.Used)
                break;
            const std::size_t home = Home(slot.Key);
            const bool homeBetween = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
            if (homeBetween)
                continue;
            _slots[hole].Key = std::move(slot.Key);
            _slots[hole].Value = std::move(slot.Value);
            hole = i;
        }
        _slots[hole].Used = false;
        _slots[hole].Key = K{};
        _slots[hole].Value = V{};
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
            if (slot.Used)
                visit(slot.Key, slot.Value);
    }

private:
    struct Slot
    {
        K Key{};
        V Value{};
        bool Used = false;
    };

    std::size_t Home(const K& key) const
    {
        // Fibonacci hashing spreads the poor low bits of pointer and integer hashes.
        const std::uint64_t h = std::uint64_t(Hash{}(key)) * 0x9E3779B97F4A7C15ull;
        return std::size_t(h >> _shift);
    }
    std::size_t Next(std::size_t i) const { return (i + 1) & (_slots.size() - 1); }

    void Grow()
    {
        std::vector<Slot> old = std::move(_slots);
        const std::size_t capacity = old.empty() ? 16 : old.size() * 2;
        _slots = std::vector<Slot>(capacity);
        _shift = 64;
        for (std::size_t c = capacity; c > 1; c >>= 1)
            --_shift;
        _size = 0;
        for (Slot& slot : old)
            if (slot.Used)
                Insert(slot.Key, std::move(slot.Value));
    }

    std::vector<Slot> _slots;
    std::size_t _size = 0;
    int _shift = 64;
};

} // namespace brindle::ecs
