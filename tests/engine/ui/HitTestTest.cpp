#include "UiFixture.h"

#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <set>

namespace brindle
{
namespace
{

class Clicks final : public Behaviour, public IPointerClickHandler
{
public:
    int Count = 0;
    void OnPointerClick(const PointerEvent&) override { ++Count; }
};

// Picks the floor wherever it is asked.
class Floor final : public Trackable, public IPointerHitTester
{
public:
    explicit Floor(SceneObject& ground) : _ground(ground) {}
    std::optional<PointerHit> HitTest(Vector2 at) override { return PointerHit{_ground, {at, 0}}; }

private:
    Weak<SceneObject> _ground;
};

class HitTestTest : public testing::UiTest
{
protected:
    HitTestTest() : UiTest({1080, 1920}) {}

    SceneObject& Button(const std::string& name, Vector2 size, SceneObject* parent = nullptr)
    {
        SceneObject& object = Box(name, size, parent);
        object.Add<UiImage>();
        object.Add<Clicks>();
        return object;
    }
};

TEST_F(HitTestTest, TheTopmostTakesThePointerAlsoWhenInvisible)
{
    SceneObject& under = Button("Under", {400, 400});
    SceneObject& over = Button("Over", {200, 200});
    over.Require<UiImage>().SetAlpha(0);
    const Vector2 middle(540, 960);

    EXPECT_EQ(Ui().ObjectAt(middle), &over);
    EXPECT_EQ(Ui().ObjectAt(middle + Vector2(150, 0)), &under);

    // A label on top takes nothing, so the button beneath it does.
    Box("Label", {400, 400}).Add<Text>().SetText("Tap me");
    EXPECT_EQ(Ui().ObjectAt(middle + Vector2(150, 0)), &under);

    // Moving the lower one last among its siblings puts it on top.
    under.SetAsLastSibling();
    EXPECT_EQ(Ui().ObjectAt(middle), &under);
    // A round image is hit inside its circle only.
    SceneObject& coin = Button("Coin", {200, 200});
    coin.Require<RectTransform>().SetAnchoredPosition({0, 600});
    coin.Require<UiImage>().SetRounded(100);
    EXPECT_EQ(Ui().ObjectAt(middle + Vector2(0, 600 + 99)), &coin);
    EXPECT_EQ(Ui().ObjectAt(middle + Vector2(90, 600 + 90)), nullptr);

    // Neither an inactive object nor one whose graphic takes no hits is found.
    under.SetActive(false);
    over.Require<UiImage>().SetRaycastTarget(false);
    EXPECT_EQ(Ui().ObjectAt(middle), nullptr);
}

TEST_F(HitTestTest, GroupsThatLetHitsThroughAndMasksThatClipThem)
{
    SceneObject& button = Button("Button", {400, 400});
    SceneObject& overlay = Box("Overlay", {1080, 1920});
    overlay.Add<UiImage>();
    auto& group = overlay.Add<CanvasGroup>();
    const Vector2 middle(540, 960);
    EXPECT_EQ(Ui().ObjectAt(middle), &overlay);
    group.BlocksRaycasts = false;
    EXPECT_EQ(Ui().ObjectAt(middle), &button);

    // A list row scrolled outside its viewport is clipped away for the pointer too.
    SceneObject& viewport = Box("Viewport", {600, 200});
    viewport.Add<RectMask>();
    SceneObject& row = Button("Row", {600, 100}, &viewport);
    row.Require<RectTransform>().SetAnchoredPosition({0, 300});
    EXPECT_EQ(Ui().ObjectAt(middle + Vector2(0, 300)), nullptr);
    row.Require<RectTransform>().SetAnchoredPosition({0, 50});
    EXPECT_EQ(Ui().ObjectAt(middle + Vector2(0, 50)), &row);
}

TEST_F(HitTestTest, TheSpotlightLetsThePointerThroughItsHoleOnly)
{
    SceneObject& target = Button("Target", {500, 300});
    SceneObject& dim = Box("Spotlight", {0, 0});
    dim.Require<RectTransform>().FillParent();
    auto& spotlight = dim.Add<Spotlight>();
    const Vector2 middle(540, 960);
    spotlight.SetCircle(middle, 100);

    EXPECT_EQ(Ui().ObjectAt(middle), &target);
    // Exactly on the rim passes; a pixel outside is taken by the panel.
    EXPECT_EQ(Ui().ObjectAt(middle + Vector2(100, 0)), &target);
    EXPECT_EQ(Ui().ObjectAt(middle + Vector2(101, 0)), &dim);
    EXPECT_EQ(Ui().ObjectAt(middle + Vector2(70.7f, 70.7f)), &target);
    EXPECT_EQ(Ui().ObjectAt(middle + Vector2(72, 72)), &dim);
    // Fully transparent, it still keeps the pointer from everything outside the hole.
    spotlight.SetAlpha(0);
    EXPECT_EQ(Ui().ObjectAt(middle + Vector2(130, 0)), &dim);

    spotlight.SetHole(middle, {400, 200}, 28);
    EXPECT_EQ(Ui().ObjectAt(middle + Vector2(140, 90)), &target);
    EXPECT_EQ(Ui().ObjectAt(middle + Vector2(210, 0)), &dim);
    EXPECT_EQ(Ui().ObjectAt(middle + Vector2(199, 99)), &dim);
}

TEST_F(HitTestTest, ManyPointsInOneWalkAnswerAsEachAlone)
{
    // Stacked buttons, a clipping viewport whose row pokes out of it, a spotlight and a group that lets hits through:
    // points clipped away in one branch must stay open for the branches beneath.
    Button("Under", {900, 1500});
    SceneObject& viewport = Box("Viewport", {600, 250});
    viewport.Add<RectMask>();
    Button("Row", {600, 300}, &viewport);
    Button("Coin", {300, 300}).Require<UiImage>().SetRounded(150);
    SceneObject& dim = Box("Spotlight", {0, 0});
    dim.Require<RectTransform>().FillParent();
    dim.Add<Spotlight>().SetHole({540, 960}, {800, 700}, 28);
    SceneObject& overlay = Box("Overlay", {1080, 1920});
    overlay.Add<UiImage>();
    overlay.Add<CanvasGroup>().BlocksRaycasts = false;

    // More than one walk's worth of points, on a grid over the whole screen.
    std::vector<Vector2> points;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 9; ++x)
            points.emplace_back(60.0f + 120.0f * float(x), 48.0f + 192.0f * float(y));
    std::vector<SceneObject*> together(points.size());
    Ui().ObjectsAt(points, together);
    std::set<std::string> seen;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        EXPECT_EQ(together[i], Ui().ObjectAt(points[i])) << points[i].x << ", " << points[i].y;
        seen.insert(together[i] ? together[i]->Name() : "nothing");
    }
    // The grid meets every case.
    EXPECT_EQ(seen, (std::set<std::string>{"Coin", "Row", "Spotlight", "Under"}));
}

