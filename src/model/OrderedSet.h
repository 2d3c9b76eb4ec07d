#pragma once

#include <algorithm>
#include <vector>

namespace brindle
{

// A set that keeps its members in the order they were first added: written out, it reads back the same.
template <class T>
class OrderedSet
{
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> values)
    {
        for (const T& value : values)
            Add(value);
    }

    // False when the value was a member already.
    bool Add(const T& value)
    {
        if (Contains(value))
            return false;
        _values.push_back(value);
        return true;
    }
    bool Remove(const T& value)
    {
        const auto found = std::find(_values.begin(), _values.end(), value);
        if (found == _values.end())
            return false;
        _values.erase(found);
        return true;
    }
    bool Contains(const T& value) const { return std::find(_values.begin(), _values.end(), value) != _values.end(); }
    void Clear() { _values.clear(); }

    int Count() const { return int(_values.size()); }
    bool Empty() const { return _values.empty(); }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

    bool operator==(const OrderedSet&) const = default;

private:
    std::vector<T> _values;
};

} // namespace brindle
