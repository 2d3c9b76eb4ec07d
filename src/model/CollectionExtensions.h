#pragma once

#include "engine/core/Random.h"

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace brindle::CollectionExtensions
{

// The element at idx held to the list: below 0 the first, past the end the last. An empty list throws.
template <class List>
const auto& GetAtIndexClamped(const List& list, int idx)
{
    const int count = int(std::size(list));
    const int at = idx < 0 ? 0 : (idx >= count ? count - 1 : idx);
    return list.at(std::size_t(at));
}

// The element at idx modulo the count, the remainder taking the sign of idx: a negative idx or an empty list throws.
template <class List>
const auto& GetAtIndexWrapped(const List& list, int idx)
{
    const int count = int(std::size(list));
    if (count == 0)
        throw std::out_of_range("GetAtIndexWrapped of an empty list");
    return list.at(std::size_t(idx % count));
}

// An element picked uniformly; an empty list throws.
template <class List>
const auto& GetRandomElement(const List& list, Random& random)
{
    return list.at(std::size_t(random.Range(0, int(std::size(list)))));
}

// Shuffles the list in place from its end and returns it. A list of one element or none draws nothing.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list, Random& random)
{
    int n = int(list.size());
    while (n > 1)
    {
        const int k = random.Range(0, n);
        --n;
        std::swap(list[std::size_t(k)], list[std::size_t(n)]);
    }
    return list;
}

// Whether a collection exists and holds something; a missing one is empty.
template <class Collection>
bool NotEmpty(const Collection* collection)
{
    return collection && !collection->empty();
}
template <class Collection>
bool Empty(const Collection* collection)
{
    return !NotEmpty(collection);
}

// itemAmount elements of original, each picked on its own, so one may come more than once.
template <class T>
std::vector<T> RandomSubset(const std::vector<T>& original, int itemAmount, Random& random)
{
    if (itemAmount < 0)
        throw std::invalid_argument("RandomSubset of a negative amount");
    std::vector<T> subset;
    subset.reserve(std::size_t(itemAmount));
    for (int i = 0; i < itemAmount; ++i)
        subset.push_back(GetRandomElement(original, random));
    return subset;
}

} // namespace brindle::CollectionExtensions
