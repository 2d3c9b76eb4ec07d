/*
 * Runs ad tickets, the ad boost and the rewarded button through simulated frames and checks what
 * each frame leaves on the entities, in the savegame and on screen. A request starts as the
 * isTryGetReward flag on an asking entity; a ticket turns it into a claim in the same frame, while
 * without one it waits for a video result. The boost tests set the claim on the boost entity
 * directly and follow its end date against the game clock. State that must be loaded is written to
 * the savegame before the game is built, and flags are set between steps so the next step picks
 * them up.
 */
#include "ProgressionGame.h"
#include "economy/ads/RewardedAdButton.h"
#include "economy/currency/CoinExtension.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "generated/Contexts.h"
#include "generated/GameEventSystems.h"
#include "model/time/Dates.h"

#include <gtest/gtest.h>

#include <optional>

namespace brindle
{
namespace
{

using testing::ProgressionGame;

// The placement marks the entity as one that can ask for a reward, but nothing is requested until
// a test sets isTryGetReward on it.
GameEntity& Asker(ProgressionGame& game)
{
    GameEntity& e = game.game().CreateEntity();
    e.AddAdPlacement("rewarded_gift");
    return e;
}

// Who was granted a claim in the frame, seen after every feature of the frame.
struct Claims
{
    explicit Claims(ProgressionGame& game, std::vector<GameEntity*> watched) : Watched(std::move(watched))
    {
        // Each entry latches: once a claim was seen it stays true, even if the flag is taken off
        // the entity later. Tests can therefore read the grant after the step has returned.
        game.AddProbe([this] {
            for (std::size_t i = 0; i < Watched.size(); ++i)
                Granted[i] = Granted[i] || Watched[i]->isClaim();
        });
        // One false for each watched entity, so that Granted[i] exists for every index the probe
        // visits and keeps the order of Watched.
        Granted.assign(Watched.size(), false);
    }
    std::vector<GameEntity*> Watched;
    std::vector<bool> Granted;
};

TEST(AdTickets, EachRequestOfAFrameCostsItsOwnTicketAndOneWithoutATicketAsksForAVideo)
{
    struct Case
    {
        int Tickets;
        std::vector<bool> Granted;
        int Left;
    };
    // Tickets go to the requests in the order they were made. Three tickets and two requests leave
    // 3 - 2 = 1; a single ticket serves the first request and sends the second to a video.
    for (const Case& c :
         {Case{2, {true, true}, 0}, Case{3, {true, true}, 1}, Case{1, {true, false}, 0}, Case{0, {false, false}, 0}})
    {
        auto savegame = ProgressionGame::Savegame(0);
        // The amount has to be in the savegame before Begin, because the game takes its starting
        // tickets from there.
        savegame->AdTicketSavegame->Amount = c.Tickets;
        ProgressionGame game(savegame);
        game.Begin();
        GameEntity& first = Asker(game);
        GameEntity& second = Asker(game);
        Claims claims(game, {&first, &second});
        first.isTryGetReward(true);
        second.isTryGetReward(true);
        game.Step();
        EXPECT_EQ(claims.Granted, c.Granted) << c.Tickets << " tickets";
        // A missing component counts as zero, so the check holds whether an empty stock is removed
        // or kept as 0.
        EXPECT_EQ(game.game().hasAdTickets() ? game.game().adTickets().Value : 0, c.Left);
        EXPECT_EQ(game.savegame().AdTicketSavegame->Amount, c.Left);
        // One video at a time: with no ticket at all the second request is turned away.
        const bool waits = !c.Granted[1] && c.Granted[0];
        // One ticket gives {true, false}, so the second request waits for a video. No tickets give
        // {false, false}: the first request holds the only video and the second loses its request
        // flag. With two or more tickets neither needs a video.
        EXPECT_EQ(second.isRewardedVideoPlaying(), waits);
        EXPECT_EQ(second.isTryGetReward(), waits) << "a video request waits for its result";
        EXPECT_EQ(first.isRewardedVideoPlaying(), !c.Granted[0]);
        EXPECT_EQ(game.console().ExceptionCount(), 0);
    }
}

TEST(AdTickets, OnlyAVideoWatchedToItsEndGrantsTheReward)
{
    ProgressionGame game;
    game.Begin();
    for (const auto& [result, granted] : {std::pair{RewardedResult::Success, true},
                                          {RewardedResult::AdCancelled, false},
                                          {RewardedResult::CantLoadAd, false}})
    {
        GameEntity& asker = Asker(game);
        Claims claims(game, {&asker});
        asker.isTryGetReward(true);
        game.Step();
        // The first step only opens the request. The test then supplies the video result itself,
        // and the second step turns it into a claim or drops it.
        asker.ReplaceRewardedAdResult(result);
        game.Step();
        EXPECT_EQ(claims.Granted[0], granted);
        // The request flag is cleared after success and failure alike; an asker that kept it would
        // still count as waiting.
        EXPECT_FALSE(asker.isTryGetReward()) << "the player may ask again";
    }
}

double SecondsLeft(ProgressionGame& game)
{
    // Measures against the game's own clock, not the real one. The boost entity must exist and
    // carry an end date.
    return Dates::TotalSeconds(game.game().adBoostEntity()->endDate().Value - game.Now());
}

// Each video is worth 1800 seconds and the total may not exceed 4000. After 100 seconds the second
// claim gives 1700 + 1800 = 3500, and the third would give 5300 but is cut to 4000.
TEST(AdBoost, EachVideoAddsItsTimeUpToTheCapAndTheBoostEndsWhenItRunsOut)
{
    ProgressionGame game(ProgressionGame::Savegame(1));
    game.Begin();
    GameEntity& boost = *game.game().adBoostEntity();
    EXPECT_FALSE(boost.isLocked());
    EXPECT_FALSE(boost.isApply());
    EXPECT_EQ(boost.multiplier().Value, 2.0);

    boost.isClaim(true);
    game.Frame();
    EXPECT_TRUE(boost.isApply());
    EXPECT_DOUBLE_EQ(SecondsLeft(game), 1800);
    // The savegame must hold the same end date in the frame of the claim, or a restart would lose
    // the time just won.
    EXPECT_EQ(game.savegame().AdBoostSavegame->EndDateUtc, boost.endDate().Value);
    game.Frame();
    game.Run(100);
    boost.isClaim(true);
    game.Frame();
    EXPECT_NEAR(SecondsLeft(game), 3600 - 100, 0.1);
    game.Frame();
    boost.isClaim(true);
    game.Frame();
    EXPECT_DOUBLE_EQ(SecondsLeft(game), 4000) << "the cap";

    // One second past the capped end, so the boost must have switched itself off without any
    // further claim.
    game.Run(4001);
    EXPECT_FALSE(boost.isApply());
}

TEST(AdBoost, ARunningBoostComesBackOnTheNextVisitAndAfterARestart)
{
    auto savegame = ProgressionGame::Savegame(1);
    // The end is stored as a point in time and not as a remaining duration, so the boost keeps
    // running out while the player moves between restaurants.
    savegame->AdBoostSavegame->EndDateUtc = Dates::AddSeconds(ProgressionGame::Start(), 600);
    ProgressionGame game(savegame);
    game.Begin();
    EXPECT_TRUE(game.game().adBoostEntity()->isApply());
    game.Run(1);
    game.Travel(1);
    EXPECT_TRUE(game.game().adBoostEntity()->isApply());
    // Travelling restores the boost with its old end date; a visit neither extends nor restarts
    // it.
    EXPECT_EQ(game.game().adBoostEntity()->endDate().Value, savegame->AdBoostSavegame->EndDateUtc);
    // With the second already run, at least 601 seconds have passed since the start, which is
    // beyond the end at 600.
    game.Run(600);
    EXPECT_FALSE(game.game().adBoostEntity()->isApply());
}

TEST(AdBoost, ARestoredBoostWhoseEndPassesBeforeItsTimerStartsEndsAtOnce)
{
    auto savegame = ProgressionGame::Savegame(1);
    savegame->AdBoostSavegame->EndDateUtc = Dates::AddSeconds(ProgressionGame::Start(), 2);
    ProgressionGame game(savegame);
    game.Begin();
    ASSERT_TRUE(game.game().adBoostEntity()->isApply());
    // A long first frame: the end passes before the countdown could start.
    game.clock().Advance(5);
    // The end lies 2 seconds after the start and the clock has jumped by 5, so no time is left to
    // count down. The boost still has to be switched off and lose its end date.
    game.Frame();
    game.Frame();
    EXPECT_FALSE(game.game().adBoostEntity()->isApply());
    EXPECT_FALSE(game.game().adBoostEntity()->hasEndDate());
}

TEST(AdBoost, WaitsInTheFirstRestaurantUntilItsFirstStationReachesLevelNineteen)
{
    ProgressionGame game;
    game.Begin();
    GameEntity& boost = *game.game().adBoostEntity();
    EXPECT_TRUE(boost.isLocked());
    GameEntity& station = game.Station(0, 18);
    game.Step();
    EXPECT_TRUE(boost.isLocked());
    // Raises an existing station from one below the threshold to exactly on it, so the unlock must
    // react to a level change and must include level 19 itself.
    station.ReplaceLevel(19);
    game.Step();
    EXPECT_FALSE(boost.isLocked());
}

} // namespace
} // namespace brindle

