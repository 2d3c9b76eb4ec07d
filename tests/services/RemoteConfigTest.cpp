/*
 * Drives the remote configuration fetch, the analytics start and the social SDK start through a
 * fresh ServiceGame, then reads what happened from the event log, the console lines and the
 * settings store. Game time moves by stepped frames of 1/60 s, so the retry delays pass without
 * real waiting and the counts can be exact.
 */
#include "services/ServiceGame.h"

#include "engine/io/SettingsStore.h"
#include "generated/Contexts.h"
#include "model/config/IRemoteConfig.h"
#include "platform/analytics/LocalAnalytics.h"

#include <gtest/gtest.h>

namespace brindle::testing
{
namespace
{

TEST(AnalyticsStart, TheDependencyCheckReportsReadyAtTheSameFrameOfEveryRun)
{
    std::vector<std::int64_t> readyAt;
    for (int run = 0; run < 3; ++run)
    {
        ServiceGame game;
        game.StepUntil([&] { return game.Game().app.isAnalyticsServiceInit(); });
        readyAt.push_back(game.Host().Time().FrameCount());
    }
    EXPECT_EQ(readyAt[0], readyAt[1]);
    EXPECT_EQ(readyAt[1], readyAt[2]);
    EXPECT_LE(readyAt[0], LocalAnalyticsSdk::JoinAfterFrames + 2);
}

TEST(RemoteConfig, AFirstFetchThatSucceedsActivatesCachesAndTracksOnce)
{
    ServiceGame game;
    game.Wait(3.0);
    EXPECT_EQ(game.RemoteConfigActivatedFrames, 1);
    EXPECT_EQ(game.CountEvents(R"("service":"remote_config","call":"fetch")"), 1);
    EXPECT_EQ(game.Settings().GetString("ZQ.RemoteConfig.Cache"), "{}");
    EXPECT_EQ(game.CountEvents(R"("name":"zq_remote_config_activated")"), 1);
    EXPECT_EQ(game.CountLines("Remote data loaded and ready (last fetch time UTC: 2026-01-05 12:00:"), 1);
}

TEST(RemoteConfig, ForcedLocalDefaultsStillActivateButCacheNothing)
{
    ServiceGame game;
    // The component hands the data out as const, but the object behind it is the plain Data member
    // of TestRemoteConfig, so it may be written. The flag goes in before the first frame runs.
    const_cast<RemoteConfigData&>(game.Game().game.remoteConfig().Value->RemoteConfigData()).ForceLocalDefaults = true;
    game.Wait(3.0);
    EXPECT_EQ(game.CountEvents(R"("name":"zq_remote_config_activated")"), 1);
    EXPECT_EQ(game.Settings().GetString("ZQ.RemoteConfig.Cache"), "");
}

TEST(RemoteConfig, FetchesThatKeepFailingAreRetriedFifteenTimesTwentySecondsApart)
{
    ServiceGame game;
    game.SetOutcome("config", "fail");
    game.Wait(25.0);
    // Two failures in 25 seconds: the fetch at the start and the first retry some 20 seconds
    // later. The next 300 seconds hold the other retries, which makes 1 + 15 = 16 fetches; the
    // last 60 seconds would have room for three more.
    EXPECT_EQ(game.CountLines("Fetch failed for unknown reason"), 2);
    game.Wait(20.0 * 15);
    EXPECT_EQ(game.CountEvents(R"("call":"fetch")"), 16);
    EXPECT_EQ(game.CountLines("FetchComplete - Retries: 15 - TaskStatus: Faulted - LastFetchStatus: Failure"), 1);
    EXPECT_EQ(game.CountLines("Hit maximum retry count (15) for fetching the remote config. Stopping."), 1);
    game.Wait(60.0);
    EXPECT_EQ(game.CountEvents(R"("call":"fetch")"), 16);
    EXPECT_FALSE(game.Settings().GetString("ZQ.RemoteConfig.Cache") == "{}");
}

TEST(RemoteConfig, AThrottledFetchSaysUntilWhenAndIsTriedAgain)
{
    ServiceGame game;
    game.SetOutcome("config", "throttled");
    game.Wait(2.0);
    EXPECT_EQ(game.CountLines("Fetch throttled until 2026-01-05 12:05:"), 1);
    game.SetOutcome("config", "ok");
    game.Wait(20.0);
    EXPECT_EQ(game.CountEvents(R"("name":"zq_remote_config_activated")"), 1);
}

TEST(RemoteConfig, ASilentServiceHoldsTheFetchWithoutATimeOut)
{
    // The outcome goes in through the options because the constructor applies them before it
    // initializes the features.
    ServiceGame game({.Outcomes = {{"config", "silent"}}});
    game.Wait(60.0);
    EXPECT_EQ(game.CountEvents(R"("call":"fetch")"), 1);
    EXPECT_EQ(game.CountLines("FetchComplete"), 0);
    // The held fetch itself completes now: two seconds are too short for a retry at the 20-second
    // spacing.
    game.SetOutcome("config", "ok");
    game.Wait(2.0);
    EXPECT_EQ(game.CountEvents(R"("name":"zq_remote_config_activated")"), 1);
}

TEST(SocialSdk, StartsAndActivatesTheApp)
{
    ServiceGame game;
    game.Step(2);
    for (const char* call :
         {"init", "advertiser_id_collection", "auto_log_app_events", "advertiser_tracking", "activate_app"})
        EXPECT_EQ(game.CountEvents(fmt::format(R"("service":"social","call":"{}")", call)), 1) << call;
}

} // namespace
} // namespace brindle::testing
