#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace brindle
{

// A list that can be an element of another list in authored data. It holds the very list it was given: a change made
// through it is a change of that list. Every operation throws std::logic_error when there is no list, and those given
// an index outside it std::out_of_range.
template <class T>
class ListContainer
{
public:
    std::shared_ptr<std::vector<T>> Values;

    ListContainer() = default;
    explicit ListContainer(std::shared_ptr<std::vector<T>> list) : Values(std::move(list)) {}

    const T& operator[](int index) const { return List()[Checked(index)]; }
    T& operator[](int index) { return List()[Checked(index)]; }
    int IndexOf(const T& item) const
    {
        const auto& list = List();
        const auto found = std::find(list.begin(), list.end(), item);
        return found == list.end() ? -1 : int(found - list.begin());
    }
    void Insert(int index, T item)
    {
        auto& list = List();
        if (index < 0 || std::size_t(index) > list.size())
            throw std::out_of_range("The index lies outside the list");
        list.insert(list.begin() + index, std::move(item));
    }
    void RemoveAt(int index)
    {
        auto& list = List();
        list.erase(list.begin() + std::ptrdiff_t(Checked(index)));
    }
    int Count() const { return int(List().size()); }
    bool IsReadOnly() const { return false; }
    void Add(T item) { List().push_back(std::move(item)); }
    void Clear() { List().clear(); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    // Copies every element into `array` from `arrayIndex` on.
    void CopyTo(std::span<T> array, int arrayIndex) const
    {
        const auto& list = List();
        if (arrayIndex < 0 || std::size_t(arrayIndex) > array.size() || array.size() - arrayIndex < list.size())
            throw std::out_of_range("The list does not fit into the array there");
        std::copy(list.begin(), list.end(), array.begin() + arrayIndex);
    }
    // True when an element was removed.
    bool Remove(const T& item)
    {
        const int index = IndexOf(item);
        if (index < 0)
            return false;
        RemoveAt(index);
        return true;
    }

    auto begin() const { return List().begin(); }
    auto end() const { return List().end(); }
    auto begin() { return List().begin(); }
    auto end() { return List().end(); }

private:
    std::vector<T>& List() const
    {
        if (!Values)
            throw std::logic_error("The container holds no list");
        return *Values;
    }
    std::size_t Checked(int index) const
    {
        if (index < 0 || std::size_t(index) >= List().size())
            throw std::out_of_range("The index lies outside the list");
        return std::size_t(index);
    }
};

} // namespace brindle
