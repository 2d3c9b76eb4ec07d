/*
 * Takes offers through purchase in a running economy and checks the wallets, the savegame and the
 * tracked currency events. An offer is an entity with a price and a currency; a step decides
 * whether it is affordable, and a isTryBuy request is settled in a following step. What remains of
 * the offer depends on its flags: a plain one loses its price, while upgradable and
 * multi-purchasable ones keep it. The later tests cover sales, rewards and the wallets outside a
 * purchase.
 */
#include "economy/currency/CoinExtension.h"
#include "economy/stats/StatTreeExtensions.h"
#include "support/EconomyGame.h"
#include "support/RecordingTracker.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::EconomyGame;

// A restaurant entered a frame ago, with the given cash and gems.
class Buying : public ::testing::Test
{
protected:
    Buying()
    {
        // The recorder is in place before Initialize, so it also hears whatever is tracked while
        // the first restaurant is entered.
        _game.contexts().service.SetTrackingService(_tracker);
        _game.AddEconomy();
        // The bought flag is gone once the step returns, so purchases are noted from inside the
        // frame. The level is the one visible at that moment, and -1 stands for an entity without
        // a level.
        _game.AddProbe([this] {
            for (GameEntity& e : game().GetGroup(GameMatcher::Bought()))
                _boughtLevels.push_back(e.hasLevel() ? e.level().Value : -1);
        });
        _game.Initialize();
        // The cash wallet exists only inside a restaurant, so one step has to enter it before a
        // test can set money.
        _game.Step();
    }

    GameContext& game() { return _game.game(); }

    // Sets both balances outright. Unlike AddCurrencyAmount this reports nothing to the tracker,
    // so tests may compare the recorded events with their own purchases alone.
    void SetMoney(double cash, double gems)
    {
        CoinExtension::ReplaceCurrencyAmount(game(), CurrencyType::Cash, cash);
        CoinExtension::ReplaceCurrencyAmount(game(), CurrencyType::Gems, gems);
    }

    // A new offer is not yet judged: a step has to run before isAffordable says anything about it.
    GameEntity& Offer(double price, CurrencyType type = CurrencyType::Cash)
    {
        GameEntity& e = game().CreateEntity();
        e.AddPrice(price);
        e.AddCurrencyType(type);
        return e;
    }

    std::shared_ptr<testing::RecordingTracker> _tracker = std::make_shared<testing::RecordingTracker>();
    EconomyGame _game;
    std::vector<int> _boughtLevels;
};

TEST_F(Buying, APriceEqualToTheBalanceIsAffordableAndLeavesNothing)
{
    SetMoney(10, 0);
    GameEntity& offer = Offer(10);
    _game.Step();
    EXPECT_TRUE(offer.isAffordable());

    offer.isTryBuy(true);
    _game.Step();
    EXPECT_EQ(_game.Cash(), 0.0);
    EXPECT_EQ(_boughtLevels.size(), 1u);
    // A plain offer is used up by the purchase. Without its price and currency it cannot be bought
    // a second time.
    EXPECT_FALSE(offer.hasPrice());
    EXPECT_FALSE(offer.hasCurrencyType());
    EXPECT_FALSE(offer.isBought());
    EXPECT_TRUE(_tracker->Currency.empty());
    // Saved in the frame after the spend.
    _game.Step();
    EXPECT_EQ(_game.savegame().RestaurantSavegame->CashAmount, 0.0);
}

// Both offers are affordable at 10 when the requests are made, but the first purchase leaves 3.
// The balance must therefore be checked again for each request, not once for the frame.
TEST_F(Buying, TwoRequestsInOneFrameNeverOverdraw)
{
    SetMoney(10, 0);
    GameEntity& first = Offer(7);
    GameEntity& second = Offer(7);
    _game.Step();
    first.isTryBuy(true);
    second.isTryBuy(true);
    _game.Step();

    EXPECT_EQ(_game.Cash(), 3.0);
    // Exactly one of the two has lost its price, whichever was served first.
    EXPECT_NE(first.hasPrice(), second.hasPrice());
    EXPECT_FALSE(first.isAffordable());
    EXPECT_FALSE(second.isAffordable());
}

TEST_F(Buying, ANotAffordableRequestDoesNothing)
{
    SetMoney(5, 0);
    GameEntity& offer = Offer(7);
    _game.Step();
    // The request is made although 5 does not cover 7. It must leave the balance and the offer as
    // they were.
    offer.isTryBuy(true);
    _game.Step();
    EXPECT_EQ(_game.Cash(), 5.0);
    EXPECT_TRUE(offer.hasPrice());
    EXPECT_TRUE(_boughtLevels.empty());
}

