/*
 * Pins the price, value, time and tier formulas of the restaurant chain and the events to exact
 * doubles, then checks in a running economy how they are used on entering and leaving a
 * restaurant. The formula tests build balancings directly on a bare context. The later tests step
 * a whole game, where the balancing appears with the entry and goes with the exit. Comparisons are
 * exact on purpose, so even a changed rounding or order of multiplication fails.
 */
#include "economy/balancing/Balancing.h"
#include "economy/currency/CoinExtension.h"
#include "support/EconomyGame.h"
#include "support/FreshContexts.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// No stat tree: every dish value is logged as missing its node and counts its profit bonus as 1.
class BalancingFormulas : public ::testing::Test
{
protected:
    // Belongs to the fixture and so outlives the balancings that the test bodies build on it as
    // locals.
    testing::FreshContexts _contexts;
};

TEST_F(BalancingFormulas, TiersBeginAtTheirShownLevels)
{
    const Balancing chain(0, *_contexts);
    const EventBalancingMoon event(*_contexts);
    struct Case
    {
        int Level, Tier, Previous, Next;
    };
    // Levels are counted from zero but shown from one: level 9 is shown as 10 and so opens tier 1,
    // with 25 as the next goal. From level 299 on the chain stays in tier 9, where the previous
    // and the next boundary are both 300.
    for (const Case& c : {Case{0, 0, 0, 10}, Case{8, 0, 0, 10}, Case{9, 1, 10, 25}, Case{24, 2, 25, 50},
                          Case{299, 9, 300, 300}, Case{5000, 9, 300, 300}})
    {
        EXPECT_EQ(chain.GetTier(c.Level), c.Tier) << c.Level;
        EXPECT_EQ(chain.GetPreviousTierLevel(c.Level), c.Previous) << c.Level;
        EXPECT_EQ(chain.GetNextTierLevel(c.Level), c.Next) << c.Level;
    }
    EXPECT_EQ(event.GetTier(299), 9);
    // Events go on where the chain stops: tier 10 begins at shown level 350, and 1000 is still
    // ahead at level 999.
    EXPECT_EQ(event.GetTier(349), 10);
    EXPECT_EQ(event.GetTier(999), 18);
    EXPECT_EQ(event.GetNextTierLevel(999), 1000);
    EXPECT_EQ(chain.TierMulti(0), 1.0);
    // The multiplier doubles with every tier, so level 9 in tier 1 gives 2 and level 299 in tier 9
    // gives 2 to the power of 9, or 512.
    EXPECT_EQ(chain.TierMulti(9), 2.0);
    EXPECT_EQ(chain.TierMulti(299), 512.0);
    EXPECT_EQ(chain.GetSlotUnlockTier(5), 10);
    EXPECT_EQ(event.GetSlotUnlockTier(2), 4);
    // A slot past the last one and a level below the range both throw, unlike a level above the
    // top tier, which is held at the last boundary.
    EXPECT_THROW(chain.GetSlotUnlockTier(6), std::out_of_range);
    EXPECT_THROW(chain.GetPreviousTierLevel(-2), std::out_of_range);
}

TEST_F(BalancingFormulas, ChainPricesValuesAndTimesToTheLastDigit)
{
    const Balancing first(0, *_contexts);
    EXPECT_EQ(first.GetUnlockPrice(0), 5.0);
    EXPECT_EQ(first.GetUnlockPrice(1), 250.0);
    EXPECT_EQ(first.GetUnlockPrice(2), 12500.0);
    EXPECT_EQ(first.GetUpgradePrice(0, 0), 3.0);
    // This is 3 times the float 1.26f widened to double, which explains the tail of digits.
    // Holding the factor as a double would give a different result.
    EXPECT_EQ(first.GetUpgradePrice(0, 1), 3.7799999713897705);
    EXPECT_EQ(first.GetItemValue(0, 0), 6.0);
    EXPECT_EQ(first.GetItemValue(1, 0), 320.0);
    EXPECT_EQ(first.GetItemValue(0, 3), 9.609676942557375);
    EXPECT_EQ(first.GetItemValue(0, 4), 10.883913409951274);
    EXPECT_EQ(first.GetItemValue(0, 9), 31.98408547206896);
    EXPECT_EQ(first.GetItemPrepTime(0), 5.0);
    EXPECT_EQ(first.GetItemPrepTime(2), 15.0);
    EXPECT_EQ(first.GetItemPrepTimeBase(1), 10.0);
    EXPECT_EQ(first.BaseSpeed(), 2.0f);
    EXPECT_EQ(first.TierFactor(), 2.0);
    EXPECT_EQ(first.GetCityPriceMultiplier(), 1.0);

    // Index 1 grows by ten a dish; the upgrade growth of 1.26 belongs to index 0 alone.
    const Balancing second(1, *_contexts);
    EXPECT_EQ(second.GetUnlockPrice(1), 50.0);
    EXPECT_EQ(second.GetItemValue(1, 0), 80.0);
    // Here the growth is 1.2f: 3 times its double value is 3.6000001430511475.
    EXPECT_EQ(Balancing(2, *_contexts).GetUpgradePrice(0, 1), 3.6000001430511475);

    // The base price of 5 is multiplied by the float 1.3f, the city price multiplier at index
    // 1000.
    EXPECT_EQ(Balancing(1000, *_contexts).GetUnlockPrice(0), 6.499999761581421);
    EXPECT_EQ(Balancing(14000, *_contexts).GetCityPriceMultiplier(), double(39.373745f));
    EXPECT_EQ(Balancing(15000, *_contexts).GetCityPriceMultiplier(), double(43.311119f));
}

