/*
 * Bakes short text plans and checks the RestaurantLayoutConfig that comes out. Bake builds the
 * plan's objects in the engine's scene and then bakes their root, so one test covers both steps;
 * plans that cannot be read go through ErrorOf, which returns the message of the FloorPlan::Error
 * instead. A map's last row is its lowest, so y grows upwards and x to the right, both from 0
 * unless the plan sets an origin. The expected numbers can therefore be read straight off the
 * maps.
 */
#include "support/Printers.h"
#include "world/authoring/PlanFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class FloorPlanTest : public testing::PlanFixture
{};

// In the diner's map the A at (1, 6) gives the station's position, and each a on its row becomes
// one slot, listed from left to right.
TEST_F(FloorPlanTest, BakesStationsWithTheirMachinesAndWorkers)
{
    const RestaurantLayoutConfig layout = Bake(Diner());
    ASSERT_EQ(layout.AreaData.size(), 1u);
    const AreaData& area = layout.AreaData[0];
    ASSERT_EQ(area.Stations.size(), 1u);
    const StationData& stove = area.Stations[0];
    EXPECT_EQ(stove.Position, Vector2Int(1, 6));
    // The diner's plan names no slot style, so the default has to be filled in.
    EXPECT_EQ(stove.SlotStyle, "Default");
    // Each machine's worker stands one step below it and faces it.
    EXPECT_THAT(stove.StationSlots, ElementsAre(StationSlotData{{2, 6}, {0, -1}}, StationSlotData{{4, 6}, {0, -1}}));
    // The name comes from the line "workers 0: Crew", and the tile to appear on from the * at (6,
    // 5).
    EXPECT_EQ(area.WorkerData.at(0).Config.Name, "Crew");
    EXPECT_THAT(area.WorkerData[0].SpawnPositions, ElementsAre(Vector2Int(6, 5)));
}

// A slot's position is the tile of the bar or table, not of the guest. The guest and the worker
// are each one step away from it: for the bar tile (1, 3) the guest is at (1, 2) and the worker at
// (1, 4), where the map has an @ and an &.
TEST_F(FloorPlanTest, SeatsTheBarFirstAndThenTheTablesInTheirOrder)
{
    const RestaurantLayoutConfig layout = Bake(Diner());
    const auto& slots = layout.AreaData[0].Slots;
    ASSERT_EQ(slots.size(), 4u);
    // The bar's seats, read left to right, then the table's.
    EXPECT_EQ(slots[0].Position, Vector2Int(1, 3));
    EXPECT_EQ(slots[0].CustomerDirection, Vector2Int(0, -1));
    EXPECT_EQ(slots[0].AttendDirection, Vector2Int(0, 1));
    EXPECT_FALSE(slots[0].IsCorner);
    EXPECT_EQ(slots[1].Position, Vector2Int(2, 3));
    // The table at (5, 2) is served from the & at (5, 1), while its guests sit at (4, 2) and (6,
    // 2). Guest and worker are then at a right angle instead of opposite each other, which makes
    // these seats corners.
    EXPECT_EQ(slots[2].Position, Vector2Int(5, 2));
    EXPECT_EQ(slots[2].CustomerDirection, Vector2Int(-1, 0));
    EXPECT_EQ(slots[2].AttendDirection, Vector2Int(0, -1));
    EXPECT_TRUE(slots[2].IsCorner);
    EXPECT_EQ(slots[3].CustomerDirection, Vector2Int(1, 0));

    ASSERT_EQ(layout.Tables.size(), 1u);
    EXPECT_EQ(layout.Tables[0].Template, "TableForTwo");
    EXPECT_EQ(layout.Tables[0].Position, Vector2(5, 2));
    // The bar and the table are floor, but nobody walks there.
    const auto& floor = layout.AreaData[0].WalkableTiles;
    EXPECT_EQ(std::count(floor.begin(), floor.end(), Vector2Int(1, 3)), 0);
    EXPECT_EQ(std::count(floor.begin(), floor.end(), Vector2Int(5, 2)), 0);
    // The floor is 6 by 6 tiles. The two bar tiles and the table's tile are taken out, but the
    // tiles under the station and its machines stay in: 36 - 3 = 33.
    EXPECT_EQ(floor.size(), 36u - 3u);
}

