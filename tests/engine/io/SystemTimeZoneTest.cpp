/*
 * Checks the system time zone against known offsets by setting the TZ environment variable, and
 * the conversion of local readings to UTC where the offset changes. ZoneTest restores TZ
 * afterwards, since the variable belongs to the whole process.
 */
#include "engine/io/SystemTimeZone.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using namespace std::chrono;

UtcTime At(const char* text)
{
    UtcTime time;
    if (!ParseUtcTime(text, time))
        throw std::invalid_argument(text);
    return time;
}

// Parses the text as UTC and relabels the count as local time, so the "Z" in these readings
// carries no meaning.
LocalTime Local(const char* text)
{
    return LocalTime(At(text).time_since_epoch());
}

// Sets TZ for one test and puts the old value back.
struct ZoneTest : testing::Test
{
    std::optional<std::string> Saved;

    ZoneTest()
    {
        if (const char* tz = std::getenv("TZ"))
            Saved = tz;
    }
    ~ZoneTest() override
    {
        if (Saved)
            setenv("TZ", Saved->c_str(), 1);
        else
            unsetenv("TZ");
        // Makes the C library read TZ again; otherwise it could keep using the test's zone.
        tzset();
    }
    // TZ stays set after the return, until the next call or the end of the test.
    SystemTimeZone Zone(const char* tz)
    {
        setenv("TZ", tz, 1);
        return SystemTimeZone();
    }
};

TEST_F(ZoneTest, FollowsTheZoneInTzAndItsSummerTime)
{
    const auto winter = At("2026-01-05T12:00:00Z");
    const auto summer = At("2026-07-05T12:00:00Z");

    EXPECT_EQ(Zone("UTC").UtcOffset(winter), hours(0));
    EXPECT_EQ(Zone("Europe/Berlin").UtcOffset(winter), hours(1));
    EXPECT_EQ(Zone("Europe/Berlin").UtcOffset(summer), hours(2));
    EXPECT_EQ(Zone("America/New_York").UtcOffset(winter), hours(-5));
    EXPECT_EQ(Zone("Asia/Kolkata").UtcOffset(summer), minutes(330));
    EXPECT_EQ(ToLocalTime(Zone("Asia/Kolkata"), winter), Local("2026-01-05T17:30:00Z"));
}

TEST_F(ZoneTest, TurnsLocalReadingsBackIntoMomentsAroundAChangeOfOffset)
{
    const auto berlin = Zone("Europe/Berlin");
    // An ordinary reading, the hour that is skipped in March, and the hour shown twice in October.
    EXPECT_EQ(ToUtcTime(berlin, Local("2026-01-05T13:00:00Z")), At("2026-01-05T12:00:00Z"));
    // The skipped reading takes the offset from before the change, +1, giving 01:30 UTC.
    EXPECT_EQ(ToUtcTime(berlin, Local("2026-03-29T02:30:00Z")), At("2026-03-29T01:30:00Z"));
    // Of the two moments that show 02:30, the earlier one is chosen, at +2.
    EXPECT_EQ(ToUtcTime(berlin, Local("2026-10-25T02:30:00Z")), At("2026-10-25T00:30:00Z"));
    EXPECT_EQ(ToUtcTime(berlin, Local("2026-10-25T03:30:00Z")), At("2026-10-25T02:30:00Z"));

    const FixedTimeZone fixed(hours(-3));
    EXPECT_EQ(ToUtcTime(fixed, Local("2026-01-05T09:00:00Z")), At("2026-01-05T12:00:00Z"));
}

} // namespace
} // namespace brindle