TEST_F(Buying, AClaimTakesItForNothing)
{
    SetMoney(0, 0);
    GameEntity& gift = Offer(100);
    GameEntity& upgrade = Offer(100);
    upgrade.isUpgradable(true);
    upgrade.AddLevel(0);
    upgrade.AddMaxLevel(3);
    _game.Step();
    for (GameEntity* e : {&gift, &upgrade})
    {
        // The claim replaces the payment but not the request, so both flags are set. With an empty
        // wallet, a price of 100 would otherwise block the purchase.
        e->isClaim(true);
        e->isTryBuy(true);
    }
    _game.Step();
    EXPECT_EQ(_game.Cash(), 0.0);
    // The gift has no level and is noted as -1; the upgrade rose from 0 to 1 before the probe ran.
    EXPECT_EQ(_boughtLevels, (std::vector<int>{-1, 1}));
    EXPECT_FALSE(gift.hasPrice());
    // An upgradable entity keeps its price for the next level, even when this one was free.
    EXPECT_TRUE(upgrade.hasPrice());
}

TEST_F(Buying, AGemPackCanBeBoughtAgainAndEachSpendIsReportedWithItsSink)
{
    SetMoney(0, 30);
    GameEntity& pack = Offer(12, CurrencyType::Gems);
    pack.isMultiPurchasable(true);
    pack.AddGemSink("shop_boost");
    for (int i = 0; i < 2; ++i)
    {
        // A step before each request lets the pack be judged against the new balance: 30, then 18,
        // which leaves 6 after the second purchase.
        _game.Step();
        pack.isTryBuy(true);
        _game.Step();
    }
    EXPECT_EQ(_game.Gems(), 6.0);
    EXPECT_TRUE(pack.hasPrice());
    // Each purchase is its own event with the price paid, so two equal events of 12 are expected
    // and not a single one of 24.
    const testing::RecordingTracker::CurrencyEvent spent{"spent", "Gems", 12, "shop_boost"};
    EXPECT_EQ(_tracker->Currency, (std::vector<testing::RecordingTracker::CurrencyEvent>{spent, spent}));
    _game.Step();
    EXPECT_EQ(_game.savegame().CurrencySavegame->GemAmount, 6.0);
}

TEST_F(Buying, AGemPriceWithoutASinkFailsBeforeAnythingIsHandedOver)
{
    SetMoney(0, 30);
    GameEntity& pack = Offer(12, CurrencyType::Gems);
    _game.Step();
    pack.isTryBuy(true);
    // The exception reaches the caller wrapped as a system failure. The missing sink must be
    // noticed before the pack is marked as bought and before gems are taken, as the two checks
    // below show.
    EXPECT_THROW(_game.Step(), ecs::SystemFailure);
    EXPECT_FALSE(pack.isBought());
    EXPECT_EQ(_game.Gems(), 30.0);
}

TEST_F(Buying, ABoughtUpgradableRisesOneLevelUpToItsCeiling)
{
    SetMoney(100, 0);
    GameEntity& station = Offer(10);
    station.isUpgradable(true);
    station.AddLevel(4);
    station.AddMaxLevel(5);
    _game.Step();
    EXPECT_FALSE(station.isMax());
    station.isTryBuy(true);
    _game.Step();
    // The owner sees the new level in the purchase frame.
    EXPECT_EQ(_boughtLevels, std::vector<int>{5});
    EXPECT_TRUE(station.isMax());
    EXPECT_TRUE(station.hasPrice());
    EXPECT_EQ(_game.Cash(), 90.0);

    // A level set past the ceiling by other means is pulled back to 5 in the next step, and going
    // down to 2 clears isMax again, so the flag follows the level in both directions.
    station.ReplaceLevel(9);
    _game.Step();
    EXPECT_EQ(station.level().Value, 5);
    EXPECT_TRUE(station.isMax());
    station.ReplaceLevel(2);
    _game.Step();
    EXPECT_FALSE(station.isMax());
}

TEST_F(Buying, ARevertableUpgradableKeepsTheLevelItHadBeforeItsFirstPurchase)
{
    SetMoney(100, 0);
    GameEntity& station = Offer(10);
    station.isUpgradable(true);
    station.isRevertable(true);
    station.AddLevel(2);
    station.AddMaxLevel(9);
    for (int i = 0; i < 2; ++i)
    {
        _game.Step();
        station.isTryBuy(true);
        _game.Step();
    }
    EXPECT_EQ(station.level().Value, 4);
    // The level goes from 2 to 3 to 4. The value to return to is stored at the first purchase, and
    // the second must not overwrite it with 3.
    EXPECT_EQ(station.revertableLevel().Value, 2);
}

