/*
 * Runs whole games in which a placement entity asks for a rewarded ad and gets a result that stays
 * on it for one frame. RequestAd raises the request, StepUntil and Wait move the game on, and
 * ResultOf or Find reads the outcome from the game's recorded list, which outlasts the component.
 * SetOutcome steers loading and connection, so its place between the steps decides what a test
 * sees. The closing tests watch the view that blocks input, driven there by the purchase flag
 * instead of an ad.
 */
#include "services/ServiceGame.h"

#include "engine/ui/Canvas.h"
#include "generated/Contexts.h"
#include "platform/ads/AdMediation.h"
#include "services/ads/AdPlacements.h"
#include "services/ads/MediationAdWrapper.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>

namespace brindle::testing
{
namespace
{

// A rewarded placement as the ad boost makes one, asking for its ad.
GameEntity& RequestAd(ServiceGame& game)
{
    GameEntity& placement = game.Game().game.CreateEntity();
    placement.AddAdPlacement(AdPlacements::AdBoost);
    // The flag is the request, so it goes up last, when the entity already carries its placement.
    // No frame runs here; the caller decides when the request is handled.
    placement.isRewardedVideoPlaying(true);
    return placement;
}

// Runs until the placement has its result, which it keeps for the frame it came in.
std::optional<RewardedResult> Find(ServiceGame& game, std::int64_t id)
{
    // The first match wins, so a requester with two results would show its earlier one. Tests that
    // care about a second result check the size of the list.
    for (const auto& [asking, result] : game.RewardedResults)
        if (asking == id)
            return result;
    return std::nullopt;
}

// The id is copied before stepping, so the search goes by number and does not touch the entity
// again. If no result arrives, the last search gives nullopt, which never equals an expected
// result.
std::optional<RewardedResult> ResultOf(ServiceGame& game, GameEntity& placement)
{
    const std::int64_t id = placement.id().Value;
    game.StepUntil([&] { return Find(game, id).has_value(); });
    return Find(game, id);
}

bool AdReady(ServiceGame& game)
{
    return game.StepUntil([&] { return game.Game().game.isRewardedAdsReady(); });
}

TEST(RewardedAds, AnAdWatchedToTheEndRewardsAndOneClosedEarlyDoesNot)
{
    ServiceGame game;
    ASSERT_TRUE(AdReady(game));

    GameEntity& watched = RequestAd(game);
    ASSERT_TRUE(game.StepUntil([&] { return game.IsShown("HouseAd"); }));
    EXPECT_EQ(game.Suspensions, 1);
    EXPECT_TRUE(game.IsShown("BlockInputView")) << "under the ad";
    // Half a second past the full length makes this close count as watched to the end. The second
    // ad below is closed after 1.0 second and has to come back as AdCancelled.
    game.Wait(LocalAdMediation::AdSeconds + 0.5);
    ASSERT_TRUE(game.Tap("Close"));
    EXPECT_EQ(ResultOf(game, watched), RewardedResult::Success);
    EXPECT_FALSE(watched.isRewardedVideoPlaying());
    game.Step();
    EXPECT_FALSE(game.IsShown("BlockInputView"));
    EXPECT_EQ(game.Resumptions, 1);
    EXPECT_EQ(game.CountEvents(R"("name":"rewarded_impression")"), 2);

    ASSERT_TRUE(AdReady(game));
    GameEntity& closed = RequestAd(game);
    ASSERT_TRUE(game.StepUntil([&] { return game.IsShown("HouseAd"); }));
    game.Wait(1.0);
    ASSERT_TRUE(game.Tap("Close"));
    EXPECT_EQ(ResultOf(game, closed), RewardedResult::AdCancelled);
    EXPECT_EQ(game.CountEvents(R"("name":"rewarded_cancelled")"), 2);
    EXPECT_FALSE(game.IsShown("HouseAd"));
}

TEST(RewardedAds, TheResultLastsOneFrame)
{
    ServiceGame game;
    ASSERT_TRUE(AdReady(game));
    GameEntity& placement = RequestAd(game);
    ASSERT_TRUE(game.StepUntil([&] { return game.IsShown("HouseAd"); }));
    game.Wait(LocalAdMediation::AdSeconds + 0.5);
    game.Tap("Close");
    ASSERT_TRUE(ResultOf(game, placement));
    // The stepping stops once the result is recorded, and by then the component has already left
    // the entity. The list still holds the one entry.
    EXPECT_FALSE(placement.hasRewardedAdResult());
    EXPECT_EQ(game.RewardedResults.size(), 1u);
}

TEST(RewardedAds, ARequestWithNothingLoadedAnswersInTheSameFrame)
{
    ServiceGame game;
    game.SetOutcome("ads", "fail");
    game.Wait(1.0);
    ASSERT_FALSE(game.Game().game.isRewardedAdsReady());

    GameEntity& placement = RequestAd(game);
    game.Step();
    // Find is used and not ResultOf, which would step on and let an answer from a later frame
    // pass.
    EXPECT_EQ(Find(game, placement.id().Value), RewardedResult::CantLoadAd) << "in the frame of the request";
    EXPECT_FALSE(placement.isRewardedVideoPlaying());
    EXPECT_EQ(game.CountEvents(R"("name":"rewarded_cant_load")"), 2);
}

TEST(RewardedAds, AResultForARequesterThatIsGoneIsDropped)
{
    ServiceGame game;
    ASSERT_TRUE(AdReady(game));
    GameEntity& placement = RequestAd(game);
    ASSERT_TRUE(game.StepUntil([&] { return game.IsShown("HouseAd"); }));
    // The requester goes while its ad is on screen, so the close finds no entity to put a result
    // on. That has to end in one log line and no exception, and the reference must not be used
    // from here on.
    placement.Destroy();
    game.Tap("Close");
    game.Step(3);
    EXPECT_EQ(game.CountLines("its result is dropped"), 1);
    EXPECT_EQ(game.Host().ExceptionCount(), 0);
}

TEST(RewardedAds, FailedLoadsBackOffAndStopGrowingAtThirtySeconds)
{
    struct Case
    {
        int Failures;
        double Seconds;
    };
    // The wait is 4 seconds and doubles with each further failure: 4, 8, 16, then 32 cut to 30.
    // The counts 31 and 1,000,000 are there because plain doubling would leave the range of a
    // 32-bit integer long before the cap could be applied.
    for (const Case c : {Case{1, 4}, {2, 8}, {3, 16}, {4, 30}, {5, 30}, {31, 30}, {1'000'000, 30}})
        EXPECT_EQ(MediationHelper::GetTimeToNextTry(c.Failures), c.Seconds) << c.Failures << " failures";
}

TEST(RewardedAds, AFailedLoadIsTriedAgainAfterItsBackOff)
{
    ServiceGame game;
    game.SetOutcome("ads", "fail");
    game.Wait(1.0);
    EXPECT_EQ(game.CountLines("Loading failed, retrying"), 1);
    game.SetOutcome("ads", "ok");
    // The load fails somewhere in the first second, so the retry is due between seconds 4 and 5.
    // This wait ends at second 4 with nothing loaded, the next at second 6 with the ad ready.
    game.Wait(3.0);
    EXPECT_FALSE(game.Game().game.isRewardedAdsReady()) << "the next load waits 4 seconds";
    game.Wait(2.0);
    EXPECT_TRUE(game.Game().game.isRewardedAdsReady());
}

TEST(RewardedAds, TheButtonsStateFollowsTheConnectionAndTheLoadedAd)
{
    ServiceGame game;
    auto& contexts = game.Game();
    EXPECT_EQ(contexts.game.rewardedAdState().Value, RewardedAdState::NoInternet);
    ASSERT_TRUE(AdReady(game));
    game.Step();
    EXPECT_EQ(contexts.game.rewardedAdState().Value, RewardedAdState::Ready);

    game.SetOutcome("network", "offline");
    // Longer than the 5 seconds between two connection checks, so the change has been noticed.
    game.Wait(5.5);
    EXPECT_EQ(contexts.game.rewardedAdState().Value, RewardedAdState::NoInternet) << "even with an ad loaded";

    game.SetOutcome("network", "online");
    // Loads must fail before the request is made: the request uses up the loaded ad, and a load
    // that succeeded would replace it and keep the state at Ready.
    game.SetOutcome("ads", "fail");
    RequestAd(game);
    game.Wait(6.0);
    EXPECT_EQ(contexts.game.rewardedAdState().Value, RewardedAdState::NoAdReady);
}

TEST(RewardedAds, ASilentMediationHoldsTheAdBackUntilItAnswersAgain)
{
    ServiceGame game;
    game.SetOutcome("ads", "silent");
    game.Wait(3.0);
    EXPECT_TRUE(game.Game().app.isAdFeatureInitialized()) << "the start never waits for the mediation";
    EXPECT_FALSE(game.Game().game.isRewardedAdsReady());
    game.SetOutcome("ads", "ok");
    EXPECT_TRUE(AdReady(game));
}

TEST(RewardedAds, AReplacedServiceHearsNothingMoreFromTheMediation)
{
    ServiceGame game;
    auto& contexts = game.Game();
    game.Step();
    // The first service's load is still on its way when the debug service takes over.
    contexts.service.ReplaceAdService(AdServiceFactory::CreateDebug(contexts));
    // Long enough for the first service's load to come in. If its callback were still connected,
    // the readiness flag would turn true here.
    game.Wait(2.0);
    EXPECT_FALSE(contexts.game.isRewardedAdsReady()) << "the debug service keeps the readiness it was given";
    DebugAdWrapper::SetAdsReady(true);
    EXPECT_TRUE(contexts.game.isRewardedAdsReady());

    DebugAdWrapper::ShouldGiveReward = RewardedResult::Success;
    GameEntity& placement = RequestAd(game);
    game.Step();
    EXPECT_EQ(Find(game, placement.id().Value), RewardedResult::Success);
    // The value is static and outlives this game, so Success must not be left behind for later
    // tests in the same process.
    DebugAdWrapper::ShouldGiveReward = RewardedResult::FrameworkNotInitialized;
}

TEST(RewardedAds, AnAdUnderWayWhenItsServiceIsReplacedEndsCancelledAndLiftsTheBlock)
{
    ServiceGame game;
    auto& contexts = game.Game();
    ASSERT_TRUE(AdReady(game));
    GameEntity& placement = RequestAd(game);
    ASSERT_TRUE(game.StepUntil([&] { return game.IsShown("HouseAd"); }));

    contexts.service.ReplaceAdService(AdServiceFactory::CreateDebug(contexts));
    EXPECT_EQ(ResultOf(game, placement), RewardedResult::AdCancelled) << "the old service owes its requester an end";
    EXPECT_FALSE(placement.isRewardedVideoPlaying());
    game.Step();
    EXPECT_FALSE(game.IsShown("BlockInputView"));

    // The ad itself still closes and gives the game back, but its close reaches no one.
    game.Wait(LocalAdMediation::AdSeconds + 0.5);
    ASSERT_TRUE(game.Tap("Close"));
    game.Step(3);
    EXPECT_FALSE(game.IsShown("HouseAd"));
    EXPECT_EQ(game.Resumptions, 1);
    // The requester was already answered with AdCancelled at the replacement, so the late close
    // must not add a second result.
    EXPECT_EQ(game.RewardedResults.size(), 1u);
    EXPECT_EQ(game.Host().ExceptionCount(), 0);
}

TEST(RewardedAds, AHouseAdEndsLongBeforeAnAwayTimeThatPaysIdleCash)
{
    // The path is relative, so the test has to run from the directory that holds assets. An
    // unreadable file gives an empty text and fails at the search.
    std::ifstream file("assets/config/IdleConfig.json");
    // The parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::smatch found;
    ASSERT_TRUE(std::regex_search(text, found, std::regex(R"re("MinIdleDuration"\s*:\s*(\d+))re")));
    EXPECT_LT(LocalAdMediation::AdSeconds + LocalAdMediation::LoadDelay, std::stod(found[1]));
}

TEST(RewardedAds, TheInterstitialOfTheMediationEndsAtOnceWithoutAnAd)
{
    ServiceGame game;
    game.Step();
    game.Game().game.isInterstitialVideoPlaying(true);
    GameEntity* asking = game.Game().game.interstitialVideoPlayingEntity();
    game.Step();
    // One frame is enough for the flag to fall, so code waiting on an interstitial is not held up
    // when none is shown.
    EXPECT_FALSE(game.Game().game.isInterstitialVideoPlaying());
    EXPECT_EQ(game.CountLines("Interstitial Ad Watch Success: False"), 1);
    EXPECT_EQ(game.CountEvents("interstitial_impression"), 0);
    (void)asking;
}

TEST(BlockScreen, CoversTheInterfaceWhileAnAdOrAPurchaseIsUnderWay)
{
    ServiceGame game;
    game.Step();
    EXPECT_FALSE(game.IsShown("BlockInputView"));
    game.Game().game.isIapPurchaseProcessing(true);
    game.Step();
    EXPECT_TRUE(game.IsShown("BlockInputView"));
    game.Game().game.isIapPurchaseProcessing(false);
    game.Step();
    EXPECT_FALSE(game.IsShown("BlockInputView"));
}

TEST(BlockScreen, FadesInOverAThirdOfASecondAndTurnsItsIconAQuarterASecond)
{
    ServiceGame game;
    game.Step();
    game.Game().game.isIapPurchaseProcessing(true);
    game.Step(2);
    SceneObject* view = game.Host().Scene().Find("BlockScreenCanvas/BlockInputView");
    ASSERT_NE(view, nullptr);
    auto* group = view->Get<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // Two frames after the flag the view exists but is still fading in, so the alpha has to be
    // well below one.
    EXPECT_LT(group->Alpha(), 0.5f);
    SceneObject* icon = view->Find("LoadingIcon");
    const float before = icon->LocalEulerAngles().z;
    game.Step(60);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    // At a quarter turn a second, 60 frames give 90 degrees, or 1.5 degrees a frame. The tolerance
    // of 1 degree is smaller than that, so one frame too many or too few fails.
    EXPECT_NEAR(icon->LocalEulerAngles().z - before, 90.0f, 1.0f);
}

} // namespace
} // namespace brindle::testing
