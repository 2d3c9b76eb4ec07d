/*
 * Follows pedestrian guests from the spawn request to the seat: where they may sit, when they have
 * to wait and how they move on once a seat opens. The first three tests run a whole SimulationApp,
 * put requests or locks on entities and let frames pass. In them a customer without an assigned
 * order slot counts as waiting, and gaining the slot ends the wait. The AccessTiles fixture
 * instead steps CustomerSlotFeature over hand-made seats to check which floor tile each is reached
 * from.
 */
#include "model/RestaurantExtensions.h"
#include "model/layout/Seats.h"
#include "model/paths/EvalPoint.h"
#include "model/paths/IPath.h"
#include "simulation/SimulationApp.h"
#include "simulation/customers/CustomerSlotFeature.h"
#include "world/WorldFixture.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

TEST(Customers, WithEverySeatTakenTheNextCustomerWaitsAndSitsDownOnceASeatIsFreed)
{
    testing::SimulationApp sim;
    GameContext& game = sim.game();
    ASSERT_TRUE(sim.app.RunUntil([&] { return sim.Find(GameMatcher::Attendable()) != nullptr; }, 30.0));
    // Every table is still wrapped, so the bars seat everybody there is.
    const int seats = Seats::CountOf(RestaurantConfigExtensions::GetLayoutConfig(game)).AtBars;
    // One guest is already there, so as many requests as there are seats make one guest too many:
    // with 4 seats, 1 + 4 gives 5 customers, of whom 4 sit and 1 waits.
    for (int i = 0; i < seats; ++i)
    {
        GameEntity& request = RestaurantExtensions::CreateRestaurantEntity(game);
        request.isSpawnRequest(true);
        request.isPedestrian(true);
    }
    sim.app.RunFor(20.0);
    const auto waiting = GameMatcher::AllOf(GameMatcher::Customer()).NoneOf(GameMatcher::AssignedOrderSlot());
    EXPECT_EQ(sim.Count(GameMatcher::Customer()), seats + 1);
    ASSERT_EQ(sim.Count(waiting), 1);
    // Held by reference because the guest may be gone by the time it is looked at; Entity() is
    // then null, so the conditions below test it first.
    const GameEntityRef late(*sim.Find(waiting));
    EXPECT_FALSE(late.Get().isDestroyed());

    // Opened only after the counts, since guests who are served leave and would free seats too
    // early.
    sim.OpenTheKitchen();
    ASSERT_TRUE(sim.app.RunUntil([&] { return late.Entity() && late.Entity()->hasAssignedOrderSlot(); }, 120.0));
    ASSERT_TRUE(sim.app.RunUntil([&] { return late.Entity() && late.Entity()->isAttendable(); }, 30.0));
    sim.ExpectNoFaults();
}

// A seat on a floor still behind its sign, or at a table not yet unwrapped, is not free: the guest waits at the door
// until the floor or the table opens.
TEST(Customers, AGuestSitsOnlyOnAnOpenFloorAndAtAnOpenTable)
{
    testing::SimulationApp sim;
    GameContext& game = sim.game();
    ASSERT_TRUE(sim.app.RunUntil([&] { return sim.Find(GameMatcher::Attendable()) != nullptr; }, 30.0));
    const RestaurantLayoutConfig& layout = RestaurantConfigExtensions::GetLayoutConfig(game);
    const Seats::Count seats = Seats::CountOf(layout);
    // The tallies below index both tables and list exactly three numbers, so any other plan has to
    // stop here.
    ASSERT_EQ(seats.AtTables.size(), 2u);
    const auto seated = GameMatcher::AllOf(GameMatcher::Customer(), GameMatcher::AssignedOrderSlot());
    const auto waiting = GameMatcher::AllOf(GameMatcher::Customer()).NoneOf(GameMatcher::AssignedOrderSlot());
    const auto spawn = [&](int n) {
        for (int i = 0; i < n; ++i)
        {
            GameEntity& request = RestaurantExtensions::CreateRestaurantEntity(game);
            request.isSpawnRequest(true);
            request.isPedestrian(true);
        }
    };
    // Counts seated guests by the tile their slot faces, position plus direction. TableOf gives -1
    // where that is no table, so adding 1 puts the bars at index 0, table 0 at 1 and table 1 at 2.
    const auto tablesTaken = [&] {
        std::vector<int> taken(seats.AtTables.size() + 1, 0);
        for (GameEntity& guest : game.GetGroup(seated))
        {
            const GameEntity& slot = guest.assignedOrderSlot().Value.Get();
            taken[std::size_t(Seats::TableOf(layout, slot.gridPosition().Value + slot.gridDirection().Value) + 1)] += 1;
        }
        return taken; // the bars first, then each table
    };

    GameEntity& floor = *sim.Find(GameMatcher::Area());
    floor.isLocked(true);
    spawn(1);
    sim.app.RunFor(10.0);
    EXPECT_EQ(sim.Count(waiting), 1);
    floor.isLocked(false);
    ASSERT_TRUE(sim.app.RunUntil([&] { return sim.Count(waiting) == 0; }, 30.0));

    // Enough requests for every seat, on top of the guests already in, so a table stays empty
    // because it is closed and not for lack of guests.
    spawn(seats.AtBars + seats.AtTables[0] + seats.AtTables[1]);
    sim.app.RunFor(20.0);
    EXPECT_EQ(tablesTaken(), (std::vector<int>{seats.AtBars, 0, 0}));
    ContextsExtensions::GetEntityWithTableId(game, 0)->isLocked(false);
    ASSERT_TRUE(sim.app.RunUntil([&] { return tablesTaken()[1] == seats.AtTables[0]; }, 30.0));
    EXPECT_EQ(tablesTaken(), (std::vector<int>{seats.AtBars, seats.AtTables[0], 0}));
    sim.ExpectNoFaults();
}

