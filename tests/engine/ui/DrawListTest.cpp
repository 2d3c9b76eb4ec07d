/*
 * Builds the interface's draw list for small trees of boxes and checks the batches that come out:
 * how they merge, fade, clip and nest in masks. Each test sets up objects through the UI fixture,
 * calls BuildDrawList directly and reads the vertices. Changes such as a new alpha show up in the
 * next list built, while a list already taken keeps its contents for comparison.
 */
#include "UiFixture.h"

#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace brindle
{
namespace
{

class DrawListTest : public testing::UiTest
{
protected:
    // On this screen a box without an offset is centred at (540, 960), the point the clipping test
    // measures from.
    DrawListTest() : UiTest({1080, 1920}) {}
};

// The smallest rectangle around a mesh. The limits start far outside in the wrong direction so
// that the first vertex replaces both; a mesh without vertices would give a meaningless rectangle.
Rect Around(const UiMesh& mesh)
{
    Vector2 lo(1e9f), hi(-1e9f);
    for (const auto& v : mesh.Vertices)
    {
        lo = glm::min(lo, v.Position);
        hi = glm::max(hi, v.Position);
    }
    return Rect::FromMinMax(lo, hi);
}

TEST_F(DrawListTest, ImagesBatchTogetherAndGroupsFadeWhatIsBelowThem)
{
    SceneObject& panel = Box("Panel", {600, 600});
    panel.Add<UiImage>().SetRounded(48);
    auto& group = panel.Add<CanvasGroup>();
    group.SetAlpha(0.5f);
    SceneObject& inset = Box("Inset", {400, 200}, &panel);
    inset.Add<UiImage>().SetTint(Color::Hex(0xF0E4CF, 0.8f));

    UiDrawList list = Ui().BuildDrawList();
    // Panel and inset share one batch although their tints differ, because the tint is carried by
    // each vertex.
    ASSERT_EQ(list.Batches.size(), 1u);
    float lowest = 1, highest = 0;
    // Vertices with no alpha are passed over, since they would make the lowest value 0.
    for (const auto& v : list.Batches[0].Mesh.Vertices)
        if (v.Tint.A > 0)
        {
            lowest = std::min(lowest, v.Tint.A);
            highest = std::max(highest, v.Tint.A);
        }
    EXPECT_FLOAT_EQ(highest, 0.5f);
    // The inset's own 0.8 times the group's 0.5; the opaque panel gives 0.5.
    EXPECT_FLOAT_EQ(lowest, 0.4f);

    // A group at alpha 0 draws nothing at all.
    group.SetAlpha(0);
    EXPECT_TRUE(Ui().BuildDrawList().Batches.empty());
}

TEST_F(DrawListTest, RectMasksCutTrianglesAndStencilMasksWrapWhatTheyHold)
{
    SceneObject& viewport = Box("Viewport", {400, 200});
    viewport.Add<RectMask>();
    SceneObject& row = Box("Row", {800, 100}, &viewport);
    row.Add<UiImage>();
    // The row now spans y from 960 + 30 to 960 + 130, and the viewport ends at 960 + 100, so the
    // top 30 are cut. Its width of 800 is cut to the viewport's 400.
    row.Require<RectTransform>().SetAnchoredPosition({0, 80});

    SceneObject& portrait = Box("Portrait", {200, 200});
    portrait.Require<RectTransform>().SetAnchoredPosition({0, -500});
    portrait.Add<UiImage>().SetRounded(100);
    // The portrait's own image then serves only as the mask's shape, so the one draw between push
    // and pop is the face.
    portrait.Add<Mask>().ShowGraphic = false;
    Box("Face", {300, 300}, &portrait).Add<UiImage>();

    const UiDrawList list = Ui().BuildDrawList();
    // The clipped row, then push, face and pop. The rect mask needs no batch of its own because it
    // cuts the triangles themselves.
    ASSERT_EQ(list.Batches.size(), 4u);
    const Rect clipped = Around(list.Batches[0].Mesh);
    EXPECT_NEAR(clipped.X, 540 - 200, 0.01f);
    EXPECT_NEAR(clipped.Max().x, 540 + 200, 0.01f);
    EXPECT_NEAR(clipped.Max().y, 960 + 100, 0.01f);
    EXPECT_NEAR(clipped.Y, 960 + 30, 0.01f);

    EXPECT_EQ(list.Batches[1].Kind, UiDrawBatch::Kinds::MaskPush);
    EXPECT_EQ(list.Batches[2].Kind, UiDrawBatch::Kinds::Draw);
    EXPECT_EQ(list.Batches[3].Kind, UiDrawBatch::Kinds::MaskPop);
}

TEST_F(DrawListTest, TextDrawsFromTheGlyphAtlasAndCountsItsTriangles)
{
    SceneObject& label = Box("Label", {600, 100});
    // Half a pixel off the grid.
    label.Require<RectTransform>().SetAnchoredPosition({0.3f, 0.6f});
    auto& text = label.Add<Text>();
    text.SetText("Cash 1.2K");
    text.SetSize(60);

    const UiDrawList list = Ui().BuildDrawList();
    ASSERT_EQ(list.Batches.size(), 1u);
    EXPECT_EQ(list.Batches[0].Texture, Ui().TextFont().Atlas().Page(0));
    // Eight letters and digits, two triangles each; the space draws nothing.
    EXPECT_EQ(list.TriangleCount(), 16);
    const Rect ink = Around(list.Batches[0].Mesh);
    EXPECT_GT(ink.Height, 30.0f);
    EXPECT_LT(ink.Height, 70.0f);
    // Drawn on whole pixels, so that the atlas's texels meet the screen's one to one.
    for (const auto& v : list.Batches[0].Mesh.Vertices)
        EXPECT_EQ(v.Position, glm::round(v.Position));

    // When the atlas is started afresh the text is set again from the new one, whole.
    Ui().TextFont().RenewAtlas();
    const UiDrawList renewed = Ui().BuildDrawList();
    ASSERT_EQ(renewed.Batches.size(), 1u);
    EXPECT_EQ(renewed.Batches[0].Texture, Ui().TextFont().Atlas().Page(0));
    // The first list still holds the old page, so this shows that the text moved to a new texture,
    // with its triangle count unchanged.
    EXPECT_NE(renewed.Batches[0].Texture, list.Batches[0].Texture);
    EXPECT_EQ(renewed.TriangleCount(), 16);

    // Faded out it draws nothing.
    text.SetAlpha(0);
    EXPECT_TRUE(Ui().BuildDrawList().Batches.empty());
}

} // namespace
} // namespace brindle
