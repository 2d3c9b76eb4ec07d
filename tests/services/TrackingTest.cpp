/*
 * Sends events through the tracker of a running ServiceGame and checks how they come out: as a
 * readable console line, as an analytics event and as an attribution event. Tracking calls write
 * their entries before they return, so the tests step no frames. The expected texts are matched as
 * parts of lines, so spacing, key order and quoting count.
 */
#include "services/ServiceGame.h"

#include "generated/Contexts.h"
#include "services/tracking/TrackingService.h"

#include <gtest/gtest.h>

namespace brindle::testing
{
namespace
{

ITracker& Tracker(ServiceGame& game)
{
    return *game.Game().service.trackingService().Value;
}

const AdDisplayInfo Ad{.AdUnitId = "rewarded-unit",
                       .Format = AdFormat::Rewarded,
                       .NetworkName = "House",
                       .Placement = "ad_boost",
                       .CreativeId = "house-7",
                       .Revenue = 0.25};

TEST(Tracking, EachEventReachesBothServicesWithItsNamesAndParameters)
{
    ServiceGame game;
    auto& tracker = Tracker(game);
    tracker.TrackRewardedFailedToDisplay(Ad);
    tracker.TrackCurrencyReceived("Gems", 12, "gem_package_purchase");
    tracker.TrackCurrencySpent("Gems", 14, "chest");
    tracker.TrackRestaurantUnlocked(1001);
    tracker.TrackEventRestaurantProgress({.BadgeID = 2});
    tracker.TrackAdRevenuePaid(Ad);
    tracker.TrackRemoteConfigActivated();

    struct Expected
    {
        const char* Text;
        int Count;
    };
    for (
        const Expected e : {
            // The two services differ in form: analytics writes amounts as numbers, while
            // attribution writes them as strings with the keys sorted. So 12 and "12" belong to
            // different lines, and each of the two patterns for currency received matches once
            // although both lines carry the same event name.
            Expected{
                R"({"service":"analytics","call":"event","name":"rewarded_failed","ad_platform":"house_mediation","ad_source":"House","ad_unit_name":"rewarded-unit","ad_format":"REWARDED","ad_placement":"ad_boost","ad_creative_id":"house-7"})",
                1},
            {R"("service":"attribution","call":"event","name":"rewarded_failed","ad_creative_id":"house-7","ad_mediation_platform":"House","ad_placement_name":"ad_boost","ad_platform":"house_mediation","ad_type":"REWARDED","ad_unit_id":"rewarded-unit")",
             1},
            {R"("name":"zq_currency_received","currency_name":"Gems","currency_amount":12,"currency_source":"gem_package_purchase")",
             1},
            {R"("name":"zq_currency_received","currency_amount":"12","currency_name":"Gems","currency_source":"gem_package_purchase")",
             1},
            {R"("name":"zq_currency_spent","currency_name":"Gems","currency_amount":14,"currency_sink":"chest")", 1},
            {R"("name":"restaurant_unlocked","restaurant_id":1001)", 1},
            {R"("name":"restaurant_unlocked","restaurant_id":"1001")", 1},
            {R"("name":"EventRestaurantProgress","BadgeID":2,"ArtifactProgress":"")", 1},
            {R"("name":"ad_impression",)", 1},
            {R"("value":0.25,"currency":"USD")", 1},
            {R"("call":"ad_revenue","source":"house_mediation","currency":"USD","revenue":0.25)", 1},
            {R"("name":"zq_remote_config_activated")", 1},
        })
        EXPECT_EQ(game.CountEvents(e.Text), e.Count) << e.Text;
    EXPECT_EQ(game.CountLines("[Tracking]: zq_currency_received - currency_name: Gems, currency_amount: 12, "
                              "currency_source: gem_package_purchase"),
              1);
    EXPECT_EQ(game.CountLines("[Tracking]: rewarded_failed - [AdInfo adUnitId: rewarded-unit"), 1);
}

TEST(Tracking, ProgressIsWrittenAsTheDebugLineSaysAndSentAsNumbers)
{
    ServiceGame game;
    // StationId and IsUnlock stay at their defaults, which stands for the restaurant as a whole:
    // the line names no station and the events carry 0 for both.
    ProgressEventData restaurant{.RestaurantId = 1001,
                                 .CurrentDate = "2026-01-05-12-00",
                                 .InstallDate = "2026-01-01-09-30",
                                 .CurrentVersion = "1.2",
                                 .InstallVersion = "1.0"};
    Tracker(game).TrackProgression(restaurant);
    // The copy differs in station and unlock flag alone, so the counts of 1 below show that
    // neither record matches the other's texts.
    ProgressEventData station = restaurant;
    station.StationId = 3;
    station.IsUnlock = true;
    Tracker(game).TrackProgression(station);

    EXPECT_EQ(game.CountLines("[Tracking]: progress Restaurant 1001 Unlocked  [Current Date 2026-01-05-12-00] [Install "
                              "Date 2026-01-01-09-30] [Current Version 1.2] + [Install Version 1.0] + [Artifact "
                              "Progress ]"),
              1);
    EXPECT_EQ(game.CountLines("progress Restaurant 1001 Station 3 Unlocked [Current Date"), 1);
    // Flags go out as 0 or 1, not as true or false. The pattern ends after IsMax, so the dates and
    // versions are left unchecked here.
    EXPECT_EQ(game.CountEvents(R"("name":"progress","RestaurantId":1001,"StationId":0,"IsUnlock":0,"IsMax":0,)"), 1);
    EXPECT_EQ(game.CountEvents(R"("IsMax":"0","IsUnlock":"0","RestaurantId":"1001","StationId":"0")"), 1);
}

TEST(Tracking, FaultyProgressStopsAtTheDebugTracker)
{
    ServiceGame game;
    ProgressEventData faulty{.RestaurantId = 1, .StationId = -1};
    // The exception leaves the tracker after the debug line is written and before the services get
    // the event, so the debug tracker has to run ahead of them. A station id of 0 is valid, as
    // above, while -1 is refused.
    EXPECT_THROW(Tracker(game).TrackProgression(faulty), std::invalid_argument);
    EXPECT_EQ(game.CountLines("[Tracking]: progress Restaurant 1"), 1);
    EXPECT_EQ(game.CountEvents(R"("name":"progress")"), 0);
}

} // namespace
} // namespace brindle::testing
