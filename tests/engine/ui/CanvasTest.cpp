#include "UiFixture.h"

namespace brindle
{
namespace
{

TEST(Canvas, ScalesSoTheReferenceResolutionFits)
{
    struct Case
    {
        Vector2 Screen;
        Canvas::ScaleMode Mode;
        float Match;
        float Scale;
    };
    const Case cases[] = {
        {{540, 960}, Canvas::ScaleMode::Expand, 0, 0.5f},
        {{1080, 2340}, Canvas::ScaleMode::Expand, 0, 1.0f},
        {{1440, 1920}, Canvas::ScaleMode::Expand, 0, 1.0f},
        {{2160, 1920}, Canvas::ScaleMode::Expand, 0, 1.0f},
        {{1080, 960}, Canvas::ScaleMode::MatchWidthOrHeight, 0, 1.0f},
        {{1080, 960}, Canvas::ScaleMode::MatchWidthOrHeight, 1, 0.5f},
        // Half way is the geometric mean of the two ratios.
        {{1080, 960}, Canvas::ScaleMode::MatchWidthOrHeight, 0.5f, 0.70710677f},
    };
    Engine engine({.EchoConsole = false});
    auto& canvas = engine.Scene().Create("Canvas").Add<Canvas>();
    for (const Case& c : cases)
    {
        canvas.Mode = c.Mode;
        canvas.Match = c.Match;
        EXPECT_NEAR(canvas.ScaleFactorFor(c.Screen), c.Scale, 1e-5f) << c.Screen.x << " x " << c.Screen.y;
    }
}

class TallScreen : public testing::UiTest
{
protected:
    TallScreen() : UiTest({1080, 2340}) {}
};

TEST_F(TallScreen, TheCanvasFillsTheScreenAndTheSafeAreaKeepsClearOfItsEdges)
{
    Engine().SetSafeArea({0, 60, 1080, 2340 - 60 - 120});
    SceneObject& safe = Box("Safe", {0, 0});
    safe.Add<SafeArea>();
    SceneObject& bar = Box("TopBar", {1080, 150}, &safe);
    auto& barRect = bar.Require<RectTransform>();
    barRect.SetAnchors({0, 1}, {1, 1});
    barRect.SetPivot({0.5f, 1});
    barRect.SetSizeDelta({0, 150});
    Frame();

    EXPECT_NEAR(Canvas().Size().y, 2340.0f, 0.01f);
    const Vector4 margins = safe.Require<SafeArea>().Margins();
    EXPECT_FLOAT_EQ(margins.y, 60.0f);
    EXPECT_FLOAT_EQ(margins.w, 120.0f);
    const Rect area = barRect.WorldRect();
    EXPECT_NEAR(area.Max().y, 2340.0f - 120.0f, 0.01f);
    EXPECT_NEAR(area.Width, 1080.0f, 0.01f);

    // A window resized to half keeps the layout, at half the pixels.
    Engine().SetScreenSize({540, 1170});
    Engine().SetSafeArea({0, 30, 540, 1170 - 30 - 60});
    Frame();
    EXPECT_NEAR(barRect.WorldRect().Max().y, 1170.0f - 60.0f, 0.01f);
    EXPECT_NEAR(barRect.WorldRect().Height, 75.0f, 0.01f);
}

// Safe areas are fitted as a walk of each screen canvas's shown tree would find them: from the first frame after they
// are made, only while their object is shown, only below a canvas, and a destroyed one is let go.
TEST_F(TallScreen, ASafeAreaIsFittedWhileItIsShownBelowACanvas)
{
    Engine().SetSafeArea({0, 60, 1080, 2340 - 60 - 120});
    Frame();
    SceneObject& panel = Box("Panel", {0, 0});
    panel.SetActive(false);
    SceneObject& safe = Box("Safe", {0, 0}, &panel);
    const SafeArea& area = safe.Add<SafeArea>();
    Frame();
    EXPECT_EQ(area.Margins(), Vector4(0.0f)) << "hidden";

    panel.SetActive(true);
    Frame();
    EXPECT_EQ(area.Margins(), Vector4(0.0f, 60.0f, 0.0f, 120.0f));

    // Away from the canvas nothing fits it any more.
    SceneObject& loose = Engine().Scene().Create("Loose");
    safe.SetParent(&loose, false);
    Engine().SetSafeArea({0, 90, 1080, 2340 - 90 - 120});
    Frame();
    EXPECT_EQ(area.Margins(), Vector4(0.0f, 60.0f, 0.0f, 120.0f));
    safe.SetParent(&panel, false);
    Frame();
    EXPECT_EQ(area.Margins(), Vector4(0.0f, 90.0f, 0.0f, 120.0f));

    safe.Destroy();
    Frame();
    Frame();
    EXPECT_EQ(Engine().ExceptionCount(), 0);
}

} // namespace
} // namespace brindle
