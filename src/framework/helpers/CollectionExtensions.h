#pragma once

#include <random>
#include <utility>
#include <vector>

namespace brindle
{

namespace CollectionExtensions
{
// Shuffles in place with the caller's own generator, so that a shuffle does not move the engine's random sequence:
// for i from the count down to 2, the element at i - 1 swaps with one drawn from [0, i).
template <class T>
void Shuffle(std::vector<T>& list, std::mt19937_64& generator)
{
    for (std::size_t i = list.size(); i > 1; --i)
    {
        const std::size_t j = std::uniform_int_distribution<std::size_t>(0, i - 1)(generator);
        std::swap(list[i - 1], list[j]);
    }
}
} // namespace CollectionExtensions

} // namespace brindle
