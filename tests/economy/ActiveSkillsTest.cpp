/*
 * Tests when active skills unlock, how a run turns into a cool-down and then into readiness, how
 * both are restored from the savegame, and when the tutorial mark goes away. A skill entity has
 * isApply set while it runs, isDisabled while it cools down and neither when it is ready; its
 * index is the chosen dish, that is, the station. Each test prepares a savegame first, then begins
 * the game and moves it on by frames, steps or clock time. Saved records hold end dates, so the
 * expected ends are worked out from dates.
 */
#include "ProgressionGame.h"
#include "generated/Contexts.h"
#include "model/time/Dates.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::ProgressionGame;

// Dereferences the lookup without a check, so it may be called only after Begin, when the skill
// entities exist.
GameEntity& Skill(ProgressionGame& game, ActiveSkillType type)
{
    return *ContextsExtensions::GetEntityWithActiveSkill(game.game(), type);
}

TEST(ActiveSkills, AreOfferedFromTheThirdRestaurantsThirdStationOnAndInEveryEvent)
{
    struct Case
    {
        // Counted from zero: 2 is the third restaurant, the only one where buying the third
        // station matters. Restaurant 3 is unlocked without it, and an event unlocks the skills
        // even in restaurant 0.
        int Restaurant;
        bool ThirdStationBought, Event, Unlocked;
    };
    for (const Case& c : {Case{0, true, false, false}, Case{1, true, false, false}, Case{2, false, false, false},
                          Case{2, true, false, true}, Case{3, false, false, true}, Case{0, false, true, true}})
    {
        auto savegame = ProgressionGame::Savegame(c.Restaurant);
        if (c.Event)
        {
            savegame->EventSavegame = std::make_shared<EventSavegame>();
            savegame->EventSavegame->RestaurantSavegame =
                RestaurantSavegameExtensions::CreateRestaurantSavegame(0, ProgressionGame::Start());
            savegame->LastGameMode = GameMode::Event;
        }
        ProgressionGame game(savegame, std::make_shared<testing::TestWorld>(std::vector<int>{5}, 3, 3));
        // Set before Begin, so that the game already starts inside the event.
        game.game().isActiveEvent(c.Event);
        game.Begin();
        // Checked before the purchase. In the case of restaurant 2 with the station bought, this
        // shows that the skill starts locked and that the purchase is what opens it.
        EXPECT_TRUE(Skill(game, ActiveSkillType::StationSuperSpeed).isLocked() || c.Restaurant > 2 || c.Event);
        if (c.ThirdStationBought)
            game.Station(2, 0);
        game.Step();
        for (const ActiveSkillType type : {ActiveSkillType::StationSuperSpeed, ActiveSkillType::StationOrderBoost,
                                           ActiveSkillType::StationCostReduction})
            EXPECT_EQ(!Skill(game, type).isLocked(), c.Unlocked) << "restaurant " << c.Restaurant;
    }
}

TEST(ActiveSkills, RunForTheirDurationAsABonusOfTheChosenDishThenCoolDownAndAreReadyAgain)
{
    ProgressionGame game(ProgressionGame::Savegame(3), std::make_shared<testing::TestWorld>(std::vector<int>{5}, 3, 3));
    game.Begin();
    GameEntity& speed = Skill(game, ActiveSkillType::StationSuperSpeed);
    // The dish is chosen before the activation, because the run takes its bonus target from it:
    // index 1 becomes layer index 1 in the stat id below.
    speed.ReplaceIndex(1);
    speed.isActivate(true);
    game.Frame();
    EXPECT_TRUE(speed.isApply());
    EXPECT_EQ(speed.statId().Value, (StatId{StatType::StationCookingSpeedMultiplier, StatLayerType::Station, 1}));
    // The reference is kept through run and cool-down, so the later checks show the same record
    // being updated.
    const ActiveSkillSavegame& record = *game.Record().ActiveSkills->Skills.at(0);
    EXPECT_TRUE(record.IsActive);
    EXPECT_EQ(record.Parameter, 1);
    const DateTime end = Dates::AddSeconds(game.Now(), 60);
    EXPECT_EQ(record.EndDateUtc, end);

    // Half a second past the 60-second run, enough for its end to be handled.
    game.Run(60.5);
    EXPECT_FALSE(speed.isApply());
    EXPECT_TRUE(speed.isDisabled());
    EXPECT_FALSE(speed.hasIndex());
    EXPECT_FALSE(record.IsActive);
    EXPECT_EQ(record.EndDateUtc, Dates::AddSeconds(end, 300)) << "the cool-down counts from the stored end";
    EXPECT_EQ(record.Parameter, 1) << "written in the frame the run ended, when the dish was still chosen";
    EXPECT_EQ(game.Record().ActiveSkills->Skills.size(), 1u);

    // The cool-down ends 360 seconds after the activation, 60 for the run and 300 for the rest;
    // the game is now at about 360.5.
    game.Run(300);
    EXPECT_FALSE(speed.isDisabled());
    EXPECT_FALSE(speed.isApply());
}

