#include "UiFixture.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"

namespace brindle
{
namespace
{

using RectTransformTest = testing::UiTest;

bool Near(Vector2 a, Vector2 b)
{
    return glm::distance(a, b) < 0.01f;
}

TEST_F(RectTransformTest, AnchorsPlaceObjectsInReferenceUnitsAndWorldPositionsAreScreenPixels)
{
    // 540 x 960 is half the reference resolution: one unit is half a pixel.
    EXPECT_FLOAT_EQ(Canvas().ScaleFactor(), 0.5f);
    EXPECT_TRUE(Near(Canvas().Size(), {1080, 1920}));

    SceneObject& badge = Box("Badge", {100, 60});
    auto& rect = badge.Require<RectTransform>();
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({1, 1});
    rect.SetAnchoredPosition({-24, -36});

    const Rect onScreen = rect.WorldRect();
    EXPECT_TRUE(Near(onScreen.Max(), {540 - 12, 960 - 18}));
    EXPECT_TRUE(Near(onScreen.Size(), {50, 30}));
    EXPECT_TRUE(Near(Vector2(badge.Position()), {528, 942}));
    EXPECT_TRUE(rect.Contains({510, 930}));
    EXPECT_FALSE(rect.Contains({470, 930}));
    EXPECT_TRUE(Near(rect.WorldToLocal({528, 942}), {0, 0}));
}

TEST_F(RectTransformTest, StretchedAnchorsFollowTheParentAndOffsetsKeepTheirEdges)
{
    SceneObject& panel = Box("Panel", {600, 800});
    SceneObject& body = Box("Body", {0, 0}, &panel);
    auto& rect = body.Require<RectTransform>();
    rect.FillParent();
    rect.SetOffsetMin({24, 36});
    rect.SetOffsetMax({-24, -120});
    EXPECT_TRUE(Near(rect.Size(), {552, 644}));
    EXPECT_TRUE(Near(rect.OffsetMin(), {24, 36}));
    EXPECT_TRUE(Near(rect.OffsetMax(), {-24, -120}));

    // The parent grows; the child keeps its margins once laid out again.
    panel.Require<RectTransform>().SetSizeDelta({700, 900});
    EXPECT_TRUE(Near(rect.Size(), {652, 744}));
    const Rect panelArea = panel.Require<RectTransform>().WorldRect();
    const Rect bodyArea = rect.WorldRect();
    EXPECT_NEAR(bodyArea.X - panelArea.X, 12.0f, 0.01f);
    EXPECT_NEAR(panelArea.Max().y - bodyArea.Max().y, 60.0f, 0.01f);

    // A fixed-size child asked for a size on stretched anchors gets it.
    rect.SetSize({300, 200});
    EXPECT_TRUE(Near(rect.Size(), {300, 200}));
}

TEST_F(RectTransformTest, MovingTheObjectItselfMovesItsAnchoredPositionAndSurvivesTheLayoutPass)
{
    SceneObject& coin = Box("Coin", {80, 80});
    auto& rect = coin.Require<RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition({100, 100});
    // A position tween works in the world: screen pixels here, two units each.
    coin.SetPosition({300, 400, 0});
    EXPECT_TRUE(Near(rect.AnchoredPosition(), {600, 800}));
    Frame();
    EXPECT_TRUE(Near(Vector2(coin.Position()), {300, 400}));
    // And the parent growing still carries it along by its anchors.
    rect.SetAnchors({1, 1}, {1, 1});
    EXPECT_TRUE(Near(Vector2(coin.Position()), {300 + 540, 400 + 960}));
}

TEST_F(RectTransformTest, ScaledAndRotatedRectanglesStillAnswerWhereTheyAre)
{
    SceneObject& card = Box("Card", {200, 100});
    card.SetLocalScale({2, 2, 1});
    auto& rect = card.Require<RectTransform>();
    EXPECT_FLOAT_EQ(rect.PixelsPerUnit(), 1.0f);
    const Vector2 center = Vector2(card.Position());
    EXPECT_TRUE(rect.Contains(center + Vector2(95, 0)));
    EXPECT_FALSE(rect.Contains(center + Vector2(105, 0)));

    card.SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(rect.Contains(center + Vector2(0, 95)));
    EXPECT_FALSE(rect.Contains(center + Vector2(95, 0)));
}

TEST_F(RectTransformTest, TweensMoveResizeAndFillFromWhereThePartIsWhenTheyStart)
{
    SceneObject& bar = Box("Bar", {400, 40});
    auto& rect = bar.Require<RectTransform>();
    auto& image = bar.Add<UiImage>();
    image.SetFill(FillMethod::Horizontal);
    image.SetFillAmount(0.2f);
    MoveAnchored(Engine().Tweens(), rect, {0, 300}, 1).SetEase(Ease::Linear);
    Resize(Engine().Tweens(), rect, {600, 40}, 1).SetEase(Ease::Linear);
    Fill(Engine().Tweens(), image, 1, 1).SetEase(Ease::Linear);
    // Moved before the tweens first run: they start from here.
    rect.SetAnchoredPosition({0, 100});
    for (int i = 0; i < 30; ++i)
        Frame();
    // About half way (the first frame may count from its end).
    EXPECT_NEAR(rect.AnchoredPosition().y, 200, 4);
    EXPECT_NEAR(rect.Size().x, 500, 5);
    EXPECT_NEAR(image.FillAmount(), 0.6f, 0.03f);
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(0, 300));
    EXPECT_FLOAT_EQ(image.FillAmount(), 1);

    // A tween on a part that is destroyed stops with it.
    auto tween = Tint(Engine().Tweens(), image, Color::Hex(0xEF4B5B), 1);
    bar.Destroy();
    Frame();
    Frame();
    EXPECT_FALSE(tween.IsActive());
}

} // namespace
} // namespace brindle
