#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/kit/Theme.h"
#include "framework/ui/Links.h"
#include "support/InterfaceShot.h"
#include "support/TestApp.h"

#include <fmt/format.h>

namespace brindle
{
namespace
{

using testing::TestApp;

// The start's screens drawn at a small and a tall phone's size, written out for a person to look at, and checked for
// what would look broken: parts outside the screen, text that does not fit, the wrong colours where they belong.
class StartScreensLook : public testing::ScreenLookTest
{
protected:
    static bool Near(Color a, Color b, float tolerance = 0.06f)
    {
        return std::abs(a.R - b.R) < tolerance && std::abs(a.G - b.G) < tolerance && std::abs(a.B - b.B) < tolerance;
    }

    // Every text below the object fits its box, and every part lies on the screen.
    static void ExpectTidy(SceneObject& root, Vector2Int screen)
    {
        for (Text* text : root.GetAllInChildren<Text>())
        {
            EXPECT_TRUE(text->Layout().Fits) << text->Object().Path();
            const Rect area = text->Rect().WorldRect();
            EXPECT_GE(area.X, -0.5f) << text->Object().Path();
            EXPECT_LE(area.X + area.Width, float(screen.x) + 0.5f) << text->Object().Path();
            EXPECT_GE(area.Y, -0.5f) << text->Object().Path();
            EXPECT_LE(area.Y + area.Height, float(screen.y) + 0.5f) << text->Object().Path();
        }
    }
};

TEST_F(StartScreensLook, TheConsentPopupTheLoadingScreenAndThePrivacyPageFitEverySize)
{
    for (const Vector2Int screen : {Vector2Int{540, 960}, Vector2Int{1080, 2340}})
    {
        TestApp app(TestApp::ShippedAssets(), screen);
        app.Start();
        app.Frame();
        SceneObject& popup = *app.Visible("Consent/Popup");
        ExpectTidy(popup, screen);
        const Rect panel = popup.Find("Panel")->Require<RectTransform>().WorldRect();
        Image shot = Shoot(app, "consent", testing::Black);
        EXPECT_TRUE(Near(At(shot, {panel.X + panel.Width * 0.5f, panel.Y + 6}), kit::Palette::Panel));
        EXPECT_TRUE(Near(At(shot, {panel.X + panel.Width * 0.5f, panel.Y + panel.Height - 10}), kit::Palette::Header));
        // Behind the popup the loading screen is dimmed.
        const Color behind = At(shot, {4, 4});
        EXPECT_LT(behind.R, kit::Palette::Header.R * 0.6f);

        ShowPage(app.Engine(), "privacy");
        app.Frame();
        ExpectTidy(*app.Engine().Scene().Find("Page privacy"), screen);
        Shoot(app, "privacy", testing::Black);
        app.Engine().Scene().Find("Page privacy")->Destroy();
        app.Frame();

        app.AcceptConsent();
        ExpectTidy(*app.Visible("LoadingScreen/Screen"), screen);
        shot = Shoot(app, "loading", testing::Black);
        EXPECT_TRUE(Near(At(shot, {4, 4}), kit::Palette::Header));
    }
}

} // namespace
} // namespace brindle
