#include "engine/Engine.h"
#include "engine/render/Batch2D.h"
#include "engine/render/GlResources.h"
#include "engine/render/GpuFixture.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "liveops/eventviews/EventViews.h"
#include "support/TestApp.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace brindle
{
namespace
{

using testing::TestApp;

// The three flights and the time-up block as built, drawn at a small and a tall phone's size for a person to look at.
class EventOverlayLook : public testing::GpuTest
{
protected:
    Image Shoot(TestApp& app, const std::string& name)
    {
        const Vector2Int screen = app.Engine().Screen().Size;
        const UiDrawList list = UiSystem::Of(app.Engine()).BuildDrawList();
        GpuCache cache;
        Batch2D batch(cache);
        RenderTarget target(screen);
        target.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        batch.Begin({0, 0}, screen, true);
        list.Submit(batch);
        batch.End();
        Image shot = target.ReadPixels();
        shot.SavePng(ShotPath(fmt::format("{}-{}x{}.png", name, screen.x, screen.y)));
        return shot;
    }
};

TEST_F(EventOverlayLook, EachOverlayCoversTheScreenAndItsTextsFit)
{
    for (const Vector2Int screen : {Vector2Int{540, 960}, Vector2Int{1080, 2340}})
        for (const char* name : {"EventOverlayViewMine", "EventOverlayViewMoon", "EventOverlayViewPast"})
        {
            SCOPED_TRACE(name);
            TestApp app(TestApp::ShippedAssets(), screen);
            app.Start();
            app.Frame();
            Engine& engine = app.Engine();
            EventViews::RegisterTemplates(engine);
            SceneObject& canvas = engine.Scene().Create("EventOverlayCanvas");
            canvas.Add<Canvas>().SortOrder = 900;
            canvas.Add<RectTransform>();
            SceneObject& overlay = engine.Scene().Instantiate(Template(name), &canvas);
            for (Text* text : overlay.GetAllInChildren<Text>())
                if (text->Object().Name() == "TimeText" || text->Object().Name() == "NextLabel")
                    text->SetText("1850");
            app.Frame();
            const Image shot = Shoot(app, name);
            // The middle of the screen is the overlay's, not the game behind it.
            const Color middle = shot.At(screen.x / 2, screen.y / 10);
            EXPECT_GT(middle.A, 0.99f);
            for (Text* text : overlay.GetAllInChildren<Text>())
                EXPECT_TRUE(text->Layout().Fits) << text->Object().Path();
        }
}

} // namespace
} // namespace brindle
