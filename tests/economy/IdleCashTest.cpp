/*
 * Checks what a player is offered for time away, from the savegame's last-seen date to the cash in
 * the wallet. Each game starts from a savegame with a chosen absence; the entry turns that into
 * stored seconds and, if there are enough, an idle cash entity with a popup. Collecting or
 * watching a video pays the entity's value and removes it. The last two tests follow the last-seen
 * date itself: when it is read and when it is written.
 */
#include "ProgressionGame.h"
#include "economy/idle/IdleCashFeature.h"
#include "economy/stats/StatTreeExtensions.h"
#include "generated/Contexts.h"
#include "model/time/Dates.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::ProgressionGame;

// A restaurant with one bought station whose record was last seen `away` seconds before the clock's start.
std::shared_ptr<BrindlecourtSavegame> AwayFor(double away, std::int64_t stored = 0)
{
    auto savegame = ProgressionGame::Savegame(1);
    savegame->RestaurantSavegame->EnteredRestaurant = true;
    // A negative absence puts the date after the clock's start, as if the clock had been set back
    // since.
    savegame->RestaurantSavegame->OfflineSavegame->LastOnlineDateUTC =
        Dates::AddSeconds(ProgressionGame::Start(), -away);
    savegame->RestaurantSavegame->IdleSavegame->StoredIdleDuration = stored;
    return savegame;
}

// The station is made before Begin, and both happen in the constructor, so a test finds the offer
// already decided.
class IdleGame : public ProgressionGame
{
public:
    explicit IdleGame(std::shared_ptr<BrindlecourtSavegame> savegame) : ProgressionGame(std::move(savegame))
    {
        Station(0, 4);
        Begin();
    }

    // Takes the production rate and the multipliers from the game itself. A comparison with it
    // therefore checks how they are combined with the duration, not the rate.
    double Worth(std::int64_t seconds)
    {
        return StatTreeExtensions::GetTotalMultiplier(game(), StatType::SaleMultiplier, StatLayerType::Restaurant, 0) *
               StatTreeExtensions::GetTotalMultiplier(game(), StatType::IdleValueMultiplier, StatLayerType::Restaurant,
                                                      0) *
               (IdleCashCalculator::CalculateIdleCashProduction(game()) * double(seconds));
    }
    std::int64_t Stored() { return Record().IdleSavegame->StoredIdleDuration; }
    bool PopupOpen()
    {
        // Open, or first in the popup queue, which opens it as soon as the game's interface runs.
        UiContext& ui = contexts().ui;
        // A view of another template is passed over; without an idle cash view the answer is
        // false.
        for (UiEntity& e : ui.GetGroup(UiMatcher::AllOf(UiMatcher::UniqueView(), UiMatcher::ViewTemplateId())))
            if (e.viewTemplateId().Value == "IdleCashPopup")
                return e.isOpen() || (ui.hasPopupStack() && !ui.popupStack().Value.empty() &&
                                      ui.popupStack().Value.front().Entity() == &e);
        return false;
    }
};

TEST(IdleCash, IsPaidOnlyForTimeAwayBeyondTheThresholdOrOnceSomethingIsStored)
{
    struct Case
    {
        double Away;
        std::int64_t Stored;
        std::int64_t StoredAfter;
        bool Paid;
    };
    // Exactly 60 s is not enough, while 61.5 s is, stored as 61 whole seconds. With 40 s stored,
    // 30 s more are dropped although the sum is 70: neither part is beyond 60 by itself. With 61 s
    // stored, the same 30 s count and make 91.
    for (const Case& c :
         {Case{60, 0, 0, false}, Case{61.5, 0, 61, true}, Case{30, 40, 40, false}, Case{30, 61, 91, true}})
    {
        IdleGame game(AwayFor(c.Away, c.Stored));
        EXPECT_EQ(game.Stored(), c.StoredAfter) << c.Away << " s away";
        ASSERT_EQ(game.game().hasIdleCash(), c.Paid) << c.Away << " s away";
        EXPECT_EQ(game.PopupOpen(), c.Paid);
        if (c.Paid)
        {
            EXPECT_DOUBLE_EQ(game.game().idleCash().Value, game.Worth(c.StoredAfter));
            EXPECT_EQ(game.game().idleCashEntity()->idleDuration().Value, c.StoredAfter);
            EXPECT_EQ(game.game().idleCashEntity()->adPlacement().Value, "idle_cash_boost");
        }
    }
}

