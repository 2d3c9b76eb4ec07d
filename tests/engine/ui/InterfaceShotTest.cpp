/*
 * Draws a sample interface without the scene renderer and compares a few pixels with the colours
 * it was built from. Shoot makes an engine, lets BuildScreen fill the canvas and runs one frame
 * for the layout; it then places the spotlight, takes the draw list from UiSystem and submits it
 * through a Batch2D into an offscreen target. The test turns layout units into pixels with its own
 * scale factor, so that factor has to match the one the canvas uses.
 */
#include "../render/GpuFixture.h"
#include "UiFixture.h"

#include "engine/render/Batch2D.h"
#include "engine/render/GlResources.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <GLES3/gl3.h>

namespace brindle
{
namespace
{

const Color Ink = Color::Hex(0x33304A);
const Color PanelColor = Color::Hex(0xFFF8EC);
const Color Inset = Color::Hex(0xF0E4CF);
const Color Header = Color::Hex(0xF2784B);
// Also the colour the test expects inside the spotlight, so button and check change together.
const Color Go = Color::Hex(0x3DBE6B);
const Color Cash = Color::Hex(0xFFC53D);

const char* CoinSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
<circle cx="32" cy="32" r="28" fill="#FFC53D" stroke="#33304A" stroke-width="5"/>
<circle cx="32" cy="32" r="16" fill="none" stroke="#E0A020" stroke-width="5"/></svg>)";

// Builds a sample screen: a popup with a title, a masked scrolling list of rows with progress bars and rich text,
// a round portrait and a spotlight over one button.
void BuildScreen(SceneObject& canvas, const std::shared_ptr<Sprite>& coin)
{
    // Sets only the size; anchors and pivot keep their defaults unless the caller changes them.
    // The return type is spelled out because a lambda would otherwise return the object by value.
    const auto box = [](SceneObject& parent, const char* name, Vector2 size) -> SceneObject& {
        SceneObject& object = parent.CreateChild(name);
        object.Add<RectTransform>().SetSizeDelta(size);
        return object;
    };
    // One sheet serves the names and the prices; the coin is its entry 0, which <sprite=0> refers
    // to.
    auto sprites = std::make_shared<SpriteSheet>();
    sprites->Sprites = {coin};

    // Created before the popup so that it lies behind it; the spotlight comes last in order to
    // cover both.
    SceneObject& back = box(canvas, "Back", {0, 0});
    back.Require<RectTransform>().FillParent();
    back.Add<UiImage>().SetTint(Color::Hex(0x8FD3E8));

    SceneObject& popup = box(canvas, "Popup", {900, 1300});
    popup.Add<UiImage>().SetRounded(48);
    popup.Require<UiImage>().SetTint(PanelColor);

    SceneObject& header = box(popup, "Header", {900, 160});
    auto& headerRect = header.Require<RectTransform>();
    headerRect.SetAnchors({0, 1}, {1, 1});
    headerRect.SetPivot({0.5f, 1});
    // Across, the anchors span the parent, so a delta of 0 gives the popup's full 900 units.
    // Upwards they meet in one line, so 160 is the height itself.
    headerRect.SetSizeDelta({0, 160});
    header.Add<UiImage>().SetRounded(48);
    header.Require<UiImage>().SetTint(Header);
    SceneObject& title = box(header, "Title", {0, 0});
    title.Require<RectTransform>().FillParent();
    auto& titleText = title.Add<Text>();
    titleText.SetText("Kitchen upgrades");
    titleText.SetSize(60);
    titleText.SetAlign(TextAlign::Center);
    titleText.SetTint(Color::Hex(0xFFFFFF));

    SceneObject& viewport = box(popup, "Viewport", {804, 760});
    viewport.Require<RectTransform>().SetAnchoredPosition({0, 50});
    viewport.Add<UiImage>().SetRounded(28);
    viewport.Require<UiImage>().SetTint(Inset);
    viewport.Add<RectMask>();
    SceneObject& content = box(viewport, "Content", {804, 10});
    auto& contentRect = content.Require<RectTransform>();
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 10});
    // Scrolls the list up by 90. With the padding of 24 the first row starts 66 units above the
    // viewport's top edge, so the RectMask cuts into it. The list is 1000 + 96 + 48 = 1144 units
    // high against 760, so it is cut at the bottom as well.
    contentRect.SetAnchoredPosition({0, 90});
    auto& column = content.Add<ColumnLayout>();
    column.Padding = {24, 24, 24, 24};
    column.Spacing = 24;
    column.ControlChildWidth = column.ExpandChildWidth = true;
    content.Add<ContentSizeFitter>().Vertical = ContentSizeFitter::Fit::PreferredSize;

    const char* names[] = {"Faster grill", "Second <b>counter</b>", "Warm lamps", "Bigger tips", "Shiny floor"};
    for (int i = 0; i < 5; ++i)
    {
        // Only the height counts here: the column makes each row 804 - 48 = 756 wide.
        SceneObject& row = box(content, "Row", {0, 200});
        row.Add<UiImage>().SetRounded(28);
        row.Require<UiImage>().SetTint(PanelColor);
        SceneObject& name = box(row, "Name", {500, 70});
        name.Require<RectTransform>().SetAnchors({0, 1}, {0, 1});
        name.Require<RectTransform>().SetPivot({0, 1});
        name.Require<RectTransform>().SetAnchoredPosition({24, -20});
        auto& nameText = name.Add<Text>();
        nameText.SetText(names[i]);
        nameText.SetSize(46);
        nameText.SetSprites(sprites);
        SceneObject& price = box(row, "Price", {220, 90});
        // Anchored to the middle of the row's right edge: in a row of 200 the button's 90 units
        // run from 55 to 145 below the row's top.
        price.Require<RectTransform>().SetAnchors({1, 0.5f}, {1, 0.5f});
        price.Require<RectTransform>().SetPivot({1, 0.5f});
        price.Require<RectTransform>().SetAnchoredPosition({-24, 0});
        price.Add<UiImage>().SetRounded(28);
        price.Require<UiImage>().SetTint(Go);
        SceneObject& priceLabel = box(price, "Label", {0, 0});
        priceLabel.Require<RectTransform>().FillParent();
        auto& priceText = priceLabel.Add<Text>();
        // Prices run from 150 to 750, with the coin set inline after the number.
        priceText.SetText(fmt::format("{}<sprite=0>", (i + 1) * 150));
        priceText.SetSprites(sprites);
        priceText.SetAlign(TextAlign::Center);
        priceText.SetAutoSize(34, 48);
        priceText.SetTint(Color::Hex(0xFFFFFF));

        SceneObject& track = box(row, "Track", {500, 28});
        track.Require<RectTransform>().SetAnchors({0, 0}, {0, 0});
        track.Require<RectTransform>().SetPivot({0, 0});
        track.Require<RectTransform>().SetAnchoredPosition({24, 30});
        track.Add<UiImage>().SetRounded(14);
        track.Require<UiImage>().SetTint(Inset);
        // Has the same rectangle and corners as the track, and the fill amount alone shortens it,
        // so the left end stays rounded to match.
        SceneObject& fill = box(track, "Fill", {0, 0});
        fill.Require<RectTransform>().FillParent();
        auto& fillImage = fill.Add<UiImage>();
        fillImage.SetRounded(14);
        fillImage.SetTint(Cash);
        fillImage.SetFill(FillMethod::Horizontal);
        // Gives 0.1, 0.3, 0.5, 0.7 and 0.9, so the bars differ and none is quite empty or full.
        fillImage.SetFillAmount(0.2f * float(i + 1) - 0.1f);
    }

    SceneObject& portrait = box(popup, "Portrait", {180, 180});
    portrait.Require<RectTransform>().SetAnchors({0, 0}, {0, 0});
    portrait.Require<RectTransform>().SetAnchoredPosition({150, 150});
    // A radius of half the side makes a circle, and the Mask below clips the face to that shape.
    portrait.Add<UiImage>().SetRounded(90);
    portrait.Add<Mask>();
    SceneObject& face = box(portrait, "Face", {260, 260});
    // Larger than the portrait and off its centre on purpose: the face reaches 100 units past the
    // right edge and 80 past the bottom, which the mask has to cut, and leaves 20 bare on the
    // left.
    face.Require<RectTransform>().SetAnchoredPosition({60, -40});
    face.Add<UiImage>().SetSprite(coin);

    SceneObject& timer = box(popup, "Timer", {150, 150});
    timer.Require<RectTransform>().SetAnchors({1, 0}, {1, 0});
    timer.Require<RectTransform>().SetAnchoredPosition({-150, 150});
    auto& timerImage = timer.Add<UiImage>();
    timerImage.SetRounded(75);
    timerImage.SetTint(Header);
    // Origin 2 starts the fill at the top; 0.7 leaves the last 30 percent of the disc open.
    timerImage.SetFill(FillMethod::Radial, 2);
    timerImage.SetFillAmount(0.7f);

    SceneObject& note = box(popup, "Note", {420, 140});
    note.Require<RectTransform>().SetAnchors({0.5f, 0}, {0.5f, 0});
    note.Require<RectTransform>().SetAnchoredPosition({0, 150});
    auto& noteText = note.Add<Text>();
    noteText.SetText("Read the <link=\"terms\"><color=#3FA7F0>house rules</color></link> before you open for "
                     "the evening rush, chef!");
    // The text may shrink from 40 down to 20 to fit its 420 by 140 box.
    noteText.SetAutoSize(20, 40);
    noteText.SetAlign(TextAlign::Center);

    SceneObject& dim = box(canvas, "Spotlight", {0, 0});
    dim.Require<RectTransform>().FillParent();
    // Left without a circle here, since the button it points at has no final position before the
    // first frame.
    dim.Add<Spotlight>();
}

