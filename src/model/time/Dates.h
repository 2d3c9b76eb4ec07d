#pragma once

#include "model/DateTime.h"

#include <cstdint>

namespace brindle
{

// Calendar arithmetic on date-times and spans as the game counts it. The parts of a span are whole units truncated
// toward zero, so every part of a negative span is zero or negative; the totals are fractional. Days and seconds given
// as fractions are rounded to the millisecond, halves away from zero; ticks are added exactly.
namespace Dates
{

inline constexpr std::int64_t TicksPerMillisecond = 10'000;
inline constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
inline constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
inline constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
inline constexpr std::int64_t TicksPerDay = DateTime::TicksPerDay;

constexpr int Days(TimeSpan span)
{
    return int(span.Ticks / TicksPerDay);
}
constexpr int Hours(TimeSpan span)
{
    return int(span.Ticks / TicksPerHour % 24);
}
constexpr int Minutes(TimeSpan span)
{
    return int(span.Ticks / TicksPerMinute % 60);
}
constexpr int Seconds(TimeSpan span)
{
    return int(span.Ticks / TicksPerSecond % 60);
}

constexpr double TotalDays(TimeSpan span)
{
    return double(span.Ticks) / double(TicksPerDay);
}
constexpr double TotalHours(TimeSpan span)
{
    return double(span.Ticks) / double(TicksPerHour);
}
constexpr double TotalMinutes(TimeSpan span)
{
    return double(span.Ticks) / double(TicksPerMinute);
}
constexpr double TotalSeconds(TimeSpan span)
{
    return double(span.Ticks) / double(TicksPerSecond);
}

// Throws std::out_of_range for what no span can hold, NaN included.
TimeSpan FromSeconds(double seconds);
DateTime AddDays(DateTime date, double days);
DateTime AddSeconds(DateTime date, double seconds);
constexpr DateTime AddTicks(DateTime date, std::int64_t ticks)
{
    return {date.Ticks + ticks, date.Kind};
}

// Midnight of its day, of the same kind.
constexpr DateTime DateOf(DateTime date)
{
    return {date.Ticks - date.Ticks % TicksPerDay, date.Kind};
}
// Sunday 0 to Saturday 6; the first day of year 1 was a Monday.
constexpr int DayOfWeek(DateTime date)
{
    return int((date.Ticks / TicksPerDay + 1) % 7);
}

} // namespace Dates

} // namespace brindle