TEST_F(FloorPlanTest, BakesTipsPathsBoundsAndTheGiftSpot)
{
    const RestaurantLayoutConfig layout = Bake(Diner());
    ASSERT_EQ(layout.AreaData[0].TipSlots.size(), 1u);
    // The $ is a bar tile and a tip slot at once, so this is also the position of the second
    // seat's slot.
    EXPECT_EQ(layout.AreaData[0].TipSlots[0].Position, Vector2(2, 3));
    EXPECT_THAT(layout.PedestrianPathData.EntryPath, ElementsAre(Vector2(3, -3), Vector2(3, 1)));
    EXPECT_THAT(layout.PedestrianPathData.ExitPath, ElementsAre(Vector2(4, 1), Vector2(4, -3)));
    // Both corners are floor tiles themselves, and the empty rim of the map does not count.
    EXPECT_EQ(layout.RestaurantBounds.Min, Vector2Int(1, 1));
    EXPECT_EQ(layout.RestaurantBounds.Max, Vector2Int(6, 6));
    EXPECT_EQ(layout.RewardedGiftSpawnPoint.Value(), Vector2Int(6, 1));
    EXPECT_THAT(Problems(layout), IsEmpty());
}

TEST_F(FloorPlanTest, NumbersSubAreasAcrossAreasAndLaysRailsBothWays)
{
    // With the origin at (10, 0) the lower row has y = 0 and the upper one y = 1, so sub-area a
    // covers (10, 1) and (11, 1), and b covers (13, 1) and (14, 1).
    const RestaurantLayoutConfig layout = Bake(R"(
origin: 10 0
floor:
  aa.bb
  11.00
things:
  .....
  .....
subarea a: area 1, gift 10 1
subarea b: area 0, gift 13 1
rail a <-> a: 10 1, 11 1 0.5, 11 1
)");
    ASSERT_EQ(layout.AreaData.size(), 2u);
    ASSERT_EQ(layout.AreaData[0].SubAreas.size(), 1u);
    // The ids run on from one area to the next and do not follow the letters: b lies in area 0 and
    // gets 0, a lies in area 1 and gets 1.
    EXPECT_EQ(layout.AreaData[0].SubAreas[0].Id, 0);
    EXPECT_THAT(layout.AreaData[0].SubAreas[0].WalkableTiles, ElementsAre(Vector2Int(13, 1), Vector2Int(14, 1)));
    EXPECT_EQ(layout.AreaData[1].SubAreas[0].Id, 1);
    // An area's floor holds its sub-areas' tiles too.
    EXPECT_EQ(layout.AreaData[1].WalkableTiles.size(), 4u);
    // One <-> line gives two connectors, and the second starts where the first ends. This rail
    // leaves and enters the same sub-area, so its two nodes are equal.
    const auto& rails = layout.AreaData[1].SubAreaConnectors;
    ASSERT_EQ(rails.size(), 2u);
    EXPECT_EQ(rails[0].StartNode, 1);
    EXPECT_EQ(rails[0].EndNode, 1);
    EXPECT_EQ(rails[0].StartPosition, Vector2Int(10, 1));
    // The third number of a rail's point is its z.
    EXPECT_FLOAT_EQ(rails[0].PathPoints[1].z, 0.5f);
    EXPECT_EQ(rails[1].StartPosition, Vector2Int(11, 1));
}

