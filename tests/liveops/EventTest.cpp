/*
 * Checks the weekly event from its schedule through announcement, start, play, rewards and end.
 * The tests build an EventGame at a chosen zone and UTC time, move its clock or change entities,
 * then play frames so the systems can react before the context and savegame are read. Event ids
 * count weeks from Thursday 2022-02-10, so 2026-01-08 begins week 204. Entering and leaving the
 * event restaurant takes seconds of overlay flight, which is why requests are followed by a
 * RunFor.
 */
#include "liveops/EventGame.h"
#include "liveops/eventrewards/EventRewardSystems.h"
#include "liveops/events/EventBadgeExtensions.h"
#include "liveops/events/EventCheatContainer.h"
#include "liveops/events/EventCheats.h"
#include "liveops/events/EventExtensions.h"
#include "liveops/events/EventTimeProvider.h"
#include "liveops/eventviews/EventOverlayView.h"
#include "liveops/gamemode/GameModeSwitch.h"
#include "model/time/DateTimeProvider.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::EventGame;
using testing::Utc;

// Converts through the provider that EventGame installs, so it needs a living game and yields the
// time in that game's zone.
DateTime At(const std::string& utc)
{
    return DateTimeProvider::FromClock(Utc(utc));
}

// One row of the schedule table. RunningEnd and StartsAt are parsed just when the matching id is
// expected, so rows with -1 leave them empty.
struct Week
{
    const char* Zone;
    const char* UtcNow;
    int Running;            // -1: none
    const char* RunningEnd; // UTC
    int Announced;          // -1: none
    const char* StartsAt;   // UTC
};

// Weeks count on the local calendar: its midnights, also across a change to summer time.
TEST(EventSchedule, RunsThursdayToMondayAndAnnouncesOnTuesdayAndWednesdayInTheLocalZone)
{
    // Rows sit close to the borders: 23:59:59 on Wednesday still announces, 00:00:00 on Thursday
    // already runs. The Berlin week 215 lasts from 23:00Z on 25 March to 22:00Z on 29 March, 95
    // hours instead of 96, so adding four times 24 hours to the start would miss its end.
    const Week weeks[] = {
        {"UTC", "2022-02-10T00:00:00Z", 0, "2022-02-14T00:00:00Z", -1, ""},
        {"UTC", "2022-02-08T09:00:00Z", -1, "", 0, "2022-02-10T00:00:00Z"},
        {"UTC", "2022-02-09T23:59:59Z", -1, "", 0, "2022-02-10T00:00:00Z"},
        {"UTC", "2022-02-06T12:00:00Z", -1, "", -1, ""},
        {"UTC", "2022-02-14T12:00:00Z", -1, "", -1, ""},
        // Sunday in Berlin at the change to summer time: started Thursday in winter time, ends Monday in summer time.
        {"Europe/Berlin", "2026-03-29T10:00:00Z", 215, "2026-03-29T22:00:00Z", -1, ""},
        {"Europe/Berlin", "2026-03-25T22:30:00Z", -1, "", 215, "2026-03-25T23:00:00Z"},
        {"Europe/Berlin", "2026-03-25T23:00:00Z", 215, "2026-03-29T22:00:00Z", -1, ""},
        // Wednesday evening in New York is Thursday in UTC: still the announcement there.
        {"America/New_York", "2026-01-08T02:00:00Z", -1, "", 204, "2026-01-08T05:00:00Z"},
        {"America/New_York", "2026-01-12T04:59:00Z", 204, "2026-01-12T05:00:00Z", -1, ""},
    };
    for (const Week& week : weeks)
    {
        SCOPED_TRACE(std::string(week.Zone) + " " + week.UtcNow);
        // A fresh game for each row, built before the first call to At, since it sets the zone
        // that both the schedule and At depend on.
        EventGame game(week.Zone, week.UtcNow);
        EventTimeProvider schedule;
        const auto running = schedule.TryGetCurrentEventData();
        const auto announced = schedule.TryGetNextEventAnnouncementTime();
        ASSERT_EQ(running.has_value(), week.Running >= 0);
        ASSERT_EQ(announced.has_value(), week.Announced >= 0);
        if (running)
        {
            EXPECT_EQ(running->EventID, week.Running);
            EXPECT_EQ(running->EndTime, At(week.RunningEnd));
        }
        if (announced)
        {
            EXPECT_EQ(announced->EventID, week.Announced);
            EXPECT_EQ(announced->EndTime, At(week.StartsAt));
        }
        // The context must agree with the schedule: the frame played in EventGame's constructor
        // has already created the event or its announcement.
        EXPECT_EQ(game.game().isActiveEvent(), week.Running >= 0);
        EXPECT_EQ(game.game().isUpcomingEvent(), week.Announced >= 0);
    }
}

