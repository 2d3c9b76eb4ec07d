/*
 * Checks how completed orders pile up tips on a slot, how a tap turns the pile into a sale, and
 * which slot a table is bound to. The fixture sets the stats and one slot, and Complete() takes
 * one finished order through one step. The tests then follow the slot's assigned tip to the pile
 * entity.
 */
#include "economy/stats/StatTreeExtensions.h"
#include "simulation/input/InputFeature.h"
#include "simulation/tips/TipsFeature.h"
#include "world/WorldFixture.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

class Tips : public testing::WorldFixture
{
protected:
    Tips()
    {
        AddFeature<InputFeature>();
        AddFeature<TipsFeature>();
        // The tests count on every completed order leaving a tip: the exact sums below allow for
        // no miss.
        StatTreeExtensions::CreateStatNode(game(), StatType::TipChanceMultiplier, StatLayerType::Restaurant, 0)
            .ReplaceTotalMultiplier(1.9);
        StatTreeExtensions::CreateStatNode(game(), StatType::TipValueMultiplier, StatLayerType::Restaurant, 0);
        game().SetIdleCashProduction(2.0);
        slot.isTipSlot(true);
        slot.AddPosition({3, 4});
    }

    void Complete()
    {
        GameEntity& order = game().CreateEntity();
        order.isOrder(true);
        order.AddAssignedTipSlot(slot);
        order.isComplete(true);
        Step();
    }

    GameEntity& slot = game().CreateEntity();
};

TEST_F(Tips, OrdersOnOneSlotMakeOnePileThatATapPaysOutAsASale)
{
    Complete();
    Complete();
    Complete();
    ASSERT_TRUE(slot.hasAssignedTip());
    GameEntity& pile = slot.assignedTip().Value.Get();
    EXPECT_DOUBLE_EQ(pile.tip().Value, 3 * 600.0);
    // Later orders add to the first one's pile instead of making piles of their own.
    EXPECT_EQ(game().GetGroup(GameMatcher::Tip()).Count(), 1);

    // The tap is 0.2 and 0.1 away from the slot at (3, 4), so it need not hit the exact point.
    game().ReplacePointerClick(Vector2{3.2f, 4.1f});
    Step();
    EXPECT_TRUE(pile.isDestroyed());
    EXPECT_FALSE(slot.hasAssignedTip());
    GameEntity* sale = nullptr;
    for (GameEntity& e : game().GetGroup(GameMatcher::Sale()))
        sale = &e;
    ASSERT_NE(sale, nullptr);
    EXPECT_DOUBLE_EQ(sale->sale().Value, 1800.0);
    EXPECT_EQ(sale->currencyType().Value, CurrencyType::Cash);

    // The next tip starts a pile of its own.
    Complete();
    ASSERT_TRUE(slot.hasAssignedTip());
    EXPECT_DOUBLE_EQ(slot.assignedTip().Value.Get().tip().Value, 600.0);
}

TEST_F(Tips, EachTableIsBoundToItsNearestTipSlotTheFirstOfEquallyNearOnes)
{
    GameEntity& other = game().CreateEntity();
    other.isTipSlot(true);
    other.AddPosition({7, 4});
    GameEntity& between = game().CreateEntity();
    between.isCustomerDeliverSlot(true);
    // Tile (5, 4) is 2 away from both slots; the fixture's slot was created first and wins.
    between.AddGridPosition({5, 4});
    GameEntity& beside = game().CreateEntity();
    beside.isCustomerDeliverSlot(true);
    // Tile (8, 3) is one step diagonally from (7, 4) but five columns from (3, 4).
    beside.AddGridPosition({8, 3});
    Step();
    EXPECT_EQ(between.assignedTipSlot().Value, slot);
    EXPECT_EQ(beside.assignedTipSlot().Value, other);
}

} // namespace
} // namespace brindle
