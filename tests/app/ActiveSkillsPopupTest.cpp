#include "economy/skills/ActiveSkillsViews.h"
#include "engine/render/Batch2D.h"
#include "engine/render/GlResources.h"
#include "engine/render/GpuFixture.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/buttons/ViewButton.h"
#include "generated/Contexts.h"
#include "support/TestApp.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace brindle
{
namespace
{

using testing::TestApp;

class ActiveSkillsPopupLook : public testing::GpuTest
{
protected:
    void Shoot(TestApp& app, const std::string& name)
    {
        const Vector2Int screen = app.Engine().Screen().Size;
        const UiDrawList list = UiSystem::Of(app.Engine()).BuildDrawList();
        GpuCache cache;
        Batch2D batch(cache);
        RenderTarget target(screen);
        target.Bind();
        glClearColor(0.56f, 0.83f, 0.91f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        batch.Begin({0, 0}, screen, true);
        list.Submit(batch);
        batch.End();
        target.ReadPixels().SavePng(ShotPath(fmt::format("{}-{}x{}.png", name, screen.x, screen.y)));
    }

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
        SceneObject* popup = app.Contexts().ui.safeAreaParent().Value->Find("ActiveSkillsView");
        ASSERT_TRUE(popup && popup->ActiveInHierarchy());
        for (Text* text : popup->GetAllInChildren<Text>())
            EXPECT_TRUE(text->Layout().Fits) << text->Object().Path() << ": " << text->Value();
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

} // namespace
} // namespace brindle