class InterfaceShotTest : public testing::GpuTest
{
protected:
    // Gives back the picture as its result, the middle of the hole through holeCenter and the
    // number of draw calls in _draws. The engine lives only for this call, so nothing from its
    // scene may be kept.
    Image Shoot(Vector2Int screen, const std::string& file, Vector2& holeCenter)
    {
        Engine engine({.ScreenSize = screen, .EchoConsole = false});
        SceneObject& canvas = engine.Scene().Create("Canvas");
        canvas.Add<Canvas>();
        BuildScreen(canvas, Sprite::FromSvg(CoinSvg, "coin.svg"));
        // Runs the layout; before it the price button's rectangle would not yet be the one that is
        // drawn.
        engine.Frame(1.0 / 60.0);
        // The spotlight circles the first row's price button.
        auto* price = engine.Scene().Find("Canvas/Popup/Viewport/Content/Row/Price");
        auto& spotlight = engine.Scene().Find("Canvas/Spotlight")->Require<Spotlight>();
        holeCenter = price->Require<RectTransform>().WorldRect().Center();
        spotlight.SetCircle(holeCenter, 150);

        // Built after SetCircle, so the list holds the hole although no second frame is run.
        const UiDrawList list = UiSystem::Of(engine).BuildDrawList();
        // Declared before the batch that uses it, so that it is destroyed after it.
        GpuCache cache;
        Batch2D batch(cache);
        RenderTarget target(screen);
        target.Bind();
        glClearColor(0, 0, 0, 1);
        // A new target's contents are undefined, so the stencil is cleared along with the colour
        // before anything is drawn.
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        batch.Begin({0, 0}, screen, true);
        list.Submit(batch);
        batch.End();
        // Read after End, when the whole list has gone through the batch.
        _draws = batch.DrawCalls();
        Image shot = target.ReadPixels();
        shot.SavePng(ShotPath(file));
        return shot;
    }

