/*
 * Drives the reward feature by putting claims or purchase results on reward entities, stepping the
 * game and reading what reached the gems, the tickets, the chests and the event's tier. A reward
 * is claimed on its own or through an offer that holds several. The gem balance is a running
 * total, so tests compare it with an amount taken before the claim. The entity of the gem currency
 * also carries the count and the screen position of the particles that fly for a gem reward.
 */
#include "economy/ads/AdTicketsFeature.h"
#include "economy/currency/CoinExtension.h"
#include "liveops/rewards/RewardFeature.h"
#include "model/CurrencySources.h"
#include "support/EconomyGame.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::EconomyGame;

// A restaurant entered a frame ago, with the ad tickets and the reward feature behind the economy, as in the game, and
// a chest maker that makes bare locked chests.
class Rewards : public ::testing::Test
{
protected:
    Rewards()
    {
        _game.AddEconomy();
        _game.AddFeature<AdTicketsFeature>();
        // The maker locks each chest it returns, so an unlocked chest in a test shows that the
        // reward itself opened it.
        _game.AddFeature<RewardFeature>([](GameContext& game, int type) -> GameEntity& {
            GameEntity& chest = game.CreateEntity();
            chest.isEquipmentChest(true);
            chest.isLocked(true);
            chest.AddEquipmentChestType(type);
            return chest;
        });
        _game.Initialize();
        _game.Step();
    }

    GameContext& game() { return _game.game(); }

    GameEntity& GemReward(double amount, const char* source = CurrencySources::GemPackage)
    {
        GameEntity& e = game().CreateEntity();
        e.isGemReward(true);
        e.AddRewardAmount(amount);
        e.AddGemSource(source);
        return e;
    }

    // Collects the chests into a list of its own on each call, so a caller can destroy chests
    // while walking the result without changing the group under its loop.
    std::vector<GameEntity*> Chests()
    {
        std::vector<GameEntity*> chests;
        for (GameEntity& e : game().GetGroup(GameMatcher::EquipmentChest()))
            chests.push_back(&e);
        return chests;
    }

    // An absent ticket component counts as 0 tickets.
    int Tickets() { return game().hasAdTickets() ? game().adTickets().Value : 0; }
    GameEntity& Wallet() { return *ContextsExtensions::GetEntityWithCurrency(game(), CurrencyType::Gems); }

    // An offer of two big chests, 100 gems and 5 tickets, as authored.
    GameEntity& Offer()
    {
        RewardsConfig config;
        // The first number of an entry is its sorting order: gems are pushed first here, but the
        // tickets with 0 come before them in the finished list.
        config.GemRewards.push_back({{1, false}, 100});
        config.AdTicketRewards.push_back({{0, false}, 5});
        // Type 1 and amount 2: the grant makes two chests of type 1.
        config.ChestReward.push_back({{2, true}, 1, 2});
        GameEntity& offer = game().CreateEntity();
        RewardExtensions::CreateRewards(game(), offer, config);
        return offer;
    }

    EconomyGame _game;
};

TEST_F(Rewards, AnOffersPurchaseGrantsEveryKindInTheFrameOfItsResultAndAFailureNothing)
{
    GameEntity& offer = Offer();
    const double gems = _game.Gems();

    offer.AddIapPurchaseResult(false);
    _game.Step();
    EXPECT_EQ(_game.Gems(), gems);
    EXPECT_EQ(Tickets(), 0);
    EXPECT_TRUE(Chests().empty());

    offer.AddIapPurchaseResult(true);
    _game.Step();
    EXPECT_EQ(_game.Gems(), gems + 100);
    // The particles are capped, not the gems: 100 gems fly as 20 particles.
    EXPECT_EQ(Wallet().count().Value, 20);
    EXPECT_EQ(Tickets(), 5);
    ASSERT_EQ(Chests().size(), 2u);
    EXPECT_EQ(Chests()[0]->equipmentChestType().Value, 1);

    // The rewards outlive their claim: the next purchase grants again.
    offer.isClaim(true);
    _game.Step();
    EXPECT_EQ(_game.Gems(), gems + 200);
    EXPECT_EQ(Tickets(), 10);
    EXPECT_EQ(Chests().size(), 4u);
}

// A kill right after the purchase's own write must not leave the gems without the tickets.
TEST_F(Rewards, APurchaseWrittenInTheFrameOfItsResultHoldsEveryKindItGranted)
{
    GameEntity& offer = Offer();
    const double gems = _game.Gems();

    offer.AddIapPurchaseResult(true);
    const BrindlecourtSavegame written = _game.StepAndWrite();
    EXPECT_EQ(written.CurrencySavegame->GemAmount, gems + 100);
    ASSERT_TRUE(written.AdTicketSavegame);
    EXPECT_EQ(written.AdTicketSavegame->Amount, 5);
}