TEST(EventSchedule, TypesAndLooksTurnAfterTheFirstWeeks)
{
    // A Monday noon, when no event runs or is announced, so type and look are worked out from the
    // id passed in.
    EventGame game("UTC", "2026-01-05T12:00:00Z");
    struct Case
    {
        int Id, Type;
        const char* Look;
    };
    // The rows fit two rules. Up to id 26 the type is 0 and the look turns weekly, id mod 3: 25
    // gives 1, Look B. From 27 the type is (id + 1) mod 3 and the look turns after three weeks:
    // for 40, 41 mod 3 = 2, and (40 - 27) / 3 = 4, 4 mod 3 = 1, Look B.
    for (const Case& c : {Case{0, 0, "Look A"}, Case{25, 0, "Look B"}, Case{26, 0, "Look C"}, Case{27, 1, "Look A"},
                          Case{28, 2, "Look A"}, Case{29, 0, "Look A"}, Case{40, 2, "Look B"}})
    {
        EXPECT_EQ(EventExtensions::GetEventType(game.game(), c.Id), c.Type) << c.Id;
        EXPECT_EQ(EventBadgeExtensions::GetEventAssets(game.game(), c.Id).Name, c.Look) << c.Id;
    }
}

TEST(EventLifecycle, TheAnnouncementTurnsIntoTheEventAtMidnightEvenIfItsCountdownEndsEarly)
{
    // 23:59 on Wednesday in Berlin, one minute before the event starts.
    EventGame game("Europe/Berlin", "2026-01-07T22:59:00Z");
    ASSERT_TRUE(game.game().isUpcomingEvent());
    EXPECT_FALSE(game.game().isActiveEvent());
    EXPECT_EQ(game.savegame().EventSavegame, nullptr);

    // The countdown runs out well before the clock reaches the start.
    GameEntity& upcoming = *game.game().upcomingEventEntity();
    // Far shorter than a frame of 1/60 s, so the countdown ends while the clock still stands
    // before midnight. The announcement must survive and carry a timer again.
    upcoming.ReplaceTimer(0.001);
    game.Frame();
    game.Frame();
    EXPECT_TRUE(game.game().isUpcomingEvent());
    EXPECT_TRUE(upcoming.hasTimer());
    EXPECT_FALSE(game.game().isActiveEvent());

    // Longer than the 60 seconds left, so the clock itself crosses midnight.
    game.RunFor(61);
    ASSERT_TRUE(game.game().isActiveEvent());
    EXPECT_FALSE(game.game().isUpcomingEvent());
    ASSERT_NE(game.savegame().EventSavegame, nullptr);
    EXPECT_EQ(game.savegame().EventSavegame->EventID, 204);
    // Event 204 is of type 205 mod 3 = 1, and its restaurant has the same number.
    EXPECT_EQ(game.savegame().EventSavegame->RestaurantSavegame->RestaurantId, 1);
    EXPECT_TRUE(game.savegame().EventSavegame->RestaurantSavegame->UpgradesUnlocked);
    EXPECT_EQ(game.game().activeEventEntity()->maxCount().Value, 3);
    EXPECT_EQ(game.game().activeEventEntity()->count().Value, 0);
}

TEST(EventLifecycle, APauseOverTheStartAndOverTheEndStartsAndStopsTheEvent)
{
    EventGame game("America/New_York", "2026-01-07T12:00:00Z");
    ASSERT_TRUE(game.game().isUpcomingEvent());
    game.PauseUntil("2026-01-09T12:00:00Z");
    EXPECT_FALSE(game.game().isUpcomingEvent());
    ASSERT_TRUE(game.game().isActiveEvent());
    game.PauseUntil("2026-01-12T12:00:00Z");
    EXPECT_FALSE(game.game().isActiveEvent());
    // The tier entities get one more frame after the event has stopped before the group must be
    // empty.
    game.Frame();
    EXPECT_TRUE(game.game().GetGroup(GameMatcher::AllOf(GameMatcher::EventReward())).Empty());
}

// Enters the running event's restaurant by the panel's request and waits for the overlay to finish.
void Enter(EventGame& game)
{
    game.game().isEnterEventRestaurant(true);
    // Arrival is not checked here; tests that depend on it assert InEvent themselves.
    game.RunFor(6);
}