TEST(IdleCash, ALongAbsencePaysUpToTheCapAndCollectingClearsTheWholeStoredTime)
{
    IdleGame game(AwayFor(10 * 3600));
    // All ten hours are stored, but the offer covers 7200 s, which is two hours. Collecting sets
    // the store to 0, so the other 28800 s are not offered again.
    EXPECT_EQ(game.Stored(), 36000);
    EXPECT_EQ(game.game().idleCashEntity()->idleDuration().Value, 7200);
    const double cash = game.Cash();
    const double idle = game.game().idleCash().Value;
    game.game().idleCashEntity()->isCollect(true);
    bool rewarded = false;
    // Looks at the wallet during the frame, since a flag may be gone once Step returns. The result
    // is accumulated, so one sighting is enough.
    game.AddProbe([&] {
        if (GameEntity* wallet = ContextsExtensions::GetEntityWithCurrency(game.game(), CurrencyType::Cash))
            rewarded = rewarded || wallet->isReward();
    });
    game.Step();
    EXPECT_DOUBLE_EQ(game.Cash(), cash + idle);
    EXPECT_TRUE(rewarded);
    EXPECT_EQ(game.Stored(), 0);
    EXPECT_FALSE(game.game().hasIdleCash());
}

TEST(IdleCash, AWatchedVideoPaysItMultipliedInTheFrameOfTheResult)
{
    IdleGame game(AwayFor(1000));
    const double cash = game.Cash();
    const double idle = game.game().idleCash().Value;
    GameEntity& entity = *game.game().idleCashEntity();
    // The first step starts the video; the result is then set by hand, and the next step must
    // already pay. The reference to the entity is not used after that, as the idle cash is
    // removed.
    entity.isTryGetReward(true);
    game.Step();
    ASSERT_TRUE(entity.isRewardedVideoPlaying());
    entity.ReplaceRewardedAdResult(RewardedResult::Success);
    game.Step();
    // The video pays three times the value in total, not three times on top of it.
    EXPECT_DOUBLE_EQ(game.Cash(), cash + idle * double(3.0f));
    EXPECT_FALSE(game.game().hasIdleCash());
}

TEST(IdleCash, TimeInTheBackgroundIsAddedToWhatIsStoredOnResume)
{
    IdleGame game(AwayFor(1000));
    // The pause gets a frame before the clock moves, so the 500 s fall between pausing and
    // resuming. The offer is then worth all 1500 s, not just the added ones.
    game.contexts().app.isAppPaused(true);
    game.Step();
    game.clock().Advance(500);
    game.contexts().app.isAppPaused(false);
    game.Step();
    EXPECT_EQ(game.Stored(), 1500);
    EXPECT_DOUBLE_EQ(game.game().idleCash().Value, game.Worth(1500));
}

TEST(IdleCash, AFinishedEventOffersNothing)
{
    auto savegame = AwayFor(1000);
    savegame->EventSavegame = std::make_shared<EventSavegame>();
    // Both savegames point to the same restaurant record, so the 1000 s away, otherwise enough for
    // an offer, also hold for the event.
    savegame->EventSavegame->RestaurantSavegame = savegame->RestaurantSavegame;
    savegame->LastGameMode = GameMode::Event;
    // IdleGame would begin in its constructor; here the event must be marked as finished before
    // Begin.
    ProgressionGame game(savegame);
    game.game().isActiveEvent(true);
    game.game().activeEventEntity()->isFinished(true);
    game.Station(0, 4);
    game.Begin();
    game.Step();
    EXPECT_FALSE(game.game().hasIdleCash());
}

TEST(OfflineTime, IsStampedWhilePlayingAlsoAfterTheClockWasSetBack)
{
    // Last seen in the future: nothing is paid for it, and playing time must not count as time away later.
    IdleGame game(AwayFor(-1000));
    EXPECT_FALSE(game.game().restaurantIdEntity()->hasOfflineTimeSpan());
    game.Run(30);
    game.contexts().app.isSavegameWrite(true);
    game.Step();
    // The stamp moves back: 30 s after the start is still earlier than the saved date, 1000 s
    // after it. Both the restaurant's record and the savegame's own time must take it.
    EXPECT_EQ(game.Record().OfflineSavegame->LastOnlineDateUTC, game.Now());
    EXPECT_EQ(game.savegame().TimeSavegame->LastOnlineDateUTC, game.Now());
}

TEST(OfflineTime, IsReadBeforeAnEntryFramesWriteStampsIt)
{
    ProgressionGame game(AwayFor(500));
    game.Station(0, 4);
    game.Initialize();
    // Asks for a write in the very frame of the entry. Were the date stamped before it is read,
    // the span would be 0 instead of 500.
    game.contexts().app.isSavegameWrite(true);
    game.Step();
    EXPECT_EQ(Dates::TotalSeconds(game.game().restaurantIdEntity()->offlineTimeSpan().Value), 500);
    EXPECT_EQ(game.Record().IdleSavegame->StoredIdleDuration, 500);
}

} // namespace
} // namespace brindle
