#pragma once

#include <optional>
#include <stdexcept>

namespace brindle
{

// An optional value in authored data, stored as the value and a switch that says whether it is there.
template <class T>
struct SN
{
    T v{};
    bool hasValue = false;

    constexpr SN() = default;
    // Keeps both as given, so a value may be stored while the switch says there is none.
    constexpr SN(bool present, T value) : v(std::move(value)), hasValue(present) {}
    constexpr SN(T value) : v(std::move(value)), hasValue(true) {}
    constexpr SN(const std::optional<T>& value)
    {
        if (value)
        {
            v = *value;
            hasValue = true;
        }
    }

    constexpr bool HasValue() const { return hasValue; }
    // Throws std::logic_error when there is no value.
    constexpr const T& Value() const
    {
        if (!hasValue)
            throw std::logic_error("Serializable nullable object must have a value.");
        return v;
    }

    constexpr operator std::optional<T>() const { return hasValue ? std::optional<T>(v) : std::nullopt; }
};

} // namespace brindle
