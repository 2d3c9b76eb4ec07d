#pragma once

#include "engine/core/Weak.h"

#include <concepts>
#include <functional>
#include <vector>

namespace brindle
{

// Something a Pool hands out and takes back: it hears both.
class IPoolable
{
public:
    virtual void OnPoolEnter() = 0;
    virtual void OnPoolExit() = 0;

protected:
    ~IPoolable() = default;
};

// A small pool of reusable items, last in, first out, for the entries and particles that a view shows again and
// again. Items are behaviours or objects that live in the scene; the pool holds them weakly and passes over one that
// was destroyed. It does not check that a pushed item came from it or was pulled.
template <class T>
requires std::derived_from<T, Trackable> && std::derived_from<T, IPoolable>
class Pool
{
public:
    using Factory = std::function<T&()>;

    explicit Pool(Factory create) : _create(std::move(create)) {}

    T& Pull()
    {
        T* item = nullptr;
        while (!item && !_items.empty())
        {
            item = _items.back().Get();
            _items.pop_back();
        }
        if (!item)
        {
            item = &_create();
            _allItems.emplace_back(item);
        }
        item->OnPoolExit();
        return *item;
    }

    void Push(T& item)
    {
        item.OnPoolEnter();
        _items.emplace_back(&item);
    }

    // Free and handed-out items alike, in the order they were made; destroyed ones are left out.
    std::vector<T*> AllItems() const
    {
        std::vector<T*> result;
        for (const Weak<T>& item : _allItems)
            if (T* live = item.Get())
                result.push_back(live);
        return result;
    }

private:
    std::vector<Weak<T>> _items;
    Factory _create;
    std::vector<Weak<T>> _allItems;
};

} // namespace brindle
