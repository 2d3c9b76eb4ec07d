/*
 * Draws the rate prompt and the spotlight over the running game at two screen sizes, then checks
 * rectangles and sampled pixels. Every size starts its own app, so no state carries over from one
 * to the next. Within a size the order matters: the prompt is opened, shot, measured and answered
 * before the spotlight is pointed at the settings button and shot in its turn.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ViewButton.h"
#include "framework/rateus/RateUsView.h"
#include "framework/topbar/TopUiView.h"
#include "framework/tutorial/TutorialViews.h"
#include "generated/Contexts.h"
#include "support/InterfaceShot.h"
#include "support/TestApp.h"

#include <fmt/format.h>

namespace brindle::testing
{
namespace
{

// Gives null when nothing matches. The true passed on takes in hidden objects as well, so being
// found does not mean being visible.
template <class T>
T* FindInScene(Engine& engine)
{
    for (SceneObject* top : engine.Scene().TopLevel())
        if (T* found = top->GetInChildren<T>(true))
            return found;
    return nullptr;
}

class ScreensLook : public ScreenLookTest
{
protected:
};

// The prompt over the game, and the spotlight round the settings button, on a small and a tall screen: the prompt's
// buttons lie inside its panel, and the hole shows the button while the rest is dimmed.
TEST_F(ScreensLook, TheRatePromptAndTheSpotlightFitEveryScreen)
{
    for (const Vector2Int screen : {Vector2Int{540, 960}, Vector2Int{1080, 2340}})
    {
        TestApp app(TestApp::ShippedAssets(), screen);
        app.StartAndWaitForGame();
        app.Contexts().ui.isOpenRateUs(true);
        app.RunFor(0.2);
        RateUsView* prompt = FindInScene<RateUsView>(app.Engine());
        ASSERT_TRUE(prompt && prompt->Object().ActiveInHierarchy());
        const Image rate = ShootNextFrame(app.Engine(), fmt::format("rate-us-{}x{}.png", screen.x, screen.y));
        const Rect panel = prompt->Object().Find("Panel")->Require<RectTransform>().WorldRect();
        for (ViewButton* button : {prompt->Rate.Get(), prompt->No.Get()})
        {
            const Rect face = button->Object().Require<RectTransform>().WorldRect();
            // The comparison is horizontal, left edge against left edge and right against right.
            EXPECT_GE(face.X, panel.X) << screen.x;
            EXPECT_LE(face.X + face.Width, panel.X + panel.Width) << screen.x;
        }
        prompt->No->FakeClick();

        GameEntity& spotlight = SpotLightExtensions::GetSpotlight(app.Contexts());
        SceneObject& settings = *FindInScene<TopUiViewOld>(app.Engine())->Object().Find("Buttons/Settings");
        spotlight.ReplaceTransform(Weak<SceneObject>(&settings));
        spotlight.ReplaceRadius(110);
        spotlight.isActive(true);
        app.RunFor(0.1);
        const Image lit = ShootNextFrame(app.Engine(), fmt::format("spotlight-{}x{}.png", screen.x, screen.y));
        const Vector2 centre = settings.Require<RectTransform>().WorldRect().Center();
        // The button's world position serves directly as a pixel position in the shot.
        const Color inside = At(lit, centre);
        const Color outside = At(lit, {float(screen.x) * 0.5f, float(screen.y) * 0.5f});
        // The three channels are summed: above 1.5 is more than 0.5 a channel on average, below
        // 0.6 is less than 0.2.
        EXPECT_GT(inside.R + inside.G + inside.B, 1.5f) << "the button shows through the hole";
        EXPECT_LT(outside.R + outside.G + outside.B, 0.6f) << "the rest is dimmed";
    }
}

} // namespace
} // namespace brindle::testing
