#include "engine/host/AwayDetector.h"
#include "engine/host/FramePacer.h"
#include "engine/host/Letterbox.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using namespace std::chrono;

TEST(Letterbox, KeepsTheAspectWithBarsOnWhicheverSidesAreTooLong)
{
    const Vector2Int portrait{1080, 1920};
    EXPECT_EQ(Letterbox::Fit({540, 960}, portrait), (Letterbox{{0, 0}, {540, 960}}));
    // Too wide: bars left and right. Too tall: bars above and below.
    EXPECT_EQ(Letterbox::Fit({1000, 960}, portrait), (Letterbox{{230, 0}, {540, 960}}));
    EXPECT_EQ(Letterbox::Fit({540, 1200}, portrait), (Letterbox{{0, 120}, {540, 960}}));
    EXPECT_EQ(Letterbox::Fit({0, 0}, portrait), (Letterbox{{0, 0}, {0, 0}}));

    // Window pixels from the top left become screen pixels from the bottom left of the picture.
    const Letterbox wide{{230, 0}, {540, 960}};
    EXPECT_EQ(wide.ToScreen({230, 960}), Vector2(0, 0));
    EXPECT_EQ(wide.ToScreen({770, 0}), Vector2(540, 960));
    EXPECT_LT(wide.ToScreen({100, 480}).x, 0.0f);

    EXPECT_EQ(StartingWindowSize({1280, 1024}, portrait), Vector2Int(513, 912));
    EXPECT_EQ(StartingWindowSize({3840, 2160}, portrait), Vector2Int(1089, 1936));
    EXPECT_EQ(Letterbox::Fit({513, 912}, portrait), (Letterbox{{0, 0}, {513, 912}}));
}

TEST(FramePacer, SleepsToTheNextFrameAndStartsAfreshAfterASlowOne)
{
    FramePacer pacer(50);
    const auto start = FramePacer::Clock::time_point{} + seconds(100);
    // Frames are 20 ms apart: each quick one waits out the rest of its time.
    EXPECT_EQ(pacer.Wait(start), milliseconds(0));
    EXPECT_EQ(pacer.Wait(start + milliseconds(5)), milliseconds(15));
    EXPECT_EQ(pacer.Wait(start + milliseconds(21)), milliseconds(19));
    // A little late: no wait, and the grid holds.
    EXPECT_EQ(pacer.Wait(start + milliseconds(65)), milliseconds(0));
    EXPECT_EQ(pacer.Wait(start + milliseconds(70)), milliseconds(10));
    // Far behind: no burst to catch up.
    EXPECT_EQ(pacer.Wait(start + milliseconds(500)), milliseconds(0));
    EXPECT_EQ(pacer.Wait(start + milliseconds(501)), milliseconds(19));

    pacer.SetRate(0);
    EXPECT_EQ(pacer.Wait(start + milliseconds(600)), milliseconds(0));
    EXPECT_EQ(pacer.Wait(start + milliseconds(601)), milliseconds(0));
}

TEST(AwayDetector, ReportsTheMomentBeforeALeapOfTheWallClock)
{
    AwayDetector away;
    const UtcTime start{hours(24 * 365 * 56)};
    EXPECT_FALSE(away.Check(start));
    EXPECT_FALSE(away.Check(start + milliseconds(16)));
    EXPECT_FALSE(away.Check(start + milliseconds(1500)));
    EXPECT_EQ(away.Check(start + hours(8)), start + milliseconds(1500));
    EXPECT_FALSE(away.Check(start + hours(8) + milliseconds(16)));
    // A clock set back is not time away.
    EXPECT_FALSE(away.Check(start));

    away.Reset();
    EXPECT_FALSE(away.Check(start + hours(20)));
}

} // namespace
} // namespace brindle
