#pragma once

#include <compare>
#include <cstdint>

namespace brindle
{

// A length of time in ticks of 100 ns, kept whole so that saved spans come back to the tick.
struct TimeSpan
{
    std::int64_t Ticks = 0;

    constexpr auto operator<=>(const TimeSpan&) const = default;
};

// A moment in UTC, in ticks of 100 ns since the start of year 1.
struct DateTime
{
    std::int64_t Ticks = 0;

    constexpr auto operator<=>(const DateTime&) const = default;
};

} // namespace brindle
