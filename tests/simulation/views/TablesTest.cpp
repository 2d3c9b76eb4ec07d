/*
 * Runs a whole simulation and follows one table from locked and hidden, through being wrapped as a
 * gift, to open, checking the entity's flags and its linked view's visual side by side.
 */
#include "../SimulationApp.h"

#include "engine/scene/SceneObject.h"
#include "generated/GameMatcher.h"
#include "world/tables/TablesFeature.h"

namespace brindle::testing
{
namespace
{

TEST(Tables, StartLockedAndHiddenAndOpenTheirGiftToShowTheTableAndSendItsGuests)
{
    SimulationApp sim;
    ASSERT_EQ(sim.Count(GameMatcher::TableId()), 2) << "Brindle Corner lays two tables";
    GameEntity& table = *ContextsExtensions::GetEntityWithTableId(sim.game(), 0);
    EXPECT_TRUE(table.isLocked());
    ASSERT_TRUE(table.hasViewObjectLink());
    TableView& view = *table.viewObjectLink().Value->Get<TableView>();
    ASSERT_NE(view.Visual(), nullptr);
    EXPECT_FALSE(view.Visual()->ActiveSelf());
    EXPECT_EQ(table.position().Value, (Vector2{2, 3}));

    // What a bought table upgrade does: the table is wrapped, seating two more.
    table.isGift(true);
    table.isClickable(true);
    table.AddUpgradeCount(2);
    sim.app.Frame();
    const int requests = sim.Count(GameMatcher::SpawnRequest());
    table.isGift(false);
    sim.app.Frame();
    EXPECT_FALSE(table.isLocked());
    EXPECT_FALSE(table.isClickable());
    EXPECT_TRUE(view.Visual()->ActiveSelf());
    // A request may already have become a customer by the end of the frame, so both are counted
    // together: with no requests beforehand, the two added seats must show as a sum of at least 2.
    EXPECT_GE(sim.Count(GameMatcher::Customer()) + sim.Count(GameMatcher::SpawnRequest()), requests + 2);
    sim.ExpectNoFaults();
}

} // namespace
} // namespace brindle::testing
