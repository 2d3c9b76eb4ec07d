/*
 * Checks how time spans become text and how dates are moved and rounded. The formatting tests run
 * tables of spans against exact strings. The date tests fix weekday steps, the end of the local
 * day and rounding to milliseconds. One test swaps the clock and zone of the shared date provider
 * and has to put them back before it ends.
 */
#include "framework/time/TimeExtensions.h"
#include "model/time/DateTimeProvider.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// Builds a span from its parts. Parts may exceed their unit, so 36 hours is valid, and a fraction
// of a second is cut to whole ticks.
TimeSpan Span(int days, int hours, int minutes, double seconds)
{
    return {days * Dates::TicksPerDay + hours * Dates::TicksPerHour + minutes * Dates::TicksPerMinute +
            std::int64_t(seconds * double(Dates::TicksPerSecond))};
}

struct FormatCase
{
    TimeSpan Span;
    int Digits;
    const char* Text;
};

// The digit count limits how many non-zero units are shown, and zero units are passed over without
// using it up: 2 days and 5 seconds with 2 digits give "2d 5s". Less than a whole second, or a
// negative span, gives an empty text. A count below 1 gives the error text whatever the span.
TEST(TimeExtensions, FormatShowsTheLargestUnitsThatAreNotZero)
{
    const FormatCase cases[] = {
        {Span(1, 2, 3, 4), 3, "1d 2h 3m"},
        {Span(1, 2, 3, 4), 1, "1d"},
        {Span(2, 0, 0, 5), 2, "2d 5s"},
        {Span(0, 1, 0, 30), 2, "1h 30s"},
        {Span(0, 0, 0, 45), 2, "45s"},
        {Span(1, 0, 0, 0), 1, "1d"},
        {Span(1, 0, 0, 1), 2, "1d 1s"},
        {Span(0, 0, 0, 0.9), 3, ""},
        {Span(0, 0, 0, -5), 3, ""},
        {Span(0, 0, 0, 0), 0, "INVALID DIGIT COUNT"},
        {Span(0, 0, 5, 0), -1, "INVALID DIGIT COUNT"},
        {Span(3, 0, 0, 0), 0, "INVALID DIGIT COUNT"},
    };
    for (const FormatCase& test : cases)
        EXPECT_EQ(TimeExtensions::Format(test.Span, test.Digits), test.Text) << test.Span.Ticks << " " << test.Digits;
}

// The unit is the largest that the span fills, and rounding does not change it afterwards:
// 23:59:59 is under a day, so it is counted in hours and becomes 24h, not 1d. The digit column is
// not used in this table.
TEST(TimeExtensions, FormatFractionalPicksAUnitFirstAndThenRoundsItsNumber)
{
    const FormatCase cases[] = {
        {Span(0, 36, 0, 0), 0, "1.5d "},  {Span(0, 0, 90, 0), 0, "1.5h "},      {Span(0, 10, 20, 0), 0, "10h "},
        {Span(0, 23, 59, 59), 0, "24h "}, {Span(150, 0, 0, 0), 0, "1.5E+02d "}, {Span(0, 0, 0, 45), 0, "45s "},
        {Span(0, 0, 0, 0), 0, "0s "},     {Span(0, 0, 59, 59.999), 0, "60m "},  {Span(0, 0, 0, 0.125), 0, "0.13s "},
    };
    for (const FormatCase& test : cases)
        EXPECT_EQ(TimeExtensions::FormatFractional(test.Span), test.Text) << test.Span.Ticks;
}