TEST_F(BalancingFormulas, EventsShareTheirNumbersButForCookingTimes)
{
    const EventBalancingMine mine(*_contexts);
    const EventBalancingMoon moon(*_contexts);
    const EventBalancingPast past(*_contexts);
    EXPECT_EQ(mine.GetItemPrepTime(0), 13.0);
    EXPECT_EQ(mine.GetItemPrepTime(1), 23.0);
    EXPECT_EQ(moon.GetItemPrepTime(1), 25.0);
    EXPECT_EQ(past.GetItemPrepTimeBase(0), 15.0);
    // The casts give the braced list one element type, which the loop needs since the three events
    // are different classes.
    for (const IBalancing* event : {static_cast<const IBalancing*>(&mine), static_cast<const IBalancing*>(&moon),
                                    static_cast<const IBalancing*>(&past)})
    {
        EXPECT_EQ(event->GetUnlockPrice(1), 4000.0);
        EXPECT_EQ(event->GetUpgradePrice(1, 1), 2688.000011444092);
        EXPECT_EQ(event->GetItemValue(1, 2), 3732.4802966308653);
        EXPECT_EQ(event->GetCityPriceMultiplier(), 1.0);
    }
}

// A first visit whose starting-cash bonus stands at the given total, set by a source that exists before the entry.
double StartingCash(double bonus)
{
    testing::EconomyGame game;
    game.AddEconomy();
    game.Initialize();
    // A total of 1 is what the stat has without any source, so no source is made for it.
    if (bonus != 1.0)
    {
        GameEntity& source = game.game().CreateEntity();
        source.AddStatId(StatId{StatType::StartingCash});
        // The factor is added to the base of 1, so a wanted total of 251 needs a source of 250.
        source.AddIncreaseFactor(bonus - 1.0);
        source.isApply(true);
    }
    const BrindlecourtSavegame written = game.StepAndWrite();
    EXPECT_EQ(written.RestaurantSavegame->CashAmount, game.Cash());
    return game.Cash();
}

TEST(StartingCash, AFirstVisitGetsTheFirstStationsPriceAndOneAndTheBonusOnTop)
{
    // The first station costs 5, and one more makes 6. A total bonus of 251 then gives 6 + 251 =
    // 257, not 6 times 251.
    EXPECT_EQ(StartingCash(1.0), 6.0);
    // The total multiplier is added, base included; it does not multiply the cash.
    EXPECT_EQ(StartingCash(251.0), 257.0);
}

TEST(StartingCash, TheBalancingLivesExactlyAsLongAsTheRestaurant)
{
    testing::EconomyGame game(testing::EconomyGame::NewSavegame(),
                              std::make_shared<testing::TestWorld>(std::vector<int>{3, 1}));
    game.AddEconomy();
    game.Initialize();
    // Initialize alone does not create the balancing; it comes with the entry in the first step.
    EXPECT_FALSE(game.game().hasBalancing());
    game.Step();
    ASSERT_TRUE(game.game().hasBalancing());
    EXPECT_EQ(game.game().balancing().Value->GetUnlockPrice(1), 250.0);
    game.game().isExitRestaurant(true);
    game.Step();
    EXPECT_FALSE(game.game().hasBalancing());
    game.game().ReplaceEnterRestaurant(1000);
    game.Step();
    // The price is that of index 1000, which shows that the new entry got its own balancing and
    // not the earlier one with its price of 5.
    EXPECT_EQ(game.game().balancing().Value->GetUnlockPrice(0), 6.499999761581421);
    // The brackets fix the order of multiplication, because another order could round the last
    // digit differently and fail the exact comparison.
    EXPECT_EQ(BalancingExtensions::GetNextRestaurantPrice(game.game(), 0, 0), (3.0 * double(1.3f)) * 1.1);
}

} // namespace
} // namespace brindle