TEST(ActiveSkills, WithoutACooldownAreReadyAsSoonAsTheRunEnds)
{
    ProgressionGame game(ProgressionGame::Savegame(3), std::make_shared<testing::TestWorld>(std::vector<int>{5}, 3, 3));
    game.Begin();
    GameEntity& cost = Skill(game, ActiveSkillType::StationCostReduction);
    // Dish 0 is a real choice. Having no dish is expressed by the missing index, not by zero.
    cost.ReplaceIndex(0);
    cost.isActivate(true);
    game.Frame();
    EXPECT_EQ(cost.statId().Value, (StatId{StatType::CostReduction, StatLayerType::Station, 0}));
    game.Run(61);
    EXPECT_FALSE(cost.isApply());
    // Already ready one second after the run, where the super speed skill would still have most of
    // its 300 seconds to wait.
    EXPECT_FALSE(cost.isDisabled());
}

TEST(ActiveSkills, ComeBackFromTheRecordRunningCoolingOrReady)
{
    struct Case
    {
        // Seconds from the start of the game to the saved end, negative if it has passed. The end
        // belongs to the run if the record is active, otherwise to the cool-down.
        double EndFromNow;
        bool Active;
        bool Apply, Disabled;
        // -1 stands for an entity without an index, expected wherever no run is going on.
        int Index;
        // For an ended run the cool-down is added to the saved end: -100 + 300 leaves 200 seconds,
        // while -400 + 300 is already past, so the skill is ready. A saved cool-down keeps its own
        // end, 30 staying 30. The zeros of the ready cases are not compared.
        double EndDateFromNow;
    };
    // An ended run whose cool-down goes on; one long over; a run still going; a cool-down still going; one over.
    for (const Case& c : {Case{-100, true, false, true, -1, 200}, Case{-400, true, false, false, -1, 0},
                          Case{30, true, true, false, 2, 30}, Case{30, false, false, true, -1, 30},
                          Case{-1, false, false, false, -1, 0}})
    {
        auto savegame = ProgressionGame::Savegame(3);
        auto record = std::make_shared<ActiveSkillSavegame>();
        record->Id = int(ActiveSkillType::StationSuperSpeed);
        record->EndDateUtc = Dates::AddSeconds(ProgressionGame::Start(), c.EndFromNow);
        record->IsActive = c.Active;
        record->Parameter = 2;
        savegame->RestaurantSavegame->ActiveSkills->Skills.push_back(record);
        // All three stations are saved as open, since a run is restored only if its dish, here 2,
        // is open.
        for (int station = 0; station < 3; ++station)
            savegame->RestaurantSavegame->StationSavegames.push_back(
                std::make_shared<StationSavegame>(StationSavegame{station, 0}));
        ProgressionGame game(savegame, std::make_shared<testing::TestWorld>(std::vector<int>{5}, 3, 3));
        game.Begin();
        GameEntity& speed = Skill(game, ActiveSkillType::StationSuperSpeed);
        EXPECT_EQ(speed.isApply(), c.Apply) << c.EndFromNow;
        EXPECT_EQ(speed.isDisabled(), c.Disabled) << c.EndFromNow;
        EXPECT_EQ(speed.hasIndex() ? speed.index().Value : -1, c.Index) << c.EndFromNow;
        if (c.Apply || c.Disabled)
        {
            // Exact only because Begin leaves the clock at the start time, from which the saved
            // end was counted.
            EXPECT_EQ(speed.endDate().Value, Dates::AddSeconds(game.Now(), c.EndDateFromNow));
        }
        if (c.Apply)
        {
            EXPECT_EQ(speed.statId().Value.LayerIdx, 2);
        }
    }
}