TEST(EventModes, TheOverlayLeavesSwitchesAndEntersOnceAndIgnoresRequestsWhileItFlies)
{
    EventGame game("UTC", "2026-01-08T12:00:00Z");
    ASSERT_TRUE(game.game().isActiveEvent());
    game.game().isEnterEventRestaurant(true);
    game.Frame();
    ASSERT_TRUE(GameModeSwitch::IsRunning(game.game()));

    // Mine's overlay: the chain's restaurant is left after its fade, the event's entered at the switch.
    game.RunFor(0.4);
    EXPECT_FALSE(game.game().hasRestaurantId());
    // Both requests come in mid-flight and must be dropped: a queued exit would show as InEvent
    // turning false after the landing.
    game.game().isEnterEventRestaurant(true);
    EventExtensions::ExitEvent(game.game());
    // With the 0.4 s already played this lands about 0.2 s past the switch, when the event's
    // restaurant has just been entered.
    game.RunFor(EventOverlayView::SwitchAt(EventOverlayView::Kind::Mine) - 0.2);
    ASSERT_TRUE(game.game().hasRestaurantId());
    EXPECT_TRUE(game.InEvent());
    EXPECT_EQ(game.game().restaurantId().Value, 1);
    game.RunFor(1.5);
    EXPECT_FALSE(GameModeSwitch::IsRunning(game.game()));
    EXPECT_TRUE(game.InEvent());
    EXPECT_EQ(game.savegame().LastGameMode, GameMode::Event);

    EventExtensions::ExitEvent(game.game());
    game.RunFor(5);
    EXPECT_FALSE(game.InEvent());
    EXPECT_EQ(game.game().restaurantId().Value, 0);
    // Leaving the restaurant does not end the event, as its tiers are not all won and its time is
    // not up.
    EXPECT_TRUE(game.game().isActiveEvent());
}

GameEntity& Station(EventGame& game, int idx, int level)
{
    GameEntity& station = game.game().CreateEntity();
    station.AddStationIdx(idx);
    station.AddLevel(level);
    return station;
}

// The order matters to callers: the resume test reads index 1 as the second tier.
std::vector<GameEntity*> Tiers(EventGame& game)
{
    std::vector<GameEntity*> tiers;
    return game.game().GetGroup(GameMatcher::AllOf(GameMatcher::EventReward())).GetEntities(tiers);
}

TEST(EventTiers, StationLevelsInTheEventRestaurantWinTiersOnceAndClaimTheirPrizes)
{
    EventGame game("UTC", "2026-01-08T12:00:00Z");
    // Progress in the chain's restaurant counts for nothing.
    GameEntity& normal = Station(game, 0, 9);
    game.Frame();
    EXPECT_EQ(game.game().activeEventEntity()->count().Value, 0);
    // Removed before entering, or its level 9 would count as progress in the event restaurant.
    normal.Destroy();

    Enter(game);
    ASSERT_TRUE(game.InEvent());
    GameEntity& first = Station(game, 0, 3);
    game.Frame();
    // Level 3 opens station 0 and falls short of level 5; 4 + 1 reaches it.
    EXPECT_EQ(game.savegame().EventSavegame->CollectedRewards, std::vector<int>{0});
    EXPECT_EQ(game.game().activeEventEntity()->count().Value, 1);
    first.ReplaceLevel(4);
    // Levels are stored from zero, so 2 means level 3 and wins the third tier. Both remaining
    // tiers are won within the one frame that follows.
    Station(game, 1, 2);
    game.Frame();
    EXPECT_EQ(game.savegame().EventSavegame->CollectedRewards, (std::vector<int>{0, 1, 2}));
    GameEntity& active = *game.game().activeEventEntity();
    EXPECT_EQ(active.count().Value, 3);
    EXPECT_EQ(active.maxCount().Value, 3);
    EXPECT_TRUE(active.isFinished());
    // The Silver badge raised the event's tier and its record.
    EXPECT_EQ(active.eventTier().Value, 1);
    // A further level-up after the last tier must add neither a second completion record nor a
    // fourth reward.
    first.ReplaceLevel(9);
    game.Frame();
    ASSERT_EQ(game.savegame().EventCompletionSavegame->EventCompletion.size(), 1u);
    EXPECT_EQ(game.savegame().EventCompletionSavegame->EventCompletion[0]->BadgeTier, 1);
    EXPECT_EQ(game.savegame().EventSavegame->CollectedRewards.size(), 3u);

    // Back in the chain a finished event goes, and the week does not start it again.
    EventExtensions::ExitEvent(game.game());
    game.RunFor(5);
    EXPECT_FALSE(game.InEvent());
    EXPECT_FALSE(game.game().isActiveEvent());
    // It is still the same Thursday, so the schedule alone would start event 204 again; the
    // completed record has to hold it back.
    EventExtensions::RecheckEvents(game.game());
    EXPECT_FALSE(game.game().isActiveEvent());
}

