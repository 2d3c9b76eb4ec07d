#include "app/ChainScreens.h"
#include "economy/restaurantbuy/RestaurantBuyViews.h"
#include "engine/core/Clock.h"
#include "engine/io/SystemTimeZone.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "framework/canvas/UiContextExtensions.h"
#include "liveops/eventbadges/EventBadgeViews.h"
#include "liveops/events/EventBadgeExtensions.h"
#include "liveops/eventviews/EventPanelViews.h"
#include "model/GameModeContextExtensions.h"
#include "model/config/EventConfig.h"
#include "model/config/IEventFeatureConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/savegame/EventSavegame.h"
#include "model/time/Dates.h"

#include <cstdlib>
#include <ctime>

namespace brindle
{
namespace
{

using testing::SmallBay;
using testing::TestApp;

UtcTime Utc(const char* text)
{
    UtcTime time;
    EXPECT_TRUE(ParseUtcTime(text, time)) << text;
    return time;
}

// The C library's zone, which the event calendar reads, for the life of a test.
class Zone
{
public:
    explicit Zone(const char* zone)
    {
        if (const char* current = std::getenv("TZ"))
            _old = current;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~Zone()
    {
        _old.empty() ? unsetenv("TZ") : setenv("TZ", _old.c_str(), 1);
        tzset();
    }

private:
    std::string _old;
};

class EventScreens : public testing::ChainScreens
{
protected:
    // A pause over which the clock moves on, as when the player comes back days later.
    static void AwayUntil(TestApp& app, const char* utc)
    {
        app.Engine().Pause();
        app.Clock().Set(Utc(utc));
        app.Engine().Resume();
        app.RunFor(0.5);
    }

    static EventPanelView* Panel(TestApp& app)
    {
        SceneObject* panel = Shown(app, "EventPanelView");
        return panel ? &panel->Require<EventPanelView>() : nullptr;
    }

    static void OpenEventByTap(TestApp& app)
    {
        SceneObject* bubble = Shown(app, "RestaurantUiView/Sides/EventButtonParent/Event/EventBubble/OpenEvent");
        ASSERT_TRUE(bubble);
        app.Tap(*bubble);
        app.RunFor(0.3);
    }