TEST_F(FloorPlanTest, BakesTheLaneAndTheDocks)
{
    const RestaurantLayoutConfig layout = Bake(R"(
floor:
  000
things:
  ...
lane: -10 -2, 10 -2
lane order: -1 -2
lane deliver: 1 -2
lane order worker: 0 0 down
lane deliver worker: 2 0 down
dock 1 0: facing down, type Raft, view Jetty, embark 0 1 up, embark 1 1 left
transports Raft: RaftSmall, RaftBig
)");
    const CarPathData& lane = layout.AreaData[0].CarPathData;
    EXPECT_THAT(lane.CarPath, ElementsAre(Vector2(-10, -2), Vector2(10, -2)));
    EXPECT_EQ(lane.CustomerOrderPos, Vector2(-1, -2));
    EXPECT_EQ(lane.WorkerDeliverPos, Vector2Int(2, 0));
    EXPECT_EQ(lane.WorkerDeliverDir, Vector2Int(0, -1));
    ASSERT_EQ(layout.TransportSlots.size(), 1u);
    const TransportSlotData& dock = layout.TransportSlots[0];
    EXPECT_EQ(dock.Position, Vector2Int(1, 0));
    EXPECT_EQ(dock.Orientation, Vector2Int(0, -1));
    EXPECT_EQ(dock.TransportSlotView, "Jetty");
    ASSERT_EQ(dock.EmbarkSlots.size(), 2u);
    // Embark points are written relative to the dock: (1, 0) plus (1, 1) gives (2, 1).
    EXPECT_EQ(dock.EmbarkSlots[1].Position, Vector2Int(2, 1));
    EXPECT_EQ(dock.EmbarkSlots[1].Direction, Vector2Int(-1, 0));
    ASSERT_EQ(layout.AvailableTransports.at("Raft").size(), 2u);
    EXPECT_EQ(layout.AvailableTransports.at("Raft")[1].Name, "RaftBig");
}

TEST_F(FloorPlanTest, NamesTheLineAndTheTileOfWhatItCannotRead)
{
    struct Case
    {
        const char* Plan;
        // Empty when the plan has to read without an error.
        const char* Message;
    };
    for (const Case& c : {
             // A station without machines still reads; that it has no slots is a problem for
             // LayoutCheck to report.
             Case{"floor:\n  0.\nthings:\n  A.\n", ""},
             Case{"floor:\n  00\nthings:\n  a.\n", "Test.plan:4: tile (0, 0): machine a has no station A"},
             Case{"floor:\n  000\nthings:\n  Aa.\n",
                  "Test.plan:4: tile (1, 0): nobody works this machine: put an arrow beside it that points at it"},
             Case{"floor:\n  00\nthings:\n  .^\n", "Test.plan:4: tile (1, 0): the worker's arrow points at no machine"},
             Case{"floor:\n  00\n  00\nthings:\n  +@\n  ..\n",
                  "Test.plan:5: tile (1, 1): nobody serves this seat: put a & beside its bar or table"},
             Case{"floor:\n  0.\nthings:\n  .A\n", "Test.plan:4: tile (1, 0): 'A' stands off the floor"},
             Case{"floor:\n  0\nthings:\n  1\n", "Test.plan:4: tile (0, 0): table 1 comes before table 0 is laid"},
             Case{"floor:\n  0\nthings:\n  0\n", "Test.plan:4: tile (0, 0): table 0 has no view: add a tables: key"},
             Case{"floor:\n  2\nthings:\n  .\n", "Test.plan:4: tile (0, 0): there is no floor of area 0"},
             Case{"floor:\n  a\nthings:\n  .\n", "tile (0, 0): floor a is a sub-area that no subarea a: key describes"},
             Case{"floor:\n  00\nthings:\n  ..\n  ..\n",
                  "Test.plan:4: the floor and things maps must have the same rows"},
             Case{"floor:\n  0\nthings:\n  .\nstairs: 3\n", "Test.plan:5: unknown key stairs:"},
             Case{"floor:\n  0\nthings:\n  .\nentry: 1 2 3\n", "Test.plan:5: expected points X Y"},
             Case{"floor:\n  0\nthings:\n  *\n", "tile (0, 0): workers appear here, but area 0 has no workers 0: key"},
             Case{"floor:\n  0\nthings:\n  .\ndock 0 0: facing up, type Raft\n",
                  "Test.plan:5: No embark slots specified!"},
             Case{"floor:\n  ab\nthings:\n  ..\nsubarea a: area 0\nsubarea b: area 0\nrail a -> b: 0 0, 0 0\n",
                  "Test.plan:7: the rail ends off sub-area b"},
             Case{"things:\n  .\n", "the plan has no floor: map"},
         })
    {
        SCOPED_TRACE(c.Plan);
        const std::string error = ErrorOf(c.Plan);
        if (*c.Message == '\0')
            EXPECT_EQ(error, "");
        else
            EXPECT_THAT(error, HasSubstr(c.Message));
    }
    // Only the plan that read stays in the scene.
    EXPECT_EQ(engine.Scene().TopLevel().size(), 1u);
}

} // namespace
} // namespace brindle
