#include "economy/skills/ActiveSkillsViews.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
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

TEST_F(ActiveSkillsPopupLook, TheHeadersCrossClosesTheSkillsAndTheDishChoice)
{
    TestApp app;
    app.StartAndWaitForGame();
    for (const std::string_view name : {"ActiveSkillsView", "SkillSelectorView"})
    {
        if (name == "ActiveSkillsView")
            ActiveSkillsPopupExtensions::OpenSkillMenu(app.Contexts());
        else
            for (GameEntity& skill : app.Contexts().game.GetGroup(GameMatcher::ActiveSkill()).GetEntities())
            {
                ActiveSkillsPopupExtensions::OpenSkillSelector(app.Contexts(), skill);
                break;
            }
        app.RunFor(0.3);
        SceneObject* popup = Shown(app, name);
        ASSERT_TRUE(popup) << name;
        app.Tap(kit::PopupCloseButton(*popup).Object());
        app.RunFor(0.5);
        EXPECT_FALSE(Shown(app, name)) << name;
    }
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
}

} // namespace
} // namespace brindle