    static void ClosePanel(TestApp& app)
    {
        SceneObject* panel = Shown(app, "EventPanelView");
        ASSERT_TRUE(panel);
        app.Tap(*panel->Find("Panel/Header/Corner/Close"));
        app.RunFor(0.4);
    }
};

// An event is announced, starts, is entered, pays its tiers and its badge, runs out of time and is left: in a zone
// west and one east of UTC, whose Tuesdays and Mondays begin at other instants.
TEST_F(EventScreens, AWeekOfTheEventFromItsAnnouncementToLeavingItsRestaurant)
{
    struct Week
    {
        const char* Zone;
        const char* Tuesday;
        const char* Thursday;
        // Ten seconds before the local Monday.
        const char* SundayNight;
    };
    for (const Week& week :
         {Week{"America/Los_Angeles", "2026-01-06T18:00:00Z", "2026-01-08T20:00:00Z", "2026-01-12T07:59:50Z"},
          Week{"Pacific/Auckland", "2026-01-05T20:00:00Z", "2026-01-07T23:00:00Z", "2026-01-11T10:59:50Z"}})
    {
        SCOPED_TRACE(week.Zone);
        Zone zone(week.Zone);
        TestApp app(SmallBay(), {540, 960}, false, std::make_shared<SystemTimeZone>());
        app.Clock().Set(Utc(week.Tuesday));
        StartInLastRestaurant(app);
        GameContext& game = app.Contexts().game;
        ASSERT_TRUE(game.isEventFeatureUnlocked());
        ASSERT_TRUE(game.isUpcomingEvent());
        const std::string zoneName = std::string(week.Zone).substr(std::string(week.Zone).find('/') + 1);

        // Announced: the bubble with the week's icon and no countdown under it; the panel tells when it opens.
        // The chain restaurant's screen, which goes with it when the event is entered.
        auto& button = app.Contexts()
                           .ui.safeAreaParent()
                           .Value->Find("RestaurantUiView/Sides/EventButtonParent/Event")
                           ->Require<EventButtonView>();
        EXPECT_TRUE(button.EventBubble->ActiveInHierarchy());
        EXPECT_FALSE(button.InactiveEventBubble->ActiveSelf());
        EXPECT_FALSE(button.TimerBackground->ActiveSelf());
        OpenEventByTap(app);
        EventPanelView* panel = Panel(app);
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->UpcomingEventContent->ActiveSelf());
        EXPECT_FALSE(panel->ActiveEventContent->ActiveSelf());
        EXPECT_TRUE(panel->UpcomingIcon->Object().ActiveSelf());
        EXPECT_FALSE(panel->EventEnterButton->ActiveSelf()) << "nothing to enter before it opens";
        const Text& countdown = panel->EventTimer->Require<Text>();
        EXPECT_EQ(countdown.PlainText().rfind("Event starts in: ", 0), 0u) << countdown.PlainText();
        CheckTexts(*Shown(app, "EventPanelView"));
        Shoot(app, "event-announced-" + zoneName);
        ClosePanel(app);

        // A pause in the announcement schedules the start's notification, for the local Thursday's midnight.
        const DateTime start = game.upcomingEventEntity()->endDate().Value;
        app.Engine().Pause();
        const std::string scheduled = app.Files().Read("notifications.json").value_or("");
        EXPECT_NE(scheduled.find(game.eventFeatureConfig().Value->PushNoteTitle()), std::string::npos) << scheduled;
        EXPECT_NE(scheduled.find("\"FireTimeMs\": " +
                                 std::to_string((start.Ticks - DateTime::UnixEpochTicks) / Dates::TicksPerMillisecond)),
                  std::string::npos)
            << scheduled;
        app.Engine().Resume();

        // Thursday: the event runs, the bubble counts down, and the panel made earlier opens by itself.
        AwayUntil(app, week.Thursday);
        ASSERT_TRUE(game.isActiveEvent());
        EXPECT_TRUE(button.TimerBackground->ActiveSelf());
        panel = Panel(app);
        ASSERT_TRUE(panel) << "a new event opens the panel";
        EXPECT_TRUE(panel->ActiveEventContent->ActiveSelf());
        EXPECT_EQ(countdown.PlainText().rfind("Event ends in: ", 0), 0u) << countdown.PlainText();
        auto& overview = panel->ActiveEventContent->Require<EventRewardsOverview>();
        const int tiers = game.GetGroup(GameMatcher::EventReward()).Count();
        ASSERT_GT(tiers, 2);
        EXPECT_EQ(overview.ShownEntries(), tiers);
        EXPECT_EQ(overview.RewardCount->PlainText(), "0/" + std::to_string(tiers));
        app.RunFor(1.0);
        CheckTexts(*Shown(app, "EventPanelView"));
        Shoot(app, "event-running-" + zoneName);

        // Play flies into the event restaurant, where the way back shows.
        app.Tap(*panel->EventEnterButton);
        app.RunFor(6.0);
        ASSERT_TRUE(GameModeContextExtensions::IsGameMode(game, GameMode::Event));
        // The event's restaurant opens for its first visit with the week's own name and icon.
        SceneObject* opening = Shown(app, "RestaurantOpenUiView");
        ASSERT_TRUE(opening);
        EXPECT_EQ(opening->Require<RestaurantOpenUiView>().RestaurantNameLabel->PlainText(),
                  "Welcome to " + EventBadgeExtensions::GetCurrentEventAssets(game).Name);
        Shoot(app, "event-opening-" + zoneName);
        app.Tap(opening->Require<RestaurantOpenUiView>().OpenButton->Object());
        app.RunFor(0.5);
        EXPECT_TRUE(Shown(app, "RestaurantUiView/Sides/ExitButtonParent/LeaveEvent"));
        Shoot(app, "event-restaurant-" + zoneName);

        // Station 0 at level 5 wins its first tiers: a banner each, then the Bronze badge over the panel.
        GameEntity* station = nullptr;
        for (GameEntity& e : game.GetGroup(GameMatcher::StationIdx()))
            if (e.stationIdx().Value == 0)
                station = &e;
        ASSERT_TRUE(station);
        station->isLocked(false);
        station->ReplaceLevel(5);
        app.RunFor(1.2);
        EXPECT_GE(game.GetGroup(GameMatcher::AssignedEventReward()).Count(), 2);
        Shoot(app, "event-tier-banner-" + zoneName);
        app.RunFor(3.0);
        EXPECT_EQ(game.GetGroup(GameMatcher::AssignedEventReward()).Count(), 0) << "banners go";
        ASSERT_EQ(game.activeEventEntity()->eventTier().Value, 0);
        panel = Panel(app);
        ASSERT_TRUE(panel);
        SceneObject* popup = Shown(app, "EventPanelView/BadgeReward");
        ASSERT_TRUE(popup);
        auto& reward = popup->Require<EventBadgeRewardView>();
        EXPECT_EQ(reward.RewardText->PlainText(),
                  "You’ve earned the Bronze Badge! Keep playing to earn the other badges!");
        EXPECT_TRUE(reward.BadgeIcon->Object().ActiveSelf());
        EXPECT_FALSE(panel->EventEnterButton->ActiveSelf()) << "no way in from inside";
        CheckTexts(*popup);
        Shoot(app, "event-badge-popup-" + zoneName);
        app.Tap(reward.OkayButton->Object());
        app.RunFor(0.5);
        EXPECT_FALSE(Panel(app));

        // The tier list ticks what is won, and the badges show the Bronze one.
        OpenEventByTap(app);
        panel = Panel(app);
        ASSERT_TRUE(panel);
        EXPECT_FALSE(Shown(app, "EventPanelView/BadgeReward")) << "the badge popup shows once";
        EXPECT_NE(overview.RewardCount->PlainText(), "0/" + std::to_string(tiers));
        Shoot(app, "event-tiers-won-" + zoneName);
        app.Tap(*Shown(app, "EventPanelView")->Find("Panel/Body/Row/Button Badges"));
        app.RunFor(0.4);
        SceneObject* badges = Shown(app, "BadgeOverviewPanel");
        ASSERT_TRUE(badges);
        EXPECT_EQ(badges->Require<BadgeOverview>().Rows().size(), 1u);
        CheckTexts(*badges);
        Shoot(app, "event-badges-" + zoneName);
        app.Tap(*badges->Find("Panel/Header/Corner/Close"));
        app.RunFor(0.4);
        ClosePanel(app);

        // Monday: time is up inside the restaurant; the block holds the player until they leave.
        AwayUntil(app, week.SundayNight);
        ASSERT_TRUE(game.isActiveEvent());
        app.RunFor(12.0);
        ASSERT_TRUE(game.activeEventEntity() && game.activeEventEntity()->isFinished());
        SceneObject* block = app.Engine().Scene().Find("EventTimeUpCanvas");
        ASSERT_TRUE(block && block->ActiveInHierarchy());
        Shoot(app, "event-time-up-" + zoneName);
        SceneObject* exit = block->Find("EventExtiFullScreenBlockView/Panel/Body/Row/Button Leave");
        ASSERT_TRUE(exit);
        app.Tap(*exit);
        app.RunFor(6.0);
        EXPECT_TRUE(GameModeContextExtensions::IsGameMode(game, GameMode::Normal));
        ASSERT_TRUE(game.hasRestaurantId());
        EXPECT_EQ(game.restaurantId().Value, LastOfKettleBay);
        EXPECT_FALSE(game.isActiveEvent());
        EXPECT_FALSE(Shown(app, "RestaurantUiView/Sides/ExitButtonParent/LeaveEvent"));
        // Monday: no event, and the quiet bubble on the chain restaurant's new screen.
        SceneObject* quiet = Shown(app, "RestaurantUiView/Sides/EventButtonParent/Event/InactiveEventBubble");
        ASSERT_TRUE(quiet);
        Shoot(app, "event-none-" + zoneName);
        // Its panel says so, and names no event and counts down to nothing.
        app.Tap(*quiet->Find("EventSoon"));
        app.RunFor(0.5);
        panel = Panel(app);
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->InactiveEventContent->ActiveSelf());
        EXPECT_FALSE(panel->EventName->Object().ActiveInHierarchy());
        EXPECT_FALSE(panel->EventTimer->ActiveSelf());
        CheckTexts(*Shown(app, "EventPanelView"));
        ExpectNoExceptions(app);
    }
}

// The overview lists every event taken part in from the first that won a badge, and opening it again lists them once.
TEST_F(EventScreens, TheBadgeOverviewListsEachEventOnceFromTheFirstBadge)
{
    Zone zone("UTC");
    TestApp app(SmallBay());
    app.Clock().Set(Utc("2026-01-08T12:00:00Z"));
    StartInLastRestaurant(app);
    GameContext& game = app.Contexts().game;
    ASSERT_TRUE(game.isActiveEvent());
    const int current = game.activeEventEntity()->eventID().Value;
    auto& records = game.gameSavegame().Value->EventCompletionSavegame->EventCompletion;
    records.clear();
    for (const auto& [id, tier] : std::initializer_list<std::pair<int, int>>{
             {current - 4, -1}, {current - 3, 0}, {current - 2, -1}, {current - 1, 2}, {current, -1}})
        records.push_back(std::make_shared<EventCompletionData>(EventCompletionData{id, tier}));

    UiEntity* panel = nullptr;
    float listHeight = 0.0f;
    for (int opening = 0; opening < 2; ++opening)
    {
        panel = &UiContextExtensions::OpenBadgeOverview(app.Contexts());
        app.RunFor(0.4);
        auto& overview = Shown(app, "BadgeOverviewPanel")->Require<BadgeOverview>();
        ASSERT_EQ(overview.Rows().size(), 4u) << "opening " << opening;
        const auto& rows = overview.Rows();
        EXPECT_TRUE(rows[0]->EventIcon->Object().ActiveSelf());
        EXPECT_EQ(rows[0]->BadgeName->PlainText(), "Bronze");
        EXPECT_FALSE(rows[1]->EventIcon->Object().ActiveSelf());
        EXPECT_EQ(rows[1]->Badge->Sprite(), rows[1]->EmptyIcon);
        EXPECT_EQ(rows[2]->BadgeName->PlainText(), "Gold");
        EXPECT_EQ(rows[3]->Badge->Sprite(), rows[3]->EmptyIconActive) << "the running event's empty badge";
        EXPECT_FALSE(overview.EmptyNote->Object().ActiveSelf());
        EXPECT_FALSE(overview.EmptyBadgeIcon->Object().ActiveSelf());
        listHeight = overview._badgeParent->Parent()->Require<RectTransform>().Size().y;
        panel->isOpen(false);
        app.RunFor(0.4);
    }

    // Before the first badge there is nothing to list, and the list says so rather than standing empty.
    records.clear();
    records.push_back(std::make_shared<EventCompletionData>(EventCompletionData{current, -1}));
    panel = &UiContextExtensions::OpenBadgeOverview(app.Contexts());
    app.RunFor(0.4);
    auto& overview = Shown(app, "BadgeOverviewPanel")->Require<BadgeOverview>();
    EXPECT_TRUE(overview.Rows().empty());
    EXPECT_TRUE(overview.EmptyNote->Object().ActiveInHierarchy());
    EXPECT_TRUE(overview.EmptyBadgeIcon->Object().ActiveInHierarchy());
    EXPECT_LT(overview._badgeParent->Parent()->Require<RectTransform>().Size().y, listHeight * 0.5f)
        << "no tall blank under the note";
    ExpectTextsFit(overview.Object());
    ExpectNoExceptions(app);
}

// Before the first badge of an event its tier is -1, which has no icon: the popup shows none rather than failing.
TEST_F(EventScreens, ThePanelOfAnEventWithoutABadgeShowsNoBadgeIcon)
{
    Zone zone("UTC");
    TestApp app(SmallBay());
    app.Clock().Set(Utc("2026-01-08T12:00:00Z"));
    StartInLastRestaurant(app);
    GameContext& game = app.Contexts().game;
    ASSERT_EQ(game.activeEventEntity()->eventTier().Value, -1);
    EventPanelViews::OpenEvent(app.Contexts());
    app.RunFor(0.4);
    SceneObject* panel = Shown(app, "EventPanelView");
    ASSERT_TRUE(panel);
    auto& reward = panel->Find("BadgeReward")->Require<EventBadgeRewardView>();
    EXPECT_FALSE(reward.BadgeIcon->Object().ActiveSelf());
    EXPECT_FALSE(reward.Popup->ActiveSelf());
    ExpectNoExceptions(app);
}

} // namespace
} // namespace brindle
