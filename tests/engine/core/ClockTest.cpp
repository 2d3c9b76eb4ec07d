/*
 * Checks that UTC times survive reading and writing, and that a manual clock adds up small steps
 * exactly.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

TEST(Clock, ReadsAndWritesUtcTimes)
{
    struct Case
    {
        const char* Text;
        const char* Written;
    };
    // An offset is taken off, so 14:30 at +02:30 is written as 12:00 Z; a fraction is written only
    // when there is one.
    for (const Case& c : {Case{"2026-01-05T12:00:00Z", "2026-01-05T12:00:00Z"},
                          Case{"2026-01-05T12:00:00.250Z", "2026-01-05T12:00:00.250Z"},
                          Case{"2026-01-05T14:30:00+02:30", "2026-01-05T12:00:00Z"},
                          Case{"2024-02-29T23:59:59Z", "2024-02-29T23:59:59Z"}})
    {
        UtcTime time;
        ASSERT_TRUE(ParseUtcTime(c.Text, time)) << c.Text;
        EXPECT_EQ(FormatUtcTime(time), c.Written) << c.Text;
    }
    UtcTime unused;
    // Among these are a time without a zone, a day that February lacks, hour 24 and trailing text.
    for (const char* bad : {"", "2026-01-05", "2026-01-05T12:00:00", "2026-02-30T00:00:00Z", "2026-01-05T24:00:00Z",
                            "2026-01-05T12:00:00Zjunk", "yesterday"})
        EXPECT_FALSE(ParseUtcTime(bad, unused)) << bad;
}

TEST(Clock, AManualClockMovesOnlyWhenToldAndKeepsFractions)
{
    UtcTime start;
    ParseUtcTime("2026-01-05T12:00:00Z", start);
    ManualClock clock(start);
    // If each step were cut to whole milliseconds, 60 steps of 16 ms would reach only 0.96 s.
    for (int i = 0; i < 60; ++i)
        clock.Advance(1.0 / 60.0);
    EXPECT_EQ(FormatUtcTime(clock.Now()), "2026-01-05T12:00:01Z");
    clock.Advance(-3600.0);
    EXPECT_EQ(FormatUtcTime(clock.Now()), "2026-01-05T11:00:01Z");
}

} // namespace
} // namespace brindle
