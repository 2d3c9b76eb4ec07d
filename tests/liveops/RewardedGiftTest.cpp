/*
 * Plays the gift visitor in the whole running game: the visitor is brought onto the floor, its
 * tile is tapped through the camera, and the popup that opens is paid or closed. The ways out are
 * an ad ticket, a watched ad, and closing without either. Each test reads what it needs from the
 * visitor before the popup ends, because the visitor's entity is gone afterwards. The last test
 * does without the fixture and checks that a locked feature brings no visitor.
 */
#include "economy/ads/RewardedAdButton.h"
#include "economy/currency/CoinExtension.h"
#include "economy/stats/StatTreeExtensions.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ViewButton.h"
#include "generated/Contexts.h"
#include "liveops/gift/RewardedGiftViews.h"
#include "model/config/IRewardedGiftConfig.h"
#include "platform/ads/AdMediation.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::TestApp;

// Null for a missing object as well as for one that is hidden, itself or through a parent, so a
// test can wait until the object shows.
SceneObject* ShownAt(TestApp& app, std::string_view path)
{
    SceneObject* object = app.Engine().Scene().Find(path);
    return object && object->ActiveInHierarchy() ? object : nullptr;
}

// The whole game in its first restaurant, where the test lets the visitor come at once: it comes by itself from the
// chain's third restaurant on and in the event restaurants.
class GiftVisitor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.StartAndWaitForGame();
        ASSERT_TRUE(app.RunUntil([&] { return Game().isRewardedGiftFeature(); }));
        // The gift is worth some of what the restaurant earns while idle: a new game's first restaurant earns
        // nothing yet.
        Game().ReplaceIdleCashProduction(12.5);
        // The production and the unlocking get a frame each, so that what reacts to them has run
        // before the timer is looked for.
        app.Frame();
        GameEntity& feature = *Game().rewardedGiftFeatureEntity();
        feature.isLocked(false);
        app.Frame();
        ASSERT_TRUE(feature.hasTimer()) << "the first visit is on its way";
        // Shortens the wait for the first visit to 0.1 seconds.
        feature.ReplaceTimer(0.1);
        ASSERT_TRUE(app.RunUntil([&] { return Game().isRewardedGift(); }, 2.0));
        app.RunFor(0.6);
    }

    GameContext& Game() { return app.Contexts().game; }
    // Works only while a visitor is there: the entity is dereferenced unchecked, so currency and
    // amount are read before the gift is given or the popup closed.
    GameEntity& Visitor() { return *Game().rewardedGiftEntity(); }

    // A tap on the restaurant's floor at the visitor's tile.
    void TapVisitor()
    {
        // The tile's coordinates serve as world coordinates at height 0, and the camera turns them
        // into the screen point for the pointer. The tap therefore lands on the visitor wherever
        // the camera stands.
        const Vector2Int tile = Visitor().gridPosition().Value;
        Camera* camera = app.Engine().Scene().Find("MainCamera/MainCamera")->Get<Camera>();
        ASSERT_NE(camera, nullptr);
        const Vector3 at = camera->WorldToScreenPoint({float(tile.x), float(tile.y), 0.0f});
        app.Engine().Input().PointerDown({at.x, at.y});
        app.Engine().Input().PointerUp({at.x, at.y});
        app.Frame();
        app.RunFor(0.3);
    }

    // Finds the popup by type among the child views of its entity's view. It throws where a test
    // would assert, because a function that returns a reference cannot use gtest's ASSERT macros;
    // gtest reports the exception as a failure of the test.
    RewardedGiftPopupView& Popup()
    {
        GameEntity* popup = Game().rewardedGiftUiViewEntity();
        if (!popup || !popup->hasEntityViewOld())
            throw std::runtime_error("the gift's popup is not there");
        for (const auto& child : popup->entityViewOld().Value->ChildViews)
            if (auto* view = dynamic_cast<RewardedGiftPopupView*>(child.Get()))
                return *view;
        throw std::runtime_error("the gift's popup has no view");
    }

    double Wallet(CurrencyType type) { return CoinExtension::GetCurrencyAmount(Game(), type); }

    TestApp app;
};