// Decimals are rounded first, which turns 0.00001 into 0 and not 1E-05. Then two significant
// digits are kept, so 99.5 becomes 100, written 1E+02.
TEST(TimeExtensions, FormatFractionRoundsHalvesAwayFromZeroBothTimes)
{
    const std::pair<double, const char*> cases[] = {
        {0.125, "0.13"}, {2.5, "2.5"}, {0.375, "0.38"}, {-0.125, "-0.13"}, {99.5, "1E+02"},      {995.0, "1E+03"},
        {1.05, "1.1"},   {0.0, "0"},   {12.0, "12"},    {0.00001, "0"},    {-150.0, "-1.5E+02"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(TimeExtensions::FormatFraction(value), text) << value;
}

TEST(TimeExtensions, WeekdaysGiveMidnightOfThatDayAndKeepTheKind)
{
    // 2026-01-07 is a Wednesday (3).
    const DateTime wednesdayNoon = DateTimeProvider::FromClock(
        UtcTime(std::chrono::sys_days(std::chrono::year{2026} / 1 / 7)) + std::chrono::hours(12));
    const DateTime midnight = Dates::DateOf(wednesdayNoon);
    EXPECT_EQ(Dates::DayOfWeek(wednesdayNoon), 3);
    EXPECT_EQ(TimeExtensions::GetNextDate(wednesdayNoon, 3), midnight) << "the same day, not a week on";
    EXPECT_EQ(TimeExtensions::GetPreviousDate(wednesdayNoon, 3), midnight);
    // Forward from Wednesday (3) to Friday (5) is 2 days, and to Monday (1) it is 5, across the
    // week's end. Backwards to Thursday (4) is 6 days.
    EXPECT_EQ(TimeExtensions::GetNextDate(wednesdayNoon, 5), Dates::AddDays(midnight, 2));
    EXPECT_EQ(TimeExtensions::GetNextDate(wednesdayNoon, 1), Dates::AddDays(midnight, 5));
    EXPECT_EQ(TimeExtensions::GetPreviousDate(wednesdayNoon, 1), Dates::AddDays(midnight, -2));
    EXPECT_EQ(TimeExtensions::GetPreviousDate(wednesdayNoon, 4), Dates::AddDays(midnight, -6));

    const DateTime local{wednesdayNoon.Ticks, DateTimeKind::Local};
    EXPECT_EQ(TimeExtensions::GetNextDate(local, 0).Kind, DateTimeKind::Local);
}

TEST(TimeExtensions, TheEndOfTheLocalDayFollowsTheClockAndItsZone)
{
    ManualClock clock(UtcTime(std::chrono::sys_days(std::chrono::year{2026} / 1 / 7)) + std::chrono::hours(23));
    FixedTimeZone zone(std::chrono::hours(2));
    // The provider is shared by the whole program and now uses two locals of this test, so it has
    // to be reset before they go out of scope.
    DateTimeProvider::Use(clock, zone);
    // 23:00 UTC is 01:00 of the next day two hours east.
    const DateTime end = TimeExtensions::GetEndOfDayLocal();
    EXPECT_EQ(end.Kind, DateTimeKind::Local);
    // The end of the day is its last tick: one more tick is the next midnight.
    EXPECT_EQ(Dates::AddTicks(end, 1), Dates::AddDays(Dates::DateOf(DateTimeProvider::Now()), 1));
    EXPECT_EQ(Dates::DayOfWeek(DateTimeProvider::Now()), 4);
    EXPECT_EQ(DateTimeProvider::ToUniversalTime(DateTimeProvider::Now()), DateTimeProvider::UtcNow());
    EXPECT_EQ(DateTimeProvider::ToUniversalTime(DateTimeProvider::UtcNow()), DateTimeProvider::UtcNow());
    DateTimeProvider::Reset();
}

// Works in milliseconds: 0.0015 s is 1.5 ms and becomes 2, -1.5 becomes -2, 1.4 becomes 1. Values
// too large for a date, and NaN, throw.
TEST(DateTime, SecondsAndDaysRoundToTheMillisecondHalvesAwayFromZero)
{
    const DateTime start{DateTime::UnixEpochTicks};
    EXPECT_EQ(Dates::AddSeconds(start, 0.0015).Ticks - start.Ticks, 2 * Dates::TicksPerMillisecond);
    EXPECT_EQ(Dates::AddSeconds(start, -0.0015).Ticks - start.Ticks, -2 * Dates::TicksPerMillisecond);
    EXPECT_EQ(Dates::AddSeconds(start, 0.0014).Ticks - start.Ticks, 1 * Dates::TicksPerMillisecond);
    EXPECT_EQ(Dates::FromSeconds(1.0005).Ticks, 1001 * Dates::TicksPerMillisecond);
    EXPECT_EQ(Dates::AddDays(start, 0.5).Ticks - start.Ticks, Dates::TicksPerDay / 2);
    EXPECT_THROW(Dates::AddSeconds(start, 1e300), std::out_of_range);
    EXPECT_THROW(Dates::FromSeconds(std::nan("")), std::out_of_range);

    // The parts of a negative span carry the sign themselves: minus 1d 2h 3m 4s reads as -1, -2
    // and -4.
    const TimeSpan negative{-Span(1, 2, 3, 4).Ticks};
    EXPECT_EQ(Dates::Days(negative), -1);
    EXPECT_EQ(Dates::Hours(negative), -2);
    EXPECT_EQ(Dates::Seconds(negative), -4);
    EXPECT_TRUE((DateTime{5, DateTimeKind::Local} == DateTime{5, DateTimeKind::Utc})) << "kinds are not compared";
}

} // namespace
} // namespace brindle