TEST_F(Rewards, AnOffersRewardsAreListedByTheirSortingOrder)
{
    GameEntity& offer = Offer();
    const auto& list = offer.rewards().Value;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0].Get().isAdTicketReward());
    EXPECT_TRUE(list[1].Get().isGemReward());
    EXPECT_EQ(list[1].Get().gemSource().Value, CurrencySources::OfferPurchase);
    EXPECT_TRUE(list[2].Get().isChestReward());
    EXPECT_EQ(list[2].Get().rewardAmount().Value, 2);
}

TEST_F(Rewards, AGemPackIsClaimedByItsOwnPurchaseEveryTimeAndFliesAtMostTwentyParticles)
{
    // With 7 gems the particle count equals the amount, with 500 it stops at 20.
    for (double amount : {7.0, 500.0})
    {
        GameEntity& pack = GemReward(amount);
        pack.isSingleReward(true);
        // Taken anew in each round, since the 14 gems of the first pack are still in the balance
        // during the second.
        const double gems = _game.Gems();
        pack.AddIapPurchaseResult(true);
        pack.ReplaceScreenPosition({40, 80});
        _game.Step();
        // The same entity is bought a second time, so a claim must not use up the pack: two
        // purchases of 7 pay 14.
        pack.AddIapPurchaseResult(true);
        _game.Step();
        EXPECT_EQ(_game.Gems(), gems + 2 * amount);
        EXPECT_EQ(Wallet().count().Value, amount < 20 ? 7 : 20);
        EXPECT_EQ(Wallet().screenPosition().Value.x, 40);
    }
}

TEST_F(Rewards, TwoGemRewardsInOneFrameLeaveTheLastOnesParticles)
{
    GameEntity& first = GemReward(3);
    GameEntity& second = GemReward(9);
    first.ReplaceScreenPosition({1, 1});
    second.ReplaceScreenPosition({2, 2});
    const double gems = _game.Gems();
    // Both claims fall into one step. The gems add up, 3 and 9 to 12, but the wallet holds a
    // single count and position, so the second reward's 9 particles at x 2 replace the first
    // one's.
    first.isClaim(true);
    second.isClaim(true);
    _game.Step();
    EXPECT_EQ(_game.Gems(), gems + 12);
    EXPECT_EQ(Wallet().count().Value, 9);
    EXPECT_EQ(Wallet().screenPosition().Value.x, 2);
}

TEST_F(Rewards, ChestsComeOneForEachWholeNumberBelowTheAmountAndOpenOnlyWhenSaid)
{
    struct Case
    {
        double Amount;
        bool InstantOpen;
        size_t Chests;
    };
    // Counting 0, 1, 2 while below 2.5 gives three chests, 1 gives one, and 0 or -1 give none.
    for (const Case& c : {Case{0, false, 0}, Case{-1, false, 0}, Case{1, true, 1}, Case{2.5, false, 3}})
    {
        // The chests of the previous row go first, so that the count below is this row's alone.
        for (GameEntity* chest : Chests())
            chest->Destroy();
        GameEntity& reward = game().CreateEntity();
        reward.isChestReward(true);
        reward.AddEquipmentChestType(0);
        reward.AddRewardAmount(c.Amount);
        reward.isInstantOpen(c.InstantOpen);
        reward.isClaim(true);
        _game.Step();
        ASSERT_EQ(Chests().size(), c.Chests) << c.Amount;
        for (GameEntity* chest : Chests())
            EXPECT_EQ(chest->isLocked(), !c.InstantOpen);
        reward.Destroy();
    }
}

TEST_F(Rewards, ABadgeOnlyEverRisesAndAClaimWithoutAKindChangesNothing)
{
    GameEntity& event = game().CreateEntity();
    event.isActiveEvent(true);
    // The event's tier goes 1, 1, 2, 2 through these claims: the 0 and the last 1 are claimed
    // without effect.
    for (int tier : {1, 0, 2, 1})
    {
        GameEntity& badge = game().CreateEntity();
        badge.AddBadgeReward(tier);
        badge.isClaim(true);
        _game.Step();
    }
    EXPECT_EQ(event.eventTier().Value, 2);

    const double gems = _game.Gems();
    GameEntity& nothing = game().CreateEntity();
    // It has an amount and a claim but no flag that says what is given, so neither gems nor
    // tickets may move.
    nothing.AddRewardAmount(10);
    nothing.isClaim(true);
    _game.Step();
    EXPECT_EQ(_game.Gems(), gems);
    EXPECT_EQ(Tickets(), 0);
}

} // namespace
} // namespace brindle