TEST_F(Buying, AnyPriceOrBalanceChangeReconsidersEveryOffer)
{
    SetMoney(10, 0);
    GameEntity& cheap = Offer(8);
    GameEntity& dear = Offer(20);
    _game.Step();
    EXPECT_TRUE(cheap.isAffordable());
    EXPECT_FALSE(dear.isAffordable());

    // Raising the balance behind the wallet's back changes nothing until a price or amount is set.
    ContextsExtensions::GetEntityWithCurrency(game(), CurrencyType::Cash)->amount().Value = 50;
    _game.Step();
    EXPECT_FALSE(dear.isAffordable());
    // The new price on the cheap offer also brings the dear one up for review, and 20 is now
    // within the balance of 50.
    cheap.ReplacePrice(9);
    _game.Step();
    EXPECT_TRUE(dear.isAffordable());
}

TEST_F(Buying, ASaleIsScaledOnceInItsFrameAndPaidInTheNext)
{
    SetMoney(0, 0);
    GameEntity& boost = game().CreateEntity();
    boost.AddStatId(StatId{StatType::SaleMultiplier});
    boost.AddMultiplier(2.5);
    boost.isApply(true);
    // The multiplier has to be counted into the stat before the sale appears, hence a step of its
    // own.
    _game.Step();

    GameEntity* sale = nullptr;
    bool made = false;
    // The guard lets the probe make one sale only, although it runs again in the step that pays it
    // out.
    _game.AddProbe([&] {
        if (made)
            return;
        made = true;
        sale = &game().CreateEntity();
        sale->AddSale(10);
        sale->AddCurrencyType(CurrencyType::Cash);
    });
    _game.Step();
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->sale().Value, 25.0);
    EXPECT_EQ(_game.Cash(), 0.0);
    _game.Step();
    // The sale of 10 is scaled by 2.5 to 25 and then paid as it stands. Scaling it again at payout
    // would give 62.5.
    EXPECT_EQ(_game.Cash(), 25.0);
    EXPECT_TRUE(_tracker->Currency.empty());
}

TEST_F(Buying, AWriteHoldsWhatTheFrameEarnedAndSpentWhereverItHappened)
{
    SetMoney(10, 5);
    GameEntity& offer = Offer(7);
    _game.Step();
    offer.isTryBuy(true);
    // A reward granted late in the frame of the purchase, after the wallets' own copies ran.
    bool granted = false;
    _game.AddProbe([&] {
        if (!granted)
            CoinExtension::AddCurrencyAmount(game(), CurrencyType::Gems, 20, "gift");
        // The flag keeps the gift to one, so the gems end at 5 + 20 = 25 even if the probe runs
        // more than once.
        granted = true;
    });
    const BrindlecourtSavegame written = _game.StepAndWrite();
    EXPECT_EQ(written.RestaurantSavegame->CashAmount, 3.0);
    EXPECT_EQ(written.CurrencySavegame->GemAmount, 25.0);
}

TEST_F(Buying, GemsReceivedAreReportedInWholeGemsHalvesToEven)
{
    SetMoney(0, 0);
    // The wallet keeps the fractions and ends on 6.0, while the tracker gets whole numbers: 2.5
    // becomes 2 and 3.5 becomes 4, each the nearest even number.
    CoinExtension::AddCurrencyAmount(game(), CurrencyType::Gems, 2.5, "gift");
    GameEntity& wallet = CoinExtension::AddCurrencyAmount(game(), CurrencyType::Gems, 3.5, "");
    EXPECT_EQ(wallet.amount().Value, 6.0);
    EXPECT_EQ(_tracker->Currency, (std::vector<testing::RecordingTracker::CurrencyEvent>{
                                      {"received", "Gems", 2, "gift"}, {"received", "Gems", 4, ""}}));
}

TEST_F(Buying, ThereIsNoCashBetweenRestaurants)
{
    game().isExitRestaurant(true);
    _game.Step();
    // With no wallet for a currency, both reading and adding throw rather than treat it as zero.
    // Gems are not tied to the restaurant and can still be read.
    EXPECT_THROW(CoinExtension::GetCurrencyAmount(game(), CurrencyType::Cash), std::runtime_error);
    EXPECT_THROW(CoinExtension::AddCurrencyAmount(game(), CurrencyType::SkillPoint, 1, ""), std::runtime_error);
    EXPECT_EQ(_game.Gems(), 0.0);
}

} // namespace
} // namespace brindle