// A seat freed in the very frame a waiting guest reaches the door: the guest walks on from the door, not from the
// far end of the street (and, where there is no street, the frame goes on).
TEST(Customers, AGuestWhoArrivesAsASeatIsFreedWalksOnFromWhereItStands)
{
    testing::SimulationApp sim;
    GameContext& game = sim.game();
    // Every free seat held for somebody else, so that the next guest has to wait at the door.
    GameEntity& elsewhere = RestaurantExtensions::CreateRestaurantEntity(game);
    // Collected first, because assigning a customer takes a seat out of the very group being
    // walked.
    std::vector<GameEntity*> seats;
    for (GameEntity& seat : game.GetGroup(GameMatcher::AllOf(GameMatcher::CustomerOrderSlot())
                                              .NoneOf(GameMatcher::CarSlot(), GameMatcher::AssignedCustomer())))
        seats.push_back(&seat);
    for (GameEntity* seat : seats)
        seat->ReplaceAssignedCustomer(elsewhere);
    GameEntity& request = RestaurantExtensions::CreateRestaurantEntity(game);
    request.isSpawnRequest(true);
    request.isPedestrian(true);
    const auto waiting = GameMatcher::AllOf(GameMatcher::Customer()).NoneOf(GameMatcher::AssignedOrderSlot());
    ASSERT_TRUE(sim.app.RunUntil([&] { return sim.Find(waiting) != nullptr; }, 30.0));
    GameEntity& guest = *sim.Find(waiting);
    ASSERT_TRUE(sim.app.RunUntil([&] { return guest.hasPath() && guest.hasSpeed(); }));
    ASSERT_FALSE(guest.hasAssignedOrderSlot());

    // The seat comes free just before the frame in which the walk to the door ends.
    ASSERT_TRUE(sim.app.RunUntil(
        [&] {
            // A guest without a path distance has the whole length left. Speed / 60 is the way
            // covered in one frame: at speed 3 that is 0.05, so the run stops once 0.05 or less
            // remains.
            const float left =
                guest.path().Value->Length() - (guest.hasPathDistance() ? guest.pathDistance().Value : 0);
            return left <= guest.speed().Value / 60.0f;
        },
        30.0));
    // Read before the seat is freed, because the next frame gives the guest a new path with
    // another end.
    const Vector3 door = guest.path().Value->Evaluate01(1).Position;
    seats.front()->RemoveAssignedCustomer();
    sim.app.Frame();
    ASSERT_TRUE(guest.hasAssignedOrderSlot());
    ASSERT_TRUE(guest.hasPath());
    EXPECT_LT(glm::distance(guest.path().Value->Evaluate01(0).Position, door), 0.5f);
    ASSERT_TRUE(sim.app.RunUntil([&] { return guest.isAttendable(); }, 30.0));
    sim.ExpectNoFaults();
}

class AccessTiles : public testing::WorldFixture
{
protected:
    AccessTiles() { AddFeature<CustomerSlotFeature>(); }

    // Only remembers the floor; LayFloor puts it on the area, so that the seats can be made in
    // between.
    GameEntity& Area(std::initializer_list<Vector2Int> floor)
    {
        GameEntity& area = game().CreateEntity();
        area.isArea(true);
        _area = &area;
        _floor = TileSet(floor);
        return area;
    }

    // Needs Area to have been called, as it dereferences _area.
    GameEntity& Seat(Vector2Int tile)
    {
        GameEntity& seat = game().CreateEntity();
        seat.isCustomerOrderSlot(true);
        seat.AddGridPosition(tile);
        seat.AddAssignedArea(*_area);
        return seat;
    }

    void LayFloor()
    {
        _area->ReplaceWalkableTiles(_floor);
        Step();
    }

    GameEntity* _area = nullptr;
    TileSet _floor;
};

TEST_F(AccessTiles, ASeatIsReachedFromItsFirstFreeNeighbourAndARowOfSeatsFromTheEndThatTouchesTheFloor)
{
    // {5, 5} touches both {5, 6} and {6, 5} and must take the first. Of the row only {2, 0}
    // touches {3, 0}, and the other two take over its tile. {20, 20} touches nothing and gets
    // none.
    Area({{5, 6}, {6, 5}, {8, 5}, {3, 0}});
    GameEntity& upAndRight = Seat({5, 5});
    GameEntity& leftOnly = Seat({9, 5});
    GameEntity& row0 = Seat({0, 0});
    GameEntity& row1 = Seat({1, 0});
    GameEntity& row2 = Seat({2, 0});
    GameEntity& cut = Seat({20, 20});
    LayFloor();

    EXPECT_EQ(upAndRight.accessPosition().Value, (Vector2Int{5, 6}));
    EXPECT_EQ(leftOnly.accessPosition().Value, (Vector2Int{8, 5}));
    for (GameEntity* seat : {&row0, &row1, &row2})
        EXPECT_EQ(seat->accessPosition().Value, (Vector2Int{3, 0}));
    EXPECT_FALSE(cut.hasAccessPosition());
    EXPECT_TRUE(engine.Console().Contains("Rip While"));

    // A new floor takes the tiles afresh.
    _floor = TileSet({{5, 4}});
    LayFloor();
    EXPECT_EQ(upAndRight.accessPosition().Value, (Vector2Int{5, 4}));
    EXPECT_FALSE(row2.hasAccessPosition());
}

} // namespace
} // namespace brindle
