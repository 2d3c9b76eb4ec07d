/*
 * Opens the skills popup and its dish picker in a running game, by taps and by setting entity
 * state, and checks what they show. Each test starts an app of its own, waits for the game and
 * lets time run after every step before it looks at the scene. The number of entries is read from
 * the ui context and the look from the scene objects, so the two are checked apart. All tests but
 * the first end by asking that the console counted no exception.
 */
#include "economy/skills/ActiveSkillsViews.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "generated/Contexts.h"
#include "support/InterfaceShot.h"
#include "support/TestApp.h"

#include <fmt/format.h>

namespace brindle
{
namespace
{

using testing::TestApp;

class ActiveSkillsPopupLook : public testing::ScreenLookTest
{
protected:
    // Counts entities, not scene objects, so it can also be asked when no popup is in the scene,
    // as after the restaurant has been left.
    static int Entries(TestApp& app) { return app.Contexts().ui.GetGroup(UiMatcher::AssignedSkill()).Count(); }
};

TEST_F(ActiveSkillsPopupLook, ListsEverySkillOnceAndItsTextsFitEverySize)
{
    // The ratios are 9:16 and 6:13, a small screen and a tall one. Each size gets a fresh app, so
    // no entry is left over from the size before.
    for (const Vector2Int screen : {Vector2Int{540, 960}, Vector2Int{1080, 2340}})
    {
        TestApp app(TestApp::ShippedAssets(), screen);
        app.StartAndWaitForGame();
        ActiveSkillsPopupExtensions::OpenSkillMenu(app.Contexts());
        app.RunFor(0.2);
        // The second opening is the point of the test: if it added its own set of entries, the
        // count below would be six instead of three.
        ActiveSkillsPopupExtensions::OpenSkillMenu(app.Contexts());
        app.RunFor(0.2);
        EXPECT_EQ(Entries(app), 3);
        SceneObject* popup = Shown(app, "ActiveSkillsView");
        ASSERT_TRUE(popup);
        ExpectTextsFit(*popup);
        Shoot(app, "active-skills-popup");
    }
}

TEST_F(ActiveSkillsPopupLook, ADishIsChosenByItsPictureAndShowsOnTheEntry)
{
    TestApp app;
    app.StartAndWaitForGame();
    // Only a dish whose station is open can be chosen.
    ContextsExtensions::GetEntityWithStationIdx(app.Contexts().game, 0)->isLocked(false);
    ActiveSkillsPopupExtensions::OpenSkillMenu(app.Contexts());
    app.RunFor(0.3);
    SceneObject* popup = Shown(app, "ActiveSkillsView");
    ASSERT_TRUE(popup);
    SceneObject* entries = popup->Find("Panel/Body/Entries");
    ASSERT_TRUE(entries && entries->ChildCount() == 3);
    // The button is looked up once and read again after the picker has been used, so the test
    // relies on the entry keeping its scene objects when a dish is chosen.
    SceneObject* choose = entries->Child(0).Find("Entry/Row/Button Dish");
    ASSERT_TRUE(choose);
    EXPECT_TRUE(choose->Find("Face/Icon")->ActiveInHierarchy()) << "no dish yet: the empty plate";
    EXPECT_FALSE(choose->Find("Face/Dish")->ActiveInHierarchy());
    app.Tap(*choose);
    app.RunFor(0.3);

    SceneObject* selector = Shown(app, "SkillSelectorView");
    ASSERT_TRUE(selector);
    ExpectTextsFit(*selector);
    Shoot(app, "skill-selector");
    SceneObject* pancakes = selector->Find("Panel/Body/Dishes/Button Pancakes");
    ASSERT_TRUE(pancakes);
    // The picture must be there at all: otherwise the comparison with the entry's picture further
    // down would also pass with both of them null.
    EXPECT_TRUE(pancakes->Find("Face/Plate/Dish")->Get<UiImage>()->Sprite()) << "the dish's own picture";
    app.Tap(*pancakes);
    app.RunFor(0.3);

    EXPECT_FALSE(choose->Find("Face/Icon")->ActiveInHierarchy());
    ASSERT_TRUE(choose->Find("Face/Dish")->ActiveInHierarchy()) << "the chosen dish on the entry";
    EXPECT_EQ(choose->Find("Face/Dish")->Get<UiImage>()->Sprite(),
              pancakes->Find("Face/Plate/Dish")->Get<UiImage>()->Sprite());
    Shoot(app, "active-skills-popup-chosen");

    // Started, the entry's button says so and no longer offers a start in the go colour.
    auto& entry = entries->Child(0).Require<ItemSkillEntry>();
    EXPECT_EQ(entry.ButtonLabel->Value(), "Start");
    app.Tap(entry.Button->Object());
    app.RunFor(0.3);
    EXPECT_EQ(entry.ButtonLabel->Value(), "Running");
    const UiImage* face = entry.Button->Object().Find("Face")->Get<UiImage>();
    ASSERT_TRUE(face);
    // Asks only that the colour differs from the go tone, so the running look may be restyled
    // without touching this test.
    EXPECT_NE(face->Tint(), kit::FaceColor(kit::Tone::Go));
    Shoot(app, "active-skills-popup-running");
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
}

TEST_F(ActiveSkillsPopupLook, ItsEntriesGoWithTheRestaurantAndTheNextOneGetsItsOwn)
{
    TestApp app;
    app.StartAndWaitForGame();
    ActiveSkillsPopupExtensions::OpenSkillMenu(app.Contexts());
    app.RunFor(0.2);
    ASSERT_EQ(Entries(app), 3);
    GameContext& game = app.Contexts().game;
    // The id is read before the exit, because the same restaurant is entered again with it below.
    const int id = game.restaurantId().Value;
    game.isExitRestaurant(true);
    app.Frame();
    // Zero here shows that the three entries counted at the end are new ones and not the first set
    // left standing.
    EXPECT_EQ(Entries(app), 0);
    game.ReplaceEnterRestaurant(id);
    app.Frame();
    ActiveSkillsPopupExtensions::OpenSkillMenu(app.Contexts());
    app.RunFor(0.2);
    EXPECT_EQ(Entries(app), 3);
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
}

TEST_F(ActiveSkillsPopupLook, ARunningEntryLetsTheRestaurantGoWhileItsTimeStillTicks)
{
    TestApp app;
    app.StartAndWaitForGame();
    GameContext& game = app.Contexts().game;
    ContextsExtensions::GetEntityWithStationIdx(game, 0)->isLocked(false);
    ActiveSkillsPopupExtensions::OpenSkillMenu(app.Contexts());
    app.RunFor(0.2);
    GameEntity* running = nullptr;
    // Keeps the first skill of the group: once the pointer is set, later passes assign it to
    // itself.
    for (GameEntity& skill : game.GetGroup(GameMatcher::ActiveSkill()))
        running = running ? running : &skill;
    ASSERT_TRUE(running);
    // The skill is started through its components instead of by taps; the assertion after the wait
    // confirms that it really runs.
    running->ReplaceIndex(0);
    running->isActivate(true);
    app.RunFor(1.5);
    ASSERT_TRUE(running->isApply() && running->hasRemainingSeconds());

    // Leaving lets the restaurant's configuration go first; the countdown may tick later in the same frame.
    game.RemoveRestaurantConfig();
    // Makes the late tick by hand, after the configuration has gone and before the exit is asked
    // for: with 10 seconds left it writes 9, and whatever reacts to that does so without a
    // configuration.
    running->ReplaceRemainingSeconds(running->remainingSeconds().Value - 1);
    game.isExitRestaurant(true);
    app.Frame();
    EXPECT_EQ(Entries(app), 0);
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
}

// Both crosses close their popup: the dish picker's is the only way out while no dish can be picked yet, as in a
// restaurant whose station is still to be opened.
TEST_F(ActiveSkillsPopupLook, TheCrossesCloseTheSkillsAndTheDishPickerWhoseOnlyDishIsLocked)
{
    TestApp app;
    app.StartAndWaitForGame();
    GameContext& game = app.Contexts().game;
    ActiveSkillsPopupExtensions::OpenSkillMenu(app.Contexts());
    app.RunFor(0.2);
    for (GameEntity& station : game.GetGroup(GameMatcher::StationIdx()).GetEntities())
        station.isLocked(true);
    GameEntity* skill = nullptr;
    for (GameEntity& e : game.GetGroup(GameMatcher::ActiveSkill()))
        skill = &e;
    ASSERT_TRUE(skill);
    // Opens the picker directly for the chosen skill, on top of the skills popup that is already
    // open, so that both crosses can be tried in one run.
    ActiveSkillsPopupExtensions::OpenSkillSelector(app.Contexts(), *skill);
    app.RunFor(0.5);
    // The picker comes first because it was opened last. The second pass then also proves that
    // closing the picker left the skills popup standing, since it must still be shown to be
    // tapped.
    for (const char* name : {"SkillSelectorView", "ActiveSkillsView"})
    {
        SCOPED_TRACE(name);
        SceneObject* popup = Shown(app, name);
        ASSERT_TRUE(popup);
        app.Tap(*popup->Find("Panel/Header/Corner/Close"));
        app.RunFor(0.5);
        EXPECT_FALSE(Shown(app, name));
    }
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
}

} // namespace
} // namespace brindle
