#include "UiFixture.h"

#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"

namespace brindle
{
namespace
{

class RowClicks final : public Behaviour, public IPointerClickHandler
{
public:
    int Count = 0;
    void OnPointerClick(const PointerEvent&) override { ++Count; }
};

// A 600 x 400 list in the middle of a 1080 x 1920 screen (one unit a pixel), holding 1200 units of rows.
class ScrollViewTest : public testing::UiTest
{
protected:
    ScrollViewTest() : UiTest({1080, 1920})
    {
        SceneObject& viewport = Box("Viewport", {600, 400});
        viewport.Add<UiImage>();
        viewport.Add<RectMask>();
        _scroll = &viewport.Add<ScrollView>();
        SceneObject& content = Box("Content", {0, 1200}, &viewport);
        auto& rect = content.Require<RectTransform>();
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        _scroll->Content = rect;
        _content = &rect;
        SceneObject& row = Box("Row", {600, 100}, &content);
        row.Require<RectTransform>().SetAnchors({0.5f, 1}, {0.5f, 1});
        row.Require<RectTransform>().SetAnchoredPosition({0, -50});
        row.Add<UiImage>();
        _row = &row.Add<RowClicks>();
        Frame();
    }

    // Screen y of the top of the viewport; rows start there.
    static constexpr float Top = 960 + 200;

    // Down, a move each frame, and up: a finger dragging.
    void Drag(Vector2 from, Vector2 to, int frames)
    {
        Engine().Input().PointerDown(from);
        Frame();
        for (int i = 1; i <= frames; ++i)
        {
            Engine().Input().PointerMove(glm::mix(from, to, float(i) / float(frames)));
            Frame();
        }
        Engine().Input().PointerUp(to);
        Frame();
    }

    float Scrolled() const { return _content->AnchoredPosition().y; }

    ScrollView* _scroll = nullptr;
    RectTransform* _content = nullptr;
    RowClicks* _row = nullptr;
};

TEST_F(ScrollViewTest, TheContentFollowsTheFingerAndTheRowUnderItIsNotClicked)
{
    _scroll->Inertia = false;
    Drag({540, Top - 50}, {540, Top + 150}, 4);
    EXPECT_NEAR(Scrolled(), 200.0f, 0.01f);
    EXPECT_EQ(_row->Count, 0);

    // A plain tap on the row (now scrolled up and out of view) finds nothing; one in view clicks.
    Tap({540, Top - 10});
    EXPECT_EQ(_row->Count, 0);
    _scroll->SetNormalizedPosition({0, 0});
    Tap({540, Top - 10});
    EXPECT_EQ(_row->Count, 1);
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndSlowsDown)
{
    Drag({540, 800}, {540, 1000}, 4);
    const float released = Scrolled();
    const float speed = _scroll->Velocity().y;
    EXPECT_GT(speed, 1000.0f);
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_GT(Scrolled(), released + 50.0f);
    EXPECT_LT(_scroll->Velocity().y, speed);
    // It comes to rest inside the list: 800 units of room at most.
    for (int i = 0; i < 600; ++i)
        Frame();
    EXPECT_EQ(_scroll->Velocity(), Vector2(0.0f));
    EXPECT_GE(Scrolled(), 0.0f);
    EXPECT_LE(Scrolled(), 800.0f + 0.01f);
}

TEST_F(ScrollViewTest, PulledPastTheTopItGivesLessAndSpringsBack)
{
    Engine().Input().PointerDown({540, 1000});
    Frame();
    Engine().Input().PointerMove({540, 700});
    Frame();
    const float pulled = Scrolled();
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -300.0f);
    Engine().Input().PointerUp({540, 700});
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_NEAR(Scrolled(), 0.0f, 0.5f);

    // Clamped, it does not move past the end at all.
    _scroll->MovementType = ScrollView::Movement::Clamped;
    Drag({540, 1000}, {540, 700}, 3);
    EXPECT_NEAR(Scrolled(), 0.0f, 0.01f);
}

TEST_F(ScrollViewTest, TheWheelStepsThroughTheListAndStopsAtItsEnds)
{
    Engine().Input().Wheel({0, -1}, {540, 960});
    Frame();
    EXPECT_NEAR(Scrolled(), 120.0f, 0.01f);
    for (int i = 0; i < 20; ++i)
        Engine().Input().Wheel({0, -1}, {540, 960});
    Frame();
    EXPECT_NEAR(Scrolled(), 800.0f, 0.01f);
    EXPECT_FLOAT_EQ(_scroll->NormalizedPosition().y, 1.0f);
    Engine().Input().Wheel({0, 30}, {540, 960});
    Frame();
    EXPECT_NEAR(Scrolled(), 0.0f, 0.01f);
}

TEST_F(ScrollViewTest, ADisabledListDoesNotScroll)
{
    _scroll->SetEnabled(false);
    Drag({540, 900}, {540, 1100}, 4);
    Engine().Input().Wheel({0, -1}, {540, 960});
    Frame();
    EXPECT_EQ(Scrolled(), 0.0f);
}

} // namespace
} // namespace brindle
