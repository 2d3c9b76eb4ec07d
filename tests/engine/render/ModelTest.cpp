#include "engine/render/Model.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

Palette TestPalette()
{
    return Palette::Parse("ink #33304A\npanel #FFF8EC   # the light cream\ncash #FFC53D\n", "palette.txt");
}

TEST(Model, ParsesPartsColoursAndSlots)
{
    const char* text = R"(# A stool: a seat on one leg
palette wood #B07A4A
cylinder size 0.2 0.2 0.6 at 0 0 -0.3 color wood*0.8
part seat at 0 0 -0.6
cylinder size 0.6 0.6 0.12 round 0.04 at 0 0 -0.06 color wood
part cushion in seat turn 0 0 45
box size 0.4 0.4 0.06 round 0.03 at 0 0 -0.15 color $_ClothColor
part knob in seat at 0.3 0 0
sphere size 0.05 0.05 0.05 color #FFC53D
lathe profile 0 0  0.1 0  0.05 0.1 color ink
)";
    const Model stool = Model::Parse(text, "stool.txt", TestPalette());
    ASSERT_EQ(stool.Parts().size(), 4u);
    EXPECT_TRUE(stool.Parts()[0].Shape);

    const ModelPart* seat = stool.FindPart("seat");
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->Parent, 0);
    EXPECT_FLOAT_EQ(seat->Position.z, -0.6f);

    const ModelPart* cushion = stool.FindPart("cushion");
    ASSERT_TRUE(cushion);
    EXPECT_EQ(stool.Parts()[std::size_t(cushion->Parent)].Name, "seat");
    EXPECT_NEAR(glm::degrees(glm::angle(cushion->Rotation)), 45.0f, 1e-3f);
    ASSERT_EQ(cushion->Shape->ColorSlotNames(), std::vector<std::string>{"_ClothColor"});

    // The leg is darkened wood; the knob's sphere and lathe are merged into one mesh with their own colours.
    const Color leg = stool.Parts()[0].Shape->Colors().front();
    EXPECT_NEAR(leg.R, 0xB0 / 255.0f * 0.8f, 1e-5f);
    const Mesh& knob = *stool.FindPart("knob")->Shape;
    EXPECT_EQ(knob.Colors().front(), Color::Hex(0xFFC53D));
    EXPECT_EQ(knob.Colors().back(), Color::Hex(0x33304A));

    // The whole stool stands on the floor and is 0.6 + 0.12 + a cushion high.
    const Bounds bounds = stool.GetBounds();
    EXPECT_NEAR(bounds.Max().z, 0.0f, 1e-4f);
    EXPECT_NEAR(bounds.Min().z, -0.78f, 1e-3f);
}

TEST(Model, SeenSmallAPartIsDrawnLighterInTheSameShape)
{
    const char* text = R"(# A head with an eye, and a six-sided nut whose sides are its shape
sphere size 0.6 0.56 0.54 at 0 0 -0.27 color ink
sphere size 0.075 0.05 0.1 at -0.12 0.262 -0.29 color panel
box size 0.5 0.2 0.1 round 0.04 at 0 0 -0.6 color cash
part nut at 1 0 0
cylinder size 0.3 0.3 0.1 sides 6 color ink
)";
    const Model model = Model::Parse(text, "head.txt", TestPalette());
    const Mesh& head = *model.Parts()[0].Shape;

    // In the restaurant (40 pixels a unit) the head takes far fewer triangles and fills the same box.
    const Mesh& small = head.ForScale(40.0f);
    EXPECT_LT(small.TriangleCount() * 2, head.TriangleCount());
    EXPECT_LT(glm::length(small.GetBounds().Center - head.GetBounds().Center), 0.02f);
    EXPECT_LT(glm::length(small.GetBounds().Extents - head.GetBounds().Extents), 0.02f);
    EXPECT_EQ(small.ColorSlotNames(), head.ColorSlotNames());
    // Shared, so that the GPU keeps it uploaded rather than sending it again every frame.
    EXPECT_FALSE(small.weak_from_this().expired());
    // Made once and kept; nearer, more sides; close up (an icon, a portrait) the full mesh.
    EXPECT_EQ(&head.ForScale(40.0f), &small);
    EXPECT_GT(head.ForScale(120.0f).TriangleCount(), small.TriangleCount());
    EXPECT_EQ(&head.ForScale(2000.0f), &head);

    // Sides written in the file stay at every scale.
    const Mesh& nut = *model.FindPart("nut")->Shape;
    EXPECT_EQ(nut.ForScale(16.0f).TriangleCount(), nut.TriangleCount());

    // A mesh changed after it was meshed has no lighter form.
    Mesh changed = head;
    changed.SetColors(std::vector<Color>(changed.VertexCount(), Color{}));
    EXPECT_EQ(&changed.ForScale(40.0f), &changed);
}

TEST(Model, ErrorsNameTheFileTheLineAndTheWord)
{
    struct Case
    {
        const char* Text;
        const char* Expected;
    };
    const Case cases[] = {
        {"box size 1 1 1 color ink\nbox size 1 1 1 color wod", "chair.txt:2: unknown colour \"wod\""},
        {"box size 1 1 1 colour ink", "chair.txt:1: \"colour\" is no key of a box"},
        {"cube size 1 1 1 color ink", "chair.txt:1: unknown shape \"cube\""},
        {"box size 1 x 1 color ink", "chair.txt:1: The size should be a number, not \"x\""},
        {"box size 1 1 color ink", "chair.txt:1: The size should be a number, not \"color\""},
        {"box size 1 1 0 color ink", "chair.txt:1: every size should be above 0"},
        {"\n\nsphere size 1 1 1", "chair.txt:3: the sphere has no colour"},
        {"part a\npart a", "chair.txt:2: the part \"a\" is named twice"},
        {"part a in b", "chair.txt:1: no part \"b\" comes before this line"},
        {"lathe profile 0 0 color ink", "chair.txt:1: a lathe needs a profile of at least two points"},
        {"cone size 1 1 1 round 0.1 color ink", "chair.txt:1: \"round\" is no key of a cone"},
        {"box color ink*", "chair.txt:1: \"ink*\" should be a colour times a positive number"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Text);
        try
        {
            Model::Parse(c.Text, "chair.txt", TestPalette());
            ADD_FAILURE() << "no error";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_EQ(std::string(error.what()), c.Expected);
        }
    }
}

TEST(Palette, RejectsWhatIsNotAColourAndNamesTheLine)
{
    EXPECT_THROW(Palette::Parse("ink #33304A\nink #33304A", "p.txt"), std::runtime_error);
    try
    {
        Palette::Parse("ink #33304A\n\ngo green", "p.txt");
        ADD_FAILURE() << "no error";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_EQ(std::string(error.what()), "p.txt:3: \"green\" should be a colour like #33304A");
    }
}

} // namespace
} // namespace brindle
