/*
 * Builds small UI scenes in a real engine and checks what a reading of the screen reports: the
 * visible texts, the buttons a tap can reach and the pixel to tap for each. Boxes and labels are
 * placed in canvas units, and one frame is run before the screen is read, so a test must finish
 * its scene first. Expected positions are in pixels from the top left, with two canvas units to a
 * pixel. The last test needs no scene and checks the conversion between pixels and screen points
 * alone.
 */
#include "ScreenReader.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

namespace brindle::playtest
{
namespace
{

// Makes a box count as a button. The handler is empty because the tests look at what is listed and
// send no clicks.
class Press final : public Behaviour, public IPointerClickHandler
{
public:
    void OnPointerClick(const PointerEvent&) override {}
};

// A screen of 540 x 960 pixels: the canvas is at half the reference size.
struct ScreenReaderTest : ::testing::Test
{
    // Must stay above Canvas, whose initialiser creates its object in this engine's scene.
    Engine Game{EngineOptions{.ScreenSize = {540, 960}, .EchoConsole = false}};
    SceneObject& Canvas = Game.Scene().Create("Canvas");

    // The member Canvas hides the component type of that name inside the fixture, so the type is
    // written with its namespace.
    ScreenReaderTest() { Canvas.Add<brindle::Canvas>(); }

    // Centred at `at` units from the canvas's centre.
    SceneObject& Box(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at)
    {
        SceneObject& object = parent.CreateChild(name);
        auto& rect = object.Add<RectTransform>();
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        object.Add<UiImage>();
        return object;
    }

    Text& Label(SceneObject& parent, const std::string& text)
    {
        SceneObject& object = parent.CreateChild("Label");
        object.Add<RectTransform>().FillParent();
        auto& label = object.Add<Text>();
        label.SetText(text);
        label.SetSize(40);
        // The label covers its whole parent, so it is kept out of raycasts to leave the pointer to
        // the box behind it.
        label.Object().Require<Text>().SetRaycastTarget(false);
        return label;
    }

    VisibleScreen Read()
    {
        Game.Frame(1.0 / 60.0);
        return ReadScreen(Game);
    }
};

TEST_F(ScreenReaderTest, ListsWhatCanBeSeenAndTheButtonsATapReachesInReadingOrder)
{
    SceneObject& buy = Box(Canvas, "Buy", {300, 120}, {-200, -400});
    buy.Add<Press>();
    Label(buy, "<b>Buy</b> <color=#FFC53D>100</color>");
    SceneObject& locked = Box(Canvas, "Locked", {300, 120}, {200, -400});
    // A toggle that cannot be used is still listed, with Enabled false.
    locked.Add<Toggle>().Interactable = false;
    Label(locked, "Soon");
    Label(Box(Canvas, "Title", {600, 100}, {0, 800}), "  Kitchen  ");
    Label(Box(Canvas, "Faded", {600, 100}, {0, 600}), "Gone").SetAlpha(0.0f);
    SceneObject& off = Box(Canvas, "Off", {300, 120}, {0, 0});
    off.Add<Press>();
    off.SetActive(false);

    // A list whose second row lies below its mask.
    SceneObject& list = Box(Canvas, "List", {400, 200}, {0, 200});
    list.Add<RectMask>();
    Label(Box(list, "Shown", {400, 150}, {0, 25}), "Soup");
    // The list reaches from -100 to 100 around its centre and this row from -275 to -125, so
    // neither its text nor its button may appear.
    SceneObject& cut = Box(list, "Cut", {400, 150}, {0, -200});
    cut.Add<Press>();
    Label(cut, "Stew");

    const VisibleScreen screen = Read();
    // Rows run from top to bottom, then left to right, although Buy and Locked were created before
    // Title. Tags and outer spaces are gone from the texts.
    EXPECT_EQ(screen.Texts, (std::vector<std::string>{"Kitchen", "Soup", "Buy 100", "Soon"}));
    ASSERT_EQ(screen.Buttons.size(), 2u);
    EXPECT_EQ(screen.Buttons[0].Name, "Buy");
    EXPECT_EQ(screen.Buttons[0].Text, "Buy 100");
    EXPECT_TRUE(screen.Buttons[0].Enabled);
    // Its centre, in pixels from the top left: 270 - 100 across, 480 + 200 down.
    EXPECT_NEAR(screen.Buttons[0].X, 170, 1);
    EXPECT_NEAR(screen.Buttons[0].Y, 680, 1);
    EXPECT_EQ(screen.Buttons[1].Name, "Locked");
    EXPECT_FALSE(screen.Buttons[1].Enabled);
}

TEST_F(ScreenReaderTest, AButtonPartlyUnderAPopupIsTappedWhereItShowsAndOneWhollyUnderItIsLeftOut)
{
    // Spans -350 to 50 units across, and the popup starts at -200, so only pixels 95 to 170 of it
    // show.
    SceneObject& half = Box(Canvas, "Half", {400, 120}, {-150, 0});
    half.Add<Press>();
    SceneObject& under = Box(Canvas, "Under", {200, 120}, {100, 0});
    under.Add<Press>();
    // A popup over the middle of the screen: it takes the pointer, so what is under it cannot be tapped.
    Box(Canvas, "Popup", {600, 600}, {100, 0});

    const VisibleScreen screen = Read();
    ASSERT_EQ(screen.Buttons.size(), 1u);
    EXPECT_EQ(screen.Buttons[0].Name, "Half");
    // Its centre is under the popup, whose left edge is at 270 + 50 - 150 pixels.
    EXPECT_LT(screen.Buttons[0].X, 170);
    const auto point = TapPoint(Game, half);
    ASSERT_TRUE(point.has_value());
    // The listing and TapPoint must agree on the same pixel column.
    EXPECT_EQ(ScreenToPixel(*point, {540, 960}).x, screen.Buttons[0].X);
    EXPECT_FALSE(TapPoint(Game, under).has_value());
}

TEST(ScreenPixels, APixelFromTheTopLeftIsThePointAtItsCentreFromTheBottomLeft)
{
    // Rows count down and points count up, so row 0 becomes 960 - 0 - 0.5 = 959.5.
    EXPECT_EQ(PixelToScreen({0, 0}, {540, 960}), Vector2(0.5f, 959.5f));
    EXPECT_EQ(PixelToScreen({539, 959}, {540, 960}), Vector2(539.5f, 0.5f));
    for (const Vector2Int pixel : {Vector2Int{0, 0}, Vector2Int{17, 400}, Vector2Int{539, 959}})
        EXPECT_EQ(ScreenToPixel(PixelToScreen(pixel, {540, 960}), {540, 960}), pixel);
}

} // namespace
} // namespace brindle::playtest