TEST(EventTiers, AResumedEventComesBackWithItsWonTiersCounted)
{
    // Both games share this savegame. The inner scope ends the first game before the second is
    // built, because its destructor resets the global zone and clock provider.
    auto savegame = testing::EconomyGame::NewSavegame();
    {
        EventGame first("UTC", "2026-01-08T12:00:00Z", savegame);
        first.savegame().EventSavegame->CollectedRewards = {2};
    }
    EventGame second("UTC", "2026-01-09T12:00:00Z", savegame);
    GameEntity& active = *second.game().activeEventEntity();
    EXPECT_EQ(active.count().Value, 1);
    EXPECT_EQ(active.maxCount().Value, 3);
    int won = 0;
    // Adds index + 1 for each won tier, so that tier 0 would show in the sum as well. With a count
    // of 1, a total of 3 can come from tier 2 alone.
    for (GameEntity* tier : Tiers(second))
        won += tier->isApply() ? tier->eventReward().RewardId + 1 : 0;
    EXPECT_EQ(won, 3);
    EXPECT_EQ(EventRewardExtensions::GetRewardText(second.economy().contexts(), *Tiers(second)[1]),
              "Upgrade Dish 0 to level 5");
}

TEST(EventLifecycle, ANewWeekFoundInsideTheOldEventsRestaurantLeavesItBeforeTakingTheRecord)
{
    EventGame game("UTC", "2026-01-08T12:00:00Z");
    Enter(game);
    ASSERT_TRUE(game.InEvent());
    // Kept to compare identity during the flight and to read the old id after the savegame has
    // moved on to the new record.
    const auto oldRecord = game.savegame().EventSavegame;

    game.PauseUntil("2026-01-15T12:00:00Z");
    // Still flying out: the old restaurant keeps its own record.
    EXPECT_EQ(game.savegame().EventSavegame, oldRecord);
    game.RunFor(6);
    EXPECT_FALSE(game.InEvent());
    ASSERT_TRUE(game.game().isActiveEvent());
    EXPECT_EQ(game.game().activeEventEntity()->eventID().Value, 205);
    EXPECT_EQ(game.savegame().EventSavegame->EventID, 205);
    EXPECT_EQ(game.savegame().EventSavegame->RestaurantSavegame->RestaurantId, 2);
    EXPECT_EQ(oldRecord->EventID, 204);
    EXPECT_EQ(game.savegame().LastGameMode, GameMode::Normal);
}

TEST(EventModes, AnEventStoppedWhileFlyingInIsLeftOnceTheFlightEnds)
{
    // Two seconds before the event's end, which is less than the flight takes.
    EventGame game("UTC", "2026-01-11T23:59:58Z");
    game.game().isEnterEventRestaurant(true);
    game.RunFor(0.5);
    // Monday comes during the flight.
    game.PauseUntil("2026-01-12T00:00:30Z");
    EXPECT_FALSE(game.game().isActiveEvent());
    game.RunFor(6);
    // Either state is right here: the flight in has to finish before the way out starts, and that
    // may still be running. The next six seconds complete it.
    EXPECT_TRUE(game.InEvent() || GameModeSwitch::IsRunning(game.game()));
    game.RunFor(6);
    EXPECT_FALSE(game.InEvent());
    EXPECT_EQ(game.game().restaurantId().Value, 0);
}

TEST(EventModes, AnEnterRequestWithoutARecordStartsTheEventFirst)
{
    EventGame game("UTC", "2026-01-08T12:00:00Z");
    // The event stays active without its record, so entering has to create a new one.
    game.savegame().EventSavegame = nullptr;
    Enter(game);
    EXPECT_TRUE(game.InEvent());
    ASSERT_NE(game.savegame().EventSavegame, nullptr);
    EXPECT_TRUE(game.savegame().EventSavegame->RestaurantSavegame->EnteredRestaurant);
}

