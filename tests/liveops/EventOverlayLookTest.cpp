#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "liveops/eventviews/EventViews.h"
#include "support/InterfaceShot.h"
#include "support/TestApp.h"

#include <fmt/format.h>

namespace brindle
{
namespace
{

using testing::TestApp;

// The three flights and the time-up block as built, drawn at a small and a tall phone's size for a person to look at.
class EventOverlayLook : public testing::ScreenLookTest
{
protected:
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
            const Image shot = Shoot(app, name, testing::Black);
            // The middle of the screen is the overlay's, not the game behind it.
            const Color middle = shot.At(screen.x / 2, screen.y / 10);
            EXPECT_GT(middle.A, 0.99f);
            for (Text* text : overlay.GetAllInChildren<Text>())
                EXPECT_TRUE(text->Layout().Fits) << text->Object().Path();
        }
}

} // namespace
} // namespace brindle