// Opens what a tap on the text's links points at, as the consent text does.
class LinkOpener final : public Behaviour, public IPointerClickHandler
{
public:
    std::vector<std::string> Opened;
    void OnPointerClick(const PointerEvent& event) override
    {
        Opened.push_back(Object().Require<Text>().LinkIdAt(event.Position));
    }
};

TEST_F(HitTestTest, ATapOnALinkFindsItsIdOnAScaledCanvas)
{
    Engine().SetScreenSize({540, 960});
    Frame();
    SceneObject& consent = Box("Consent", {800, 200});
    auto& text = consent.Add<Text>();
    text.SetText("We keep your progress. Read our <link=\"https://example.org/privacy\">privacy policy</link>.");
    text.SetRaycastTarget(true);
    auto& opener = consent.Add<LinkOpener>();
    Frame();

    const Rect area = text.Layout().Links.at(0).Areas.at(0);
    const Vector2 onScreen = Vector2(consent.TransformPoint({area.Center().x, area.Center().y, 0}));
    Tap(onScreen);
    const Rect whole = consent.Require<RectTransform>().WorldRect();
    Tap(whole.Min() + Vector2(4, whole.Height - 4));
    EXPECT_EQ(opener.Opened, (std::vector<std::string>{"https://example.org/privacy", ""}));
}

TEST_F(HitTestTest, TheInterfaceShieldsTheFloorAndClicksReachTheButton)
{
    SceneObject& ground = Engine().Scene().Create("Ground");
    auto& floorClicks = ground.Add<Clicks>();
    Floor floor(ground);
    Engine().Input().AddHitTester(Weak<IPointerHitTester>(&floor), 0);

    SceneObject& button = Button("Button", {200, 200});
    Tap({540, 960});
    EXPECT_EQ(button.Require<Clicks>().Count, 1);
    EXPECT_EQ(floorClicks.Count, 0);

    Tap({100, 100});
    EXPECT_EQ(floorClicks.Count, 1);
    EXPECT_EQ(button.Require<Clicks>().Count, 1);
    Engine().Input().RemoveHitTester(floor);
}

} // namespace
} // namespace brindle
