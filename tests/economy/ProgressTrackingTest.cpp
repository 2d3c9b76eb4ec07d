/*
 * Checks which progress reports reach the tracker, and where the restaurant cheats lead. Reports
 * are collected in game.tracker as frames run, so each test sets flags, steps and then reads the
 * list. The cheats are requests as well: they need some time to run before the restaurant id
 * changes.
 */
#include "ProgressionGame.h"
#include "economy/progress/ProgressTrackingFeature.h"
#include "generated/Contexts.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::ProgressionGame;
using testing::TestWorld;

// The seconds are cut off, not rounded: 09:05:59 stays 09-05.
TEST(ProgressReports, WriteDatesAsYearMonthDayHourMinute)
{
    // 2024-03-07 09:05:59 UTC.
    const DateTime date{DateTime::UnixEpochTicks + 1709802359LL * DateTime::TicksPerSecond, DateTimeKind::Utc};
    EXPECT_EQ(ProgressTrackingExtensions::FormatDate(date), "2024-03-07-09-05");
}

TEST(ProgressReports, TellOfBoughtStationsAndStationsMaxedByAPurchaseButNotOfWhatAnEntryMade)
{
    ProgressionGame game(ProgressionGame::Savegame(1));
    GameEntity& early = game.Station(0, 0, false);
    game.Initialize();
    // Unlocked before the first frame has run, so the change belongs to the entry and gives no
    // report.
    early.isLocked(false);
    game.Step();
    EXPECT_TRUE(game.tracker->Progress.empty()) << "made unlocked by the entry";

    GameEntity& station = game.Station(1, 0, false);
    game.Step();
    station.isLocked(false);
    game.Step();
    station.isMax(true);
    game.Step();
    // The flag is lifted so that setting it again counts as a change. It was first set on a
    // station not yet bought; of the two times, one is reported.
    station.isMax(false);
    station.isBought(true);
    station.isMax(true);
    game.Step();
    ASSERT_EQ(game.tracker->Progress.size(), 2u);
    const ProgressEventData& unlock = game.tracker->Progress[0];
    EXPECT_EQ(unlock.RestaurantId, 1);
    EXPECT_EQ(unlock.StationId, 1);
    EXPECT_TRUE(unlock.IsUnlock);
    EXPECT_EQ(unlock.CurrentVersion, "1.2.3");
    EXPECT_EQ(unlock.CurrentDate, "2026-01-05-12-00");
    EXPECT_TRUE(game.tracker->Progress[1].IsMax);
}

TEST(ProgressReports, NameTheRestaurantThatAnUnlockEnters)
{
    ProgressionGame game(ProgressionGame::Savegame(1));
    game.Begin();
    game.game().isExitRestaurant(true);
    game.Step();
    game.game().isRestaurantUnlock(true);
    game.Step();
    ASSERT_EQ(game.tracker->Progress.size(), 1u);
    // The report names restaurant 2, which is being entered, not restaurant 1, which was left a
    // frame earlier.
    EXPECT_EQ(game.tracker->Progress[0].RestaurantId, 2);
}

TEST(RestaurantCheats, JumpWithinTheCityWrappingTheIndexAndIgnoreASecondJumpWhileOneIsPending)
{
    ProgressionGame game(ProgressionGame::Savegame(0), std::make_shared<TestWorld>(std::vector<int>{5, 5}, 3, 3));
    game.Begin();
    RestaurantCheatContainer cheats(game.contexts());
    // 1007 means city 1, index 7; with five restaurants in the city, 7 wraps to 2, hence 1002. The
    // jump to 3 comes while this one is pending and is dropped.
    cheats.RestaurantId(1007);
    cheats.RestaurantId(3);
    game.Run(1.0);
    EXPECT_EQ(game.game().restaurantId().Value, 1002);

    // A negative index part goes to the last restaurant of that city part.
    cheats.RestaurantId(-1);
    game.Run(1.0);
    EXPECT_EQ(game.game().restaurantId().Value, 4);
}

TEST(RestaurantCheats, RefuseARestaurantThatTheWorldDoesNotHaveBeforeLeaving)
{
    ProgressionGame game(ProgressionGame::Savegame(1));
    game.Begin();
    // Keeps the pointer, so the later comparison shows that the record was not even replaced by an
    // equal one.
    const auto record = game.savegame().RestaurantSavegame;
    RestaurantCheatContainer cheats(game.contexts());
    // City 3 is joined with the current index 1, which makes the 3001 of the message.
    cheats.CityId(3);
    game.Run(1.0);
    EXPECT_EQ(game.game().restaurantId().Value, 1);
    EXPECT_EQ(game.savegame().RestaurantSavegame, record);
    EXPECT_TRUE(game.console().Contains("There is no restaurant 3001 to jump to"));
}

} // namespace
} // namespace brindle