TEST_F(GiftVisitor, ATicketPaysTheGiftOnceAndASecondTapOnTheClosingPopupIsIgnored)
{
    // With tickets in stock the popup's button takes one of them, and no ad has to be watched.
    Game().ReplaceAdTickets(2);
    TapVisitor();
    ASSERT_TRUE(Visitor().isSelected());
    RewardedGiftPopupView& popup = Popup();
    ASSERT_TRUE(popup.RewardedAdButton->Button()->Object().ActiveInHierarchy());
    const CurrencyType currency = Visitor().currencyType().Value;
    const double gift = Visitor().rewardAmount().Value;
    const IRewardedGiftConfig& config = *Game().rewardedGiftConfig().Value;
    const auto total = [&](StatType type) {
        return StatTreeExtensions::GetTotalMultiplier(Game(), type, StatLayerType::Restaurant, 0);
    };
    // The visitor brings cash or gems, and the test accepts both. Cash is the idle production
    // times the configured seconds, raised by two multipliers: 60 seconds at 12.5 with multipliers
    // of 1 would give 750. Gems are the larger of the configured amount and the multiplier, not
    // their product.
    if (currency == CurrencyType::Cash)
        EXPECT_DOUBLE_EQ(gift, total(StatType::InvestorCashValueMultiplier) *
                                   (total(StatType::SaleMultiplier) * (12.5 * config.IdleCashSeconds())));
    else
        EXPECT_DOUBLE_EQ(gift, std::max(double(config.Gems()), total(StatType::InvestorGemValueMultiplier)));
    const double before = Wallet(currency);

    app.Tap(popup.RewardedAdButton->Button()->Object());
    // The popup is still shrinking away: the visitor it was opened for has gone.
    app.Tap(popup.RewardedAdButton->Button()->Object());
    app.RunFor(0.5);

    EXPECT_DOUBLE_EQ(Wallet(currency), before + gift);
    EXPECT_EQ(Game().adTickets().Value, 1) << "one ticket for one gift";
    EXPECT_FALSE(Game().isRewardedGift()) << "the visitor leaves with the gift given";
    // The next visit's timer starts at the full interval when the gift is given. Half a second has
    // run since, and the tolerance of 0.1 covers the frames around the taps.
    EXPECT_NEAR(Game().rewardedGiftFeatureEntity()->timer().Value,
                Game().rewardedGiftConfig().Value->SecondsBetweenSpawn() - 0.5, 0.1)
        << "and the next one is on its way";
    EXPECT_EQ(app.Engine().ExceptionCount(), 0);
}

TEST_F(GiftVisitor, AWatchedAdPaysTheGift)
{
    // This test hands out no tickets, so the button depends on an ad that is ready before the
    // popup is opened.
    ASSERT_TRUE(app.RunUntil([&] { return Game().isRewardedAdsReady(); }));
    TapVisitor();
    RewardedGiftPopupView& popup = Popup();
    const CurrencyType currency = Visitor().currencyType().Value;
    const double gift = Visitor().rewardAmount().Value;
    const double before = Wallet(currency);

    app.Tap(popup.RewardedAdButton->Button()->Object());
    ASSERT_TRUE(app.RunUntil([&] { return ShownAt(app, "HouseAd") != nullptr; }, 2.0));
    // The ad runs its whole length before it is closed, as the gift is for a watched ad.
    app.RunFor(LocalAdMediation::AdSeconds + 0.5);
    app.Tap(*ShownAt(app, "HouseAd/Panel/Close"));
    app.RunFor(0.5);

    EXPECT_DOUBLE_EQ(Wallet(currency), before + gift);
    EXPECT_FALSE(Game().isRewardedGift());
}

TEST_F(GiftVisitor, ClosingThePopupSendsTheVisitorAwayWithoutAGift)
{
    // Tickets are in stock, so the unchanged 2 at the end shows that closing spends none.
    Game().ReplaceAdTickets(2);
    TapVisitor();
    const CurrencyType currency = Visitor().currencyType().Value;
    const double before = Wallet(currency);
    Game().rewardedGiftUiViewEntity()->isOpen(false);
    app.RunFor(0.5);
    EXPECT_FALSE(Game().isRewardedGift());
    EXPECT_EQ(Wallet(currency), before);
    EXPECT_EQ(Game().adTickets().Value, 2);
}

TEST(GiftVisitorPlaces, NoVisitorComesToTheChainsFirstTwoRestaurants)
{
    TestApp app;
    app.StartAndWaitForGame();
    GameContext& game = app.Contexts().game;
    ASSERT_EQ(game.restaurantId().Value, 0);
    // Set as in the fixture, so that missing idle earnings cannot be what keeps the visitor away:
    // the lock is left as the reason.
    game.ReplaceIdleCashProduction(12.5);
    app.Frame();
    ASSERT_TRUE(game.isRewardedGiftFeature());
    EXPECT_TRUE(game.rewardedGiftFeatureEntity()->isLocked());
    // Runs 5 seconds past the time of a first visit, so that a visitor on the usual timer would
    // have come by now.
    app.RunFor(game.rewardedGiftConfig().Value->SecondsToFirstSpawn() + 5.0);
    EXPECT_FALSE(game.isRewardedGift());
}

} // namespace
} // namespace brindle