    // A pixel by screen position from the bottom left.
    static Color At(const Image& shot, Vector2 screen)
    {
        return shot.At(int(screen.x), shot.Height - 1 - int(screen.y));
    }

    // Each channel has to be within the tolerance on its own; alpha is not compared.
    static bool Near(Color a, Color b, float tolerance = 0.05f)
    {
        return std::abs(a.R - b.R) < tolerance && std::abs(a.G - b.G) < tolerance && std::abs(a.B - b.B) < tolerance;
    }

    int _draws = 0;
};

TEST_F(InterfaceShotTest, ASampleScreenLooksTheSameAtEverySize)
{
    for (const Vector2Int screen : {Vector2Int{540, 960}, Vector2Int{1080, 2340}})
    {
        Vector2 hole;
        const Image shot = Shoot(screen, fmt::format("interface-{}x{}.png", screen.x, screen.y), hole);
        // Pixels per layout unit for a design of 1080 by 1920: 0.5 at 540x960, and min(1, 1.22) =
        // 1 at 1080x2340, where the extra height does not enlarge anything.
        const float scale = std::min(float(screen.x) / 1080.0f, float(screen.y) / 1920.0f);
        const Vector2 middle = Vector2(screen) * 0.5f;
        // Under the spotlight's dimming, the panel's cream turns darker; the backdrop is dimmed too.
        const Color panel = At(shot, middle + Vector2(-400, 0) * scale);
        // The light tones of the popup have a red of 0.94 or more, so a value below 0.6 shows the
        // dimming, and one above 0.2 that the surface is not simply black.
        EXPECT_LT(panel.R, 0.6f);
        EXPECT_GT(panel.R, 0.2f);
        // The price button of the first row is inside the hole, so it shows its true green (its top is scrolled
        // out of the list's viewport, so look below its label).
        const Color inHole = At(shot, hole + Vector2(0, -36) * scale);
        // The button's centre is 100 - 66 = 34 units below the viewport's top edge and its lower
        // edge 79. The sample 36 units under the centre is at 70: inside the button and clear of
        // the cut.
        EXPECT_TRUE(Near(inHole, Go, 0.08f)) << inHole.R << " " << inHole.G << " " << inHole.B;
        // Dozens of graphics and glyphs share a few draw calls.
        EXPECT_LT(_draws, 40);
    }
}

} // namespace
} // namespace brindle
