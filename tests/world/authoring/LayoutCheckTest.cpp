/*
 * Spoils a sound layout in one place at a time and expects the check to name the tile and the
 * reason. LayoutCheck::Check, called through Problems, judges a layout on its own, while
 * LayoutCheck::CheckFor compares it with the facts of a restaurant. The tests share the baked
 * diner as their starting point, and since it passes unchanged, a reported problem can be put down
 * to the change. The rails test bakes a small plan of its own instead.
 */
#include "world/authoring/PlanFixture.h"

#include "model/layout/PlayerArea.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace brindle
{
namespace
{

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class LayoutCheckTest : public testing::PlanFixture
{
protected:
    // The base class is built first, so its engine already exists when Bake needs the scene.
    // GoogleTest makes a new fixture for each test, so a test may change diner without touching
    // the others.
    LayoutCheckTest() : diner(Bake(Diner())) {}

    // The reference points into the AreaData vector, so it must not be kept across a push_back to
    // that vector.
    AreaData& Area() { return diner.AreaData[0]; }

    RestaurantLayoutConfig diner;
};

TEST_F(LayoutCheckTest, FindsWhatWouldStallTheRestaurant)
{
    struct Case
    {
        // A part of the problem's text, led by the tile where the problem has one.
        const char* Expected;
        std::function<void(RestaurantLayoutConfig&)> Change;
    };
    const std::vector<Case> cases{
        {"area 0 of the list has the index 3", [](auto& l) { l.AreaData[0].Idx = 3; }},
        {"(6, 6) the floor of areas 0 and 1 overlaps",
         [](auto& l) {
             // (6, 6) is the top right corner of the diner's own floor, so the two areas share
             // that one tile.
             l.AreaData.push_back({.Idx = 1, .WalkableTiles = {{6, 6}}});
         }},
        {"(1, 6) station 0 has 0 slots; a station has 1 to 6",
         [](auto& l) { l.AreaData[0].Stations[0].StationSlots.clear(); }},
        {"(1, 6) station 0 has 7 slots",
         [](auto& l) {
             // The diner's two slots grow to seven, one more than a station may have.
             l.AreaData[0].Stations[0].StationSlots.resize(7, {{3, 6}, {0, -1}});
         }},
        {"(3, 6) the floor of area 0 falls apart once every station slot is open: nobody reaches this tile",
         [](auto& l) {
             // The counters close row 5, and the open slots close (2, 6) and (4, 6). The tile
             // between them, (3, 6), has no free neighbour left.
             for (int x = 1; x <= 6; ++x)
                 l.AreaData[0].Counters.push_back({{x, 5}});
         }},
        {"(2, 7) the worker of station 0 stands off the floor of area 0",
         [](auto& l) {
             // The worker stands at the slot plus its direction: (2, 6) plus (0, 1) is (2, 7), one
             // row above the floor.
             l.AreaData[0].Stations[0].StationSlots[0].Direction = {0, 1};
         }},
        {"(1, 7) the worker who serves the seat (1, 2) stands off the floor",
         [](auto& l) {
             // (1, 3) plus (0, 4) is (1, 7), off the floor. The message also names the seat, which
             // is the slot plus the customer's direction: (1, 2).
             l.AreaData[0].Slots[0].AttendDirection = {0, 4};
         }},
        {"(1, 0) the seat stands on no area's floor",
         [](auto& l) {
             // (1, 3) plus (0, -3) is (1, 0), in the empty row below the floor.
             l.AreaData[0].Slots[0].CustomerDirection = {0, -3};
         }},
        {"(3, 8) the entry path's last point lies on no floor that has seats",
         [](auto& l) {
             // Path points need not be whole numbers; the problem names the nearest tile, here (3,
             // 8) for (3.4, 7.5).
             l.PedestrianPathData.EntryPath.back() = {3.4f, 7.5f};
         }},
        {"the exit path's first point lies on no floor that has seats",
         [](auto& l) {
             // (2, 6) is in the area's list of walkable tiles, but a machine stands there, so a
             // path may not begin on it.
             l.PedestrianPathData.ExitPath.front() = {2, 6};
         }},
        {"pedestrians need both an entry and an exit path", [](auto& l) { l.PedestrianPathData.ExitPath.clear(); }},
        {"area 0 cooks but has no workers", [](auto& l) { l.AreaData[0].WorkerData.clear(); }},
        {"the workers of area 0 have no tiles to appear on",
         [](auto& l) { l.AreaData[0].WorkerData[0].SpawnPositions.clear(); }},
        {"(9, 9) workers of area 0 appear off their floor",
         [](auto& l) {
             l.AreaData[0].WorkerData[0].SpawnPositions = {{9, 9}};
         }},
        {"area 0 cooks but has no seats and no counter for its dishes", [](auto& l) { l.AreaData[0].Slots.clear(); }},
        {"there is no tip slot", [](auto& l) { l.AreaData[0].TipSlots.clear(); }},
        {"there is no spot for the visitor who comes for an ad",
         [](auto& l) { l.RewardedGiftSpawnPoint.Points.clear(); }},
        {"customers have no way to arrive", [](auto& l) { l.PedestrianPathData = {}; }},
        {"(9, 9) the dock takes Raft, which no transport is",
         [](auto& l) {
             // No list of transports has the key Raft here, and that alone is the problem.
             l.TransportSlots.push_back({.Position = {9, 9}, .AcceptedTransportType = "Raft"});
         }},
        {"(8, 8) passengers step off onto no floor",
         [](auto& l) {
             // An empty list under the key is enough for the dock's type to be known, so this case
             // gets as far as the passengers' tile.
             l.AvailableTransports["Raft"] = {};
             l.TransportSlots.push_back({{9, 9}, {0, 1}, {{{8, 8}, {0, 1}}}, "Raft", ""});
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Expected);
        // The change works on a copy, which keeps the cases independent of each other and of their
        // order.
        RestaurantLayoutConfig layout = diner;
        c.Change(layout);
        const std::vector<std::string> problems = Problems(layout);
        EXPECT_THAT(problems, Contains(HasSubstr(c.Expected)));
    }
    // The unchanged diner has no problems, so those found above come from the changes.
    EXPECT_THAT(Problems(diner), IsEmpty());
}

TEST_F(LayoutCheckTest, WantsRailsBothWaysAndEverySubAreaReached)
{
    const std::string plan = R"(
floor:
  aa.bb.cc
things:
  ........
subarea a: area 0, gift 0 0
subarea b: area 0, gift 3 0
subarea c: area 0, gift 6 0
rail a -> b: 1 0, 3 0
)";
    // The sub-areas get the ids 0, 1 and 2 for a, b and c. The single rail leads from 0 to 1, so
    // the way back is missing and 2 is cut off.
    const std::vector<std::string> problems = Problems(Bake(plan));
    EXPECT_THAT(problems, Contains("(3, 0) rails run one way: no rail leads back from sub-area 1 to 0"));
    EXPECT_THAT(problems, Contains("(6, 0) no rail reaches sub-area 2 from sub-area 0"));

    // A way back may be written as a rail of its own, as b -> a is here, or come from a <-> line,
    // as it does between a and c.
    const std::vector<std::string> joined =
        Problems(Bake(plan + "rail a <-> c: 0 0, 0 1 -1, 7 1 -1, 7 0\nrail b -> a: 3 0, 1 0\n"));
    // This bare plan has no tip slot, for one, so the test looks just for the words of the rail
    // problems and does not expect an empty list.
    EXPECT_THAT(joined, Not(Contains(HasSubstr("rail"))));
    EXPECT_THAT(joined, Not(Contains(HasSubstr("reaches"))));
}

TEST_F(LayoutCheckTest, WantsOneRoadWhoseCarsCanQueueBeforeTheWindow)
{
    // The cars drive along y = -1, below the floor, and come 23 tiles from x = -20 before they
    // reach the order window at x = 3.
    Area().CarPathData = {.CarPath = {{-20, -1}, {20, -1}},
                          .WorkerOrderPos = {3, 1},
                          .WorkerOrderDir = {0, -1},
                          .WorkerDeliverPos = {5, 1},
                          .WorkerDeliverDir = {0, -1},
                          .CustomerOrderPos = {3, -1},
                          .CustomerDeliverPos = {5, -1}};
    EXPECT_THAT(Problems(diner), IsEmpty());

    RestaurantLayoutConfig shortLane = diner;
    // From x = -1 to the window at x = 3 there are just 4 tiles, fewer than the 6 that a queue
    // needs.
    shortLane.AreaData[0].CarPathData.CarPath.front() = {-1, -1};
    EXPECT_THAT(Problems(shortLane), Contains("(3, -1) cars reach the order window after 4.000000 tiles; they need at "
                                              "least 6 to queue"));

    // The new area is put together, with its copy of the road, before push_back can move the areas
    // in memory. Its floor at (20, 20) overlaps nothing.
    diner.AreaData.push_back({.Idx = 1, .WalkableTiles = {{20, 20}}, .CarPathData = Area().CarPathData});
    EXPECT_THAT(Problems(diner), Contains(HasSubstr("a second road")));
}

TEST_F(LayoutCheckTest, ComparesTheLayoutWithTheRestaurantThatUsesIt)
{
    // These facts fit the diner exactly. Before the table opens, two guests can walk in and the
    // bar seats two; the table brings two more guests and two more seats, so four meet four.
    const RestaurantFacts fits{.Harvested = {false},
                               .PlantMachine = {false},
                               .TableUpgrades = 1,
                               .WalkersBeforeTables = 2,
                               .TableGuests = {2}};
    EXPECT_THAT(LayoutCheck::CheckFor(diner, fits), IsEmpty());

    struct Case
    {
        const char* Expected;
        RestaurantFacts Restaurant;
    };
    // Each case breaks one of the matches above. In the last one 2 walkers, 2 table guests and 1
    // passenger make 5 for 4 seats.
    for (const Case& c : {
             Case{"(1, 6) the layout has 1 stations for 2 dishes", {.Harvested = {false, false}}},
             Case{"(1, 6) station 0 grows a plant, but its dish is cooked",
                  {.Harvested = {false}, .PlantMachine = {true}, .TableUpgrades = 1}},
             Case{"the layout has 1 tables for 2 table upgrades", {.Harvested = {false}, .TableUpgrades = 2}},
             // The bar seats two and the table two more.
             Case{"with 0 of 1 tables open the layout seats 2 guests, but up to 3 can walk in",
                  {.Harvested = {false}, .TableUpgrades = 1, .WalkersBeforeTables = 3, .TableGuests = {1}}},
             Case{"with 1 of 1 tables open the layout seats 4 guests, but up to 5 can walk in",
                  {.Harvested = {false}, .TableUpgrades = 1, .WalkersBeforeTables = 2, .TableGuests = {3}}},
             Case{"the layout seats 4 guests, but up to 5 can be in at once",
                  {.Harvested = {false},
                  .TableUpgrades = 1,
                  .WalkersBeforeTables = 2,
                  .TableGuests = {2},
                  .Passengers = 1}},
         })
    {
        std::vector<std::string> problems;
        for (const LayoutProblem& problem : LayoutCheck::CheckFor(diner, c.Restaurant))
            problems.push_back(Text(problem));
        EXPECT_THAT(problems, Contains(HasSubstr(c.Expected)));
    }

    // The player's character works in the last area with workers that is open from the start, or where the
    // restaurant says.
    RestaurantLayoutConfig terrace = diner;
    // Area 1 has workers and comes last, but its lock means that it is not open from the start.
    terrace.AreaData.push_back(
        {.Idx = 1, .LockData = {{{7.5f, 7}}}, .WorkerData = {{.SpawnPositions = {{7, 7}}}}, .WalkableTiles = {{7, 7}}});
    // With -1 the restaurant names no area, so the choice is left to the layout. The locked area 1
    // is passed over and area 0 is taken.
    EXPECT_EQ(PlayerAreaOf(terrace, -1), 0);
    EXPECT_EQ(PlayerAreaOf(diner, -1), 0);
    EXPECT_THAT(LayoutCheck::CheckFor(terrace, fits), IsEmpty());
    // The lock at (7.5, 7) is reported as tile (8, 7). Area 2 does not exist at all, and is
    // reported like an area without workers.
    for (const Case& c : {
             Case{"(8, 7) the player's character works in area 1, which opens later",
                  {.Harvested = {false}, .TableUpgrades = 1, .PlayerCharacterAreaId = 1}},
             Case{"the player's character works in area 2, which has no workers",
                  {.Harvested = {false}, .TableUpgrades = 1, .PlayerCharacterAreaId = 2}},
         })
    {
        std::vector<std::string> problems;
        for (const LayoutProblem& problem : LayoutCheck::CheckFor(terrace, c.Restaurant))
            problems.push_back(Text(problem));
        EXPECT_THAT(problems, Contains(c.Expected));
    }

    // A table's seats listed before the bar's would be taken while the table is still locked.
    std::swap(Area().Slots[0], Area().Slots[2]);
    std::vector<std::string> problems;
    for (const LayoutProblem& problem : LayoutCheck::CheckFor(diner, fits))
        problems.push_back(Text(problem));
    // After the swap the list begins with a table seat, followed by the bar slot at (2, 3). The
    // guest of that slot sits at (2, 2), the tile in the message.
    EXPECT_THAT(problems, Contains("(2, 2) this seat comes after the seats of table 0, but its bar is there from the "
                                   "start"));
}

} // namespace
} // namespace brindle
