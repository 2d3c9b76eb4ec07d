/*
 * Drives buttons with pointer events on a 540 by 960 screen and checks clicks, listeners and the
 * pressed look, then the rich text helpers. An event is queued on the engine's input and followed
 * by a frame, so each press or release is handled before the test looks at the result. Clicks
 * counts what the fixture's own listener hears, beside any listeners a test adds.
 */
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/ui/StringExtensions.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

class Buttons : public ::testing::Test
{
protected:
    Buttons() : _engine(EngineOptions{.ScreenSize = {540, 960}, .EchoConsole = false})
    {
        SceneObject& screen = kit::Screen(_engine, "Screen", 0);
        Screen = &screen;
        Button = &kit::Button(screen, "Cook", kit::Tone::Go);
        Target = &Button->Object();
        Button->AddClickListener([this] { ++Clicks; });
        _engine.Frame(1.0 / 60);
    }

    // Worked out afresh from Target at each use, so a test can aim the same helpers at another
    // object by changing Target.
    Vector2 Middle() const { return Target->Require<RectTransform>().WorldRect().Center(); }
    void Press(PointerButton which = PointerButton::Primary)
    {
        _engine.Input().PointerDown(Middle(), which);
        _engine.Frame(1.0 / 60);
    }
    void Release(Vector2 at, PointerButton which = PointerButton::Primary)
    {
        _engine.Input().PointerUp(at, which);
        _engine.Frame(1.0 / 60);
    }
    void Tap(PointerButton which = PointerButton::Primary)
    {
        Press(which);
        Release(Middle(), which);
    }

    Engine _engine;
    BeveledViewButton* Button = nullptr;
    SceneObject* Screen = nullptr;
    // What a tap aims at.
    SceneObject* Target = nullptr;
    int Clicks = 0;
};

TEST_F(Buttons, ATapWithThePrimaryButtonClicksWhileInteractable)
{
    Tap();
    EXPECT_EQ(Clicks, 1);
    // The secondary button and the switched-off button both leave the count at 1.
    Tap(PointerButton::Secondary);
    EXPECT_EQ(Clicks, 1);
    Button->SetInteractable(false);
    Tap();
    EXPECT_EQ(Clicks, 1);
}

TEST_F(Buttons, APressThatBecameADragDoesNotClickAndTheNextPressStartsAfresh)
{
    // The bare click surface, as the dimmed screen around a popup is.
    Button->Object().SetActive(false);
    SceneObject& surface = kit::Row(*Screen);
    surface.Add<UiImage>();
    surface.Add<SimpleButton>().AddClickListener([this] { ++Clicks; });
    Target = &surface;
    _engine.Frame(1.0 / 60);

    Press();
    // Far enough to count as a drag, yet still over the surface, so the missing click is due to
    // the drag and not to leaving the button.
    _engine.Input().PointerMove(Middle() + Vector2(40, 0));
    _engine.Frame(1.0 / 60);
    Release(Middle() + Vector2(40, 0));
    EXPECT_EQ(Clicks, 0) << "released over the button, but after a drag";
    Tap();
    EXPECT_EQ(Clicks, 1);
}

TEST_F(Buttons, HandlersAddedTwiceRunTwiceAndGoOneByOne)
{
    int other = 0;
    // The value returned names this one registration; removing it leaves the second handler in
    // place, so the next tap adds one instead of two.
    const auto first = Button->AddClickListener([&] { ++other; });
    Button->AddClickListener([&] { ++other; });
    Tap();
    EXPECT_EQ(other, 2);
    Button->RemoveClickListener(first);
    Tap();
    EXPECT_EQ(other, 3);
    Button->RemoveAllListeners();
    Tap();
    EXPECT_EQ(other, 3);
    // The fixture's listener heard the first two taps and was then removed along with the rest, so
    // the third does not count.
    EXPECT_EQ(Clicks, 2);
}

TEST_F(Buttons, TheFaceSinksIntoItsLipInTheFrameOfThePressAndRisesWhenLetGo)
{
    BeveledViewButton& look = *Button;
    SceneObject& face = *Button->Object().Find("Face");
    const float resting = face.Require<RectTransform>().WorldRect().Y;
    Press();
    EXPECT_TRUE(look.IsPressed());
    // Y grows upwards, so a lower value means the face has sunk.
    EXPECT_LT(face.Require<RectTransform>().WorldRect().Y, resting);
    // Sliding off lifts it without a click.
    _engine.Input().PointerMove({2, 2});
    _engine.Frame(1.0 / 60);
    EXPECT_FALSE(look.IsPressed());
    Release({2, 2});
    EXPECT_FLOAT_EQ(face.Require<RectTransform>().WorldRect().Y, resting);
    EXPECT_EQ(Clicks, 0);
}

TEST(StringExtensions, ColoursRoundEachChannelHalvesToEvenAndLinksCarryTheirDestination)
{
    EXPECT_EQ(StringExtensions::Colorize("Hot", Color{1.0f, 0.5f, 0.0f, 1.0f}), "<color=#FF8000>Hot</color>");
    EXPECT_EQ(StringExtensions::Colorize("x", Color{1.2f, -0.1f, 0.2f, 0.3f}), "<color=#FF0033>x</color>");
    EXPECT_EQ(StringExtensions::ToLink("Privacy Policy", "page:privacy", Color::Hex(0x3FA7F0)),
              "<link=\"page:privacy\"><color=#3FA7F0>Privacy Policy</color></link>");
}

} // namespace
} // namespace brindle