TEST(EventCheatsPage, ResettingTheRecordIsRefusedInsideTheEventAndADebugEventRunsItsId)
{
    EventGame game("UTC", "2026-01-08T12:00:00Z");
    EventCheatContainer page(game.economy().contexts());
    EXPECT_EQ(page.Category(), "Event");
    // A failed ASSERT returns from this lambda and not from the test, and it needs the void return
    // type.
    const auto run = [&](const char* action) {
        const DebugOption* option = page.Find(action);
        ASSERT_TRUE(option) << action;
        option->Run();
    };
    Enter(game);
    run("ResetEvent");
    EXPECT_NE(game.savegame().EventSavegame, nullptr) << "refused inside the event restaurant";
    EventExtensions::ExitEvent(game.game());
    game.RunFor(6);
    run("ResetEvent");
    EXPECT_EQ(game.savegame().EventSavegame, nullptr);

    // A replaced schedule stops this week's event and runs the chosen one, of type (40 + 1) mod 3.
    page.Find("EventId")->SetInteger(40);
    run("StartDebugEvent");
    game.Frame();
    ASSERT_TRUE(game.game().isActiveEvent());
    EXPECT_EQ(game.game().activeEventEntity()->eventID().Value, 40);
    EXPECT_EQ(game.savegame().EventSavegame->RestaurantSavegame->RestaurantId, 2);
}

// Every call creates a new, already applied upgrade entity, so repeated calls add to the number
// the systems count.
GameEntity& Upgrade(EventGame& game, StatLayerType layer, StatType type)
{
    GameEntity& upgrade = game.game().CreateEntity();
    upgrade.isRestaurantUpgrade(true);
    upgrade.AddStatId(StatId{.StatType = type, .LayerType = layer});
    upgrade.isApply(true);
    return upgrade;
}

TEST(EventMine, WorkersCarryABetterPickaxeForEachAreaCookingUpgrade)
{
    EventGame game("UTC", "2026-01-08T12:00:00Z");
    Enter(game);
    ASSERT_TRUE(EventExtensions::IsEventType(game.game(), EventTypes::Mine));
    GameEntity& worker = game.game().CreateEntity();
    worker.isWorker(true);
    worker.AddWorkerIdx(0);
    // A worker that is also the player's character, which must be given no tool.
    GameEntity& own = game.game().CreateEntity();
    own.isWorker(true);
    own.AddWorkerIdx(1);
    own.isPlayerCharacter(true);
    game.Frame();
    EXPECT_EQ(worker.characterToolId().Value, "EquipmentItems/Tool_Pickaxe_Iron");
    EXPECT_EQ(worker.characterHandId().Value, "EquipmentItems/Hand");
    EXPECT_FALSE(own.hasCharacterToolId());

    // One upgrade on the restaurant layer is mixed in beside the three on the area layer that the
    // test is about.
    Upgrade(game, StatLayerType::Restaurant, StatType::StationCookingSpeedMultiplier);
    for (int i = 0; i < 3; ++i)
        Upgrade(game, StatLayerType::Area, StatType::StationCookingSpeedMultiplier);
    game.Frame();
    EXPECT_EQ(worker.characterToolId().Value, "EquipmentItems/Tool_Pickaxe_Gold");
    // Brings the area upgrades to six, where the tool is Iron again: 0 gives Iron, 3 Gold, 6 Iron.
    for (int i = 0; i < 3; ++i)
        Upgrade(game, StatLayerType::Area, StatType::StationCookingSpeedMultiplier);
    game.Frame();
    EXPECT_EQ(worker.characterToolId().Value, "EquipmentItems/Tool_Pickaxe_Iron");
}

TEST(EventLifecycle, TimeUpInsideTheEventFinishesItUntilThePlayerLeavesAndThenItGoes)
{
    EventGame game("Europe/Berlin", "2026-01-11T22:50:00Z");
    Enter(game);
    ASSERT_TRUE(game.InEvent());
    // Read just up to the exit below, since the entity goes away with the event.
    GameEntity& active = *game.game().activeEventEntity();
    // The countdown reaches Monday 00:00 in Berlin while the player cooks.
    game.SetNow("2026-01-11T23:00:00Z");
    // About ten minutes would be left on the countdown, so it is cut short by hand. The clock is
    // moved to midnight first; a countdown that ends before the real time is up would not finish
    // the event.
    active.ReplaceTimer(0.001);
    game.Frame();
    game.Frame();
    EXPECT_TRUE(active.isFinished());
    EXPECT_TRUE(game.InEvent());
    // A reference to the live group, so the count read after leaving shows that the full-screen
    // block is gone.
    auto& blocks = game.game().GetGroup(GameMatcher::AllOf(GameMatcher::FullScreenTutorialUi()));
    ASSERT_EQ(blocks.Count(), 1);

    EventExtensions::ExitEvent(game.game());
    game.RunFor(6);
    EXPECT_FALSE(game.InEvent());
    EXPECT_FALSE(game.game().isActiveEvent());
    EXPECT_EQ(blocks.Count(), 0);
    EXPECT_EQ(game.savegame().LastGameMode, GameMode::Normal);
}

} // namespace
} // namespace brindle
