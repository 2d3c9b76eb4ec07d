#pragma once

#include <compare>
#include <cstdint>

namespace brindle
{

// How the ticks of a date-time are meant: a moment in UTC, a reading of the local clock, or neither (the zero date).
enum class DateTimeKind : std::uint8_t
{
    Unspecified = 0,
    Utc = 1,
    Local = 2,
};

// A length of time in ticks of 100 ns, kept whole so that saved spans come back to the tick.
struct TimeSpan
{
    std::int64_t Ticks = 0;

    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    constexpr auto operator<=>(const TimeSpan&) const = default;
};

// A date and time in ticks of 100 ns since the start of year 1. Most are moments in UTC; the local calendar's readings
// say so in their kind. Equality and order look at the ticks alone, whatever the kinds.
struct DateTime
{
    std::int64_t Ticks = 0;
    DateTimeKind Kind = DateTimeKind::Utc;

    static constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
    // 9999-12-31 23:59:59.9999999, the last tick a date can hold.
    static constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;
    // 1970-01-01 00:00:00.
    static constexpr std::int64_t UnixEpochTicks = 719'162 * TicksPerDay;

    constexpr bool operator==(const DateTime& other) const { return Ticks == other.Ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return Ticks <=> other.Ticks; }
};

// 0001-01-01 00:00:00 of no zone: the date of something that never happened.
inline constexpr DateTime ZeroDate{0, DateTimeKind::Unspecified};

constexpr TimeSpan operator-(DateTime later, DateTime earlier)
{
    return TimeSpan{later.Ticks - earlier.Ticks};
}

} // namespace brindle
