#pragma once

#include <compare>
#include <cstdint>

namespace brindle
{

// Ticks of 100 ns in the units that times are told in.
inline constexpr std::int64_t TicksPerMillisecond = 10'000;
inline constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
inline constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
inline constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
inline constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

// A length of time in ticks of 100 ns, kept whole so that saved spans come back to the tick. The parts are whole
// units truncated toward zero, so every part of a negative span is zero or negative; the totals are fractional.
struct TimeSpan
{
    std::int64_t Ticks = 0;

    static constexpr std::int64_t TicksPerSecond = brindle::TicksPerSecond;

    // Rounded to the millisecond, halves away from zero.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return {ticks}; }

    constexpr int Days() const { return int(Ticks / TicksPerDay); }
    constexpr int Hours() const { return int(Ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return int(Ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return int(Ticks / TicksPerSecond % 60); }

    constexpr double TotalDays() const { return double(Ticks) / double(TicksPerDay); }
    constexpr double TotalHours() const { return double(Ticks) / double(TicksPerHour); }
    constexpr double TotalMinutes() const { return double(Ticks) / double(TicksPerMinute); }
    constexpr double TotalSeconds() const { return double(Ticks) / double(TicksPerSecond); }

    constexpr TimeSpan operator-() const { return {-Ticks}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

// What a date-time's ticks count from: UTC, the device's local time, or nobody said.
enum class DateTimeKind : std::uint8_t
{
    Unspecified = 0,
    Utc = 1,
    Local = 2,
};

// A moment in ticks of 100 ns since the start of year 1, with the kind of clock it was read from. Everything stored
// or compared across runs is UTC. Comparing and subtracting look at the ticks alone, whatever the kinds.
struct DateTime
{
    std::int64_t Ticks = 0;
    DateTimeKind Kind = DateTimeKind::Utc;

    static constexpr std::int64_t TicksPerSecond = brindle::TicksPerSecond;
    static constexpr std::int64_t TicksPerDay = brindle::TicksPerDay;
    // 9999-12-31 23:59:59.9999999, the last tick a date can hold.
    static constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;
    // The ticks of 1970-01-01, where the engine's clock counts from.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // Days and seconds are rounded to the millisecond, halves away from zero; ticks are added exactly.
    DateTime AddDays(double days) const;
    DateTime AddSeconds(double seconds) const;
    constexpr DateTime AddTicks(std::int64_t ticks) const { return {Ticks + ticks, Kind}; }
    // Midnight of its day, of the same kind.
    constexpr DateTime Date() const { return {Ticks - Ticks % TicksPerDay, Kind}; }
    // Sunday 0 to Saturday 6; the first day of year 1 was a Monday.
    constexpr int DayOfWeek() const { return int((Ticks / TicksPerDay + 1) % 7); }

    constexpr bool operator==(const DateTime& other) const { return Ticks == other.Ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return Ticks <=> other.Ticks; }
};

// 0001-01-01 00:00:00 of no zone: the date of something that never happened.
inline constexpr DateTime ZeroDate{0, DateTimeKind::Unspecified};

constexpr TimeSpan operator-(const DateTime& a, const DateTime& b)
{
    return {a.Ticks - b.Ticks};
}

constexpr DateTime operator+(const DateTime& a, const TimeSpan& b)
{
    return a.AddTicks(b.Ticks);
}

constexpr DateTime operator-(const DateTime& a, const TimeSpan& b)
{
    return a.AddTicks(-b.Ticks);
}

} // namespace brindle
