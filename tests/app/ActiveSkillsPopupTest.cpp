#include "economy/skills/ActiveSkillsViews.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/buttons/ViewButton.h"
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
    static int Entries(TestApp& app) { return app.Contexts().ui.GetGroup(UiMatcher::AssignedSkill()).Count(); }
};

TEST_F(ActiveSkillsPopupLook, ListsEverySkillOnceAndItsTextsFitEverySize)
{
    for (const Vector2Int screen : {Vector2Int{540, 960}, Vector2Int{1080, 2340}})
    {
        TestApp app(TestApp::ShippedAssets(), screen);
        app.StartAndWaitForGame();
        ActiveSkillsPopupExtensions::OpenSkillMenu(app.Contexts());
        app.RunFor(0.2);
        ActiveSkillsPopupExtensions::OpenSkillMenu(app.Contexts());
        app.RunFor(0.2);
        EXPECT_EQ(Entries(app), 3);
        SceneObject* popup = Shown(app, "ActiveSkillsView");
        ASSERT_TRUE(popup);
        ExpectTextsFit(*popup);
        Shoot(app, "active-skills-popup");
    }
}

TEST_F(ActiveSkillsPopupLook, ItsEntriesGoWithTheRestaurantAndTheNextOneGetsItsOwn)
{
    TestApp app;
    app.StartAndWaitForGame();
    ActiveSkillsPopupExtensions::OpenSkillMenu(app.Contexts());
    app.RunFor(0.2);
    ASSERT_EQ(Entries(app), 3);
    GameContext& game = app.Contexts().game;
    const int id = game.restaurantId().Value;
    game.isExitRestaurant(true);
    app.Frame();
    EXPECT_EQ(Entries(app), 0);
    game.ReplaceEnterRestaurant(id);
    app.Frame();
    ActiveSkillsPopupExtensions::OpenSkillMenu(app.Contexts());
    app.RunFor(0.2);
    EXPECT_EQ(Entries(app), 3);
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
    ActiveSkillsPopupExtensions::OpenSkillSelector(app.Contexts(), *skill);
    app.RunFor(0.5);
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