TEST(ActiveSkills, ARunSavedOnADishThatIsNotOpenIsReportedAndComesBackReady)
{
    // Station 1 of three is still for sale; 5 is no dish here; -1 is no dish at all.
    for (const int dish : {1, 5, -1})
    {
        auto savegame = ProgressionGame::Savegame(3);
        for (const int station : {0, 2})
            savegame->RestaurantSavegame->StationSavegames.push_back(
                std::make_shared<StationSavegame>(StationSavegame{station, 4}));
        auto record = std::make_shared<ActiveSkillSavegame>();
        record->Id = int(ActiveSkillType::StationOrderBoost);
        // The end lies a minute ahead, so the dish alone can be the reason for not resuming the
        // run.
        record->EndDateUtc = Dates::AddSeconds(ProgressionGame::Start(), 60);
        record->IsActive = true;
        record->Parameter = dish;
        savegame->RestaurantSavegame->ActiveSkills->Skills.push_back(record);
        ProgressionGame game(savegame, std::make_shared<testing::TestWorld>(std::vector<int>{5}, 3, 3));
        game.Begin();
        game.Step();
        const GameEntity& boost = Skill(game, ActiveSkillType::StationOrderBoost);
        EXPECT_FALSE(boost.isApply()) << dish;
        EXPECT_FALSE(boost.isDisabled()) << dish;
        // The rejected dish must not stay behind as the choice for the next run.
        EXPECT_FALSE(boost.hasIndex()) << dish;
        // The bad record is reported as a console message, not as an exception, and the game goes
        // on.
        EXPECT_EQ(game.console().ExceptionCount(), 0) << dish;
        EXPECT_TRUE(game.console().Contains("was saved running on dish " + std::to_string(dish))) << dish;
    }
}

TEST(ActiveSkills, ARestoredRunWhoseEndPassesBeforeItsTimerStartsStillEndsAndCoolsDown)
{
    auto savegame = ProgressionGame::Savegame(3);
    auto record = std::make_shared<ActiveSkillSavegame>();
    record->Id = int(ActiveSkillType::StationOrderBoost);
    // Two seconds ahead, so Begin still restores the skill as running.
    record->EndDateUtc = Dates::AddSeconds(ProgressionGame::Start(), 2);
    record->IsActive = true;
    record->Parameter = 0;
    savegame->RestaurantSavegame->ActiveSkills->Skills.push_back(record);
    savegame->RestaurantSavegame->StationSavegames.push_back(std::make_shared<StationSavegame>(StationSavegame{0, 0}));
    ProgressionGame game(savegame, std::make_shared<testing::TestWorld>(std::vector<int>{5}, 3, 3));
    game.Begin();
    GameEntity& boost = Skill(game, ActiveSkillType::StationOrderBoost);
    ASSERT_TRUE(boost.isApply());
    // The clock jumps past the end with no frame in between, so the run is over before any frame
    // could count it down.
    game.clock().Advance(5);
    for (int i = 0; i < 4; ++i)
        game.Frame();
    EXPECT_FALSE(boost.isApply());
    EXPECT_TRUE(boost.isDisabled());
    // Counted from the saved end, 2 + 300 = 302 seconds after the start, and not from the moment
    // the end was noticed, which would give at least 305.
    EXPECT_EQ(boost.endDate().Value, Dates::AddSeconds(ProgressionGame::Start(), 2 + 300));
    // An end date alone would not do: the cool-down needs its timer as well.
    EXPECT_TRUE(boost.hasTimer());
}

TEST(ActiveSkills, PointTheTutorialAtOneSkillUntilTheSkillsPopupHasBeenOpened)
{
    ProgressionGame game(ProgressionGame::Savegame(3), std::make_shared<testing::TestWorld>(std::vector<int>{5}, 3, 3));
    game.Begin();
    game.Step();
    int tutorials = 0;
    // Each marked skill adds one, so a sum of 1 means that exactly one skill carries the mark.
    for (GameEntity& skill : game.game().GetGroup(GameMatcher::ActiveSkill()))
        tutorials += skill.isTutorial();
    EXPECT_EQ(tutorials, 1);

    // A bare entity with the template id and the open flag stands for the popup, so no real view
    // has to be loaded.
    UiEntity& popup = game.contexts().ui.CreateEntity();
    popup.isUniqueView(true);
    popup.AddViewTemplateId("ActiveSkillsView");
    popup.isOpen(true);
    game.Step();
    EXPECT_TRUE(game.savegame().TutorialSavegame->ActiveSkillTutorialComplete);
    EXPECT_TRUE(game.game().GetGroup(GameMatcher::AllOf(GameMatcher::ActiveSkill(), GameMatcher::Tutorial())).Empty());
    // Entering a restaurant again must not bring the mark back, since the completion is kept in
    // the savegame.
    game.Travel(3);
    game.Step();
    EXPECT_TRUE(game.game().GetGroup(GameMatcher::AllOf(GameMatcher::ActiveSkill(), GameMatcher::Tutorial())).Empty());
}

} // namespace
} // namespace brindle