namespace brindle
{
namespace
{

// The rewarded button tells the player what a tap will use: a ticket at once, or a video once one is ready.
TEST(RewardedAdButton, ShowsTicketsOrTheVideosReadinessAndATicketTapGrantsAtOnce)
{
    ProgressionGame game;
    // The change events, after the features: what a frame sets is told to the button in the same frame.
    game.AddFeature<GameEventSystems>();
    game.Begin();
    SceneObject& panel = game.engine().Scene().Create("Panel");
    panel.Add<RectTransform>();
    BeveledViewButton& inner = kit::Button(panel, "Claim", kit::Tone::Info);
    auto& button = MakeRewardedButton<RewardedAdButton>(inner, "Claim");
    GameEntity& asker = Asker(game);
    Claims claims(game, {&asker});
    // The click only sets the request flag on the asker. The grant itself is made by the game in
    // the next step.
    button.AddClickListener([&] { asker.isTryGetReward(true); });
    // The button is bound to an entity of its own and not to the asker, so tickets and video
    // readiness must reach it from the game-wide components.
    button.Setup(game.contexts(), game.game().CreateEntity());
    SceneObject& tickets = *inner.Object().Find("Tickets");
    const auto face = [&] { return inner.Object().Find("Face")->Require<UiImage>().Tint(); };

    struct Case
    {
        int Tickets;
        std::optional<RewardedAdState> Video;
        bool Taps;
        bool Spinner;
    };
    // A tap is possible with at least one ticket or with a video that is ready, and the spinner
    // shows in exactly the other rows. A ticket wins over the video: three tickets with no ad
    // ready still allow a tap.
    for (const Case& c :
         {Case{0, std::nullopt, false, true}, Case{0, RewardedAdState::NoAdReady, false, true},
          Case{0, RewardedAdState::Ready, true, false}, Case{3, RewardedAdState::NoAdReady, true, false},
          Case{1, RewardedAdState::Ready, true, false}, Case{0, RewardedAdState::NoInternet, false, true}})
    {
        // Each row sets or removes both components, so nothing is left over from the row before. A
        // removed video state stands for readiness that is not known yet, which shows the spinner
        // just as NoAdReady does.
        if (c.Tickets > 0)
            game.game().ReplaceAdTickets(c.Tickets);
        else if (game.game().hasAdTickets())
            game.game().RemoveAdTickets();
        if (c.Video)
            game.game().ReplaceRewardedAdState(*c.Video);
        else if (game.game().hasRewardedAdState())
            game.game().RemoveRewardedAdState();
        game.Step();
        const std::string what = std::to_string(c.Tickets) + " tickets, video " +
                                 (c.Video ? std::to_string(int(*c.Video)) : std::string("unknown"));
        EXPECT_EQ(inner.IsInteractable(), c.Taps) << what;
        EXPECT_EQ(button.LoadingRewardedOverlay->ActiveSelf(), c.Spinner) << what;
        EXPECT_EQ(tickets.ActiveSelf(), c.Tickets > 0) << what;
        EXPECT_EQ(face(), c.Tickets > 0 ? button.TicketColor : button.RegularColor) << what;
        EXPECT_EQ(button.RewardedLabel->Value(), CoinExtension::FormatRewardedTitle("Claim", c.Tickets > 0)) << what;
        if (c.Tickets > 0)
        {
            EXPECT_EQ(tickets.GetInChildren<Text>(true)->Value(), CoinExtension::FormatAdTickets(c.Tickets)) << what;
        }
    }

    // Three tickets and no video: a tap is granted in its frame, and the count follows.
    game.game().ReplaceAdTickets(3);
    // With no video ready, the grant below can only be paid by a ticket, which takes the count
    // from 3 to 2.
    game.game().ReplaceRewardedAdState(RewardedAdState::NoAdReady);
    game.Step();
    inner.FakeClick();
    game.Step();
    EXPECT_TRUE(claims.Granted[0]);
    EXPECT_FALSE(asker.isRewardedVideoPlaying());
    EXPECT_EQ(tickets.GetInChildren<Text>(true)->Value(), CoinExtension::FormatAdTickets(2));
    // Two tickets are left, so a new label must keep the ticket form of the title.
    button.SetLabel("Collect x3");
    EXPECT_EQ(button.RewardedLabel->Value(), CoinExtension::FormatRewardedTitle("Collect x3", true));
    EXPECT_EQ(game.console().ExceptionCount(), 0);
}

} // namespace
} // namespace brindle
