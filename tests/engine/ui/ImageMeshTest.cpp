/*
 * Measures the triangles that BuildImageMesh makes instead of drawing them: the mesh tests build a
 * shape, sum its area with Coverage and compare that with an area worked out by hand, or look at
 * single vertices. Color{} has to be opaque for this, since Coverage weights area by alpha. The
 * Sprite test stands apart and checks which texture sizes an SVG yields and how bad input fails.
 */
#include "engine/ui/ImageMesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>
#include <numbers>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace brindle
{
namespace
{

// Area covered, each triangle weighted by its mean opacity.
float Coverage(const UiMesh& mesh)
{
    float area = 0;
    // Written as t + 2 < size so that an empty mesh gives 0; the unsigned size minus 2 would wrap
    // round to a huge bound.
    for (std::size_t t = 0; t + 2 < mesh.Indices.size(); t += 3)
    {
        const auto& a = mesh.Vertices[mesh.Indices[t]];
        const auto& b = mesh.Vertices[mesh.Indices[t + 1]];
        const auto& c = mesh.Vertices[mesh.Indices[t + 2]];
        const Vector2 ab = b.Position - a.Position;
        const Vector2 ac = c.Position - a.Position;
        // The absolute value makes winding irrelevant, but overlapping triangles count twice. An
        // edge strip fading from alpha 1 to 0 counts for half its area: its two triangles weigh
        // 2/3 and 1/3.
        area += std::abs(ab.x * ac.y - ab.y * ac.x) * 0.5f * (a.Tint.A + b.Tint.A + c.Tint.A) / 3.0f;
    }
    return area;
}

TEST(ImageMesh, FillsCoverTheirShareOfTheShape)
{
    struct Case
    {
        FillMethod Method;
        int Origin;
        float Amount;
        float Share;
    };
    // The first case has an amount of 0.3 but a share of 1: without a fill method the amount must
    // not matter. The last two hold the ends of the range, 0 and 1.
    const Case cases[] = {
        {FillMethod::None, 0, 0.3f, 1.0f},       {FillMethod::Horizontal, 0, 0.25f, 0.25f},
        {FillMethod::Horizontal, 1, 0.6f, 0.6f}, {FillMethod::Vertical, 0, 0.5f, 0.5f},
        {FillMethod::Vertical, 1, 0.1f, 0.1f},   {FillMethod::Radial, 2, 0.25f, 0.25f},
        {FillMethod::Radial, 0, 0.7f, 0.7f},     {FillMethod::Radial, 3, 0.999f, 0.999f},
        {FillMethod::Horizontal, 0, 0.0f, 0.0f}, {FillMethod::Radial, 1, 1.0f, 1.0f},
    };
    // Straight fills on a square, radial ones on a disc, where area follows the angle.
    const Rect square{0, 0, 200, 200};
    for (const Case& c : cases)
    {
        // A corner radius of 100 on a side of 200 makes the rounded square a disc.
        const bool radial = c.Method == FillMethod::Radial;
        UiMesh mesh;
        BuildImageMesh(mesh, square,
                       {.Type = radial ? ImageType::Rounded : ImageType::Simple,
                        .CornerRadius = 100,
                        .Fill = c.Method,
                        .FillOrigin = c.Origin,
                        .FillAmount = c.Amount},
                       {0, 0}, WhiteUv, Color{}, 1.0f);
        const float whole = radial ? float(std::numbers::pi) * 100 * 100 : 40000.0f;
        // The tolerance follows the whole shape, not the share, so an amount of 0 has leeway too:
        // 200 square units on the square, about 157 on the disc.
        EXPECT_NEAR(Coverage(mesh), whole * c.Share, whole * 0.005f)
            << int(c.Method) << " " << c.Origin << " " << c.Amount;
    }

    // A radial fill of a quarter from the top, clockwise, covers the upper right quarter only.
    UiMesh quarter;
    BuildImageMesh(quarter, square, {.Fill = FillMethod::Radial, .FillOrigin = 2, .FillAmount = 0.25f}, {0, 0}, WhiteUv,
                   Color{}, 1.0f);
    for (const auto& v : quarter.Vertices)
    {
        EXPECT_GE(v.Position.x, 100.0f - 1e-3f);
        EXPECT_GE(v.Position.y, 100.0f - 1e-3f);
    }
}

TEST(ImageMesh, RoundedShapesKeepTheirSizeAndCornersAtAnyScale)
{
    for (const float pixelsPerUnit : {0.5f, 1.0f, 2.17f})
    {
        UiMesh pill;
        BuildImageMesh(pill, {0, 0, 400, 100}, {.Type = ImageType::Rounded, .CornerRadius = 50}, {0, 0}, WhiteUv,
                       Color{}, pixelsPerUnit);
        // The straight middle plus two half discs: 30000 + 7854 = 37854.
        const float expected = 300 * 100 + float(std::numbers::pi) * 50 * 50;
        EXPECT_NEAR(Coverage(pill), expected, expected * 0.01f) << pixelsPerUnit;
        for (const auto& v : pill.Vertices)
        {
            // An edge may reach out by one pixel, which is 2 units at 0.5 pixels per unit and
            // about 0.46 at 2.17.
            EXPECT_GE(v.Position.x, -1.0f / pixelsPerUnit);
            EXPECT_LE(v.Position.x, 400.0f + 1.0f / pixelsPerUnit);
        }
    }
}

TEST(ImageMesh, NineSlicesKeepTheirCornersAndShrinkThemWhenTheyMeet)
{
    const ImageShape shape{.Type = ImageType::Sliced, .Border = {16, 16, 16, 16}, .UnitsPerPixel = 2};
    UiMesh wide;
    BuildImageMesh(wide, {0, 0, 300, 100}, shape, {64, 64}, {0, 0, 1, 1}, Color{}, 1.0f);
    // Stops the test on a different count, because the checks below index into the vertices.
    ASSERT_EQ(wide.Vertices.size(), 9u * 4u);
    // The lower left corner quad: 32 units square, showing the picture's lower left 16 pixels.
    EXPECT_EQ(wide.Vertices[0].Position, Vector2(0, 0));
    EXPECT_EQ(wide.Vertices[2].Position, Vector2(32, 32));
    // Texture v runs downwards: the lower edge is 1, and 16 of 64 pixels further up is 1 - 0.25 =
    // 0.75.
    EXPECT_FLOAT_EQ(wide.Vertices[0].Uv.y, 1.0f);
    EXPECT_FLOAT_EQ(wide.Vertices[2].Uv.x, 0.25f);
    EXPECT_FLOAT_EQ(wide.Vertices[2].Uv.y, 0.75f);

    UiMesh narrow;
    // Two corners of 32 units need 64, but only 40 are there. As Coverage counts overlaps twice,
    // an area of 40 * 100 also shows that the shrunken corners do not cross.
    BuildImageMesh(narrow, {0, 0, 40, 100}, shape, {64, 64}, {0, 0, 1, 1}, Color{}, 1.0f);
    EXPECT_NEAR(Coverage(narrow), 4000.0f, 0.01f);
    for (const auto& v : narrow.Vertices)
        EXPECT_LE(v.Position.x, 40.0f);
}

TEST(Sprite, AnSvgIsRasterisedAgainForTheSizeItIsShownAt)
{
    auto sprite = Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="16">
        <rect x="0" y="0" width="32" height="16" rx="8" fill="#3DBE6B"/></svg>)");
    EXPECT_EQ(sprite->Size(), Vector2(32, 16));
    EXPECT_EQ(sprite->TextureFor({32, 16})->Size(), Vector2Int(32, 16));

    const auto large = sprite->TextureFor({300, 150});
    EXPECT_GE(large->Width(), 300);
    EXPECT_LE(large->Width(), 320);
    EXPECT_EQ(large->Height() * 2, large->Width());
    // Close sizes share it; a much smaller one gets its own.
    EXPECT_EQ(sprite->TextureFor({290, 145}), large);
    EXPECT_LT(sprite->TextureFor({40, 20})->Width(), 100);

    {
#if defined(__SANITIZE_ADDRESS__)
        // SDL keeps the text of a thread's first error for as long as the thread lives: not ours to report.
        const __lsan::ScopedDisabler keep;
#endif
        EXPECT_THROW(Sprite::FromSvg("this is no picture"), std::runtime_error);
    }
    // Caught by hand because the message is checked too: it has to name the path. FAIL covers the
    // case where nothing is thrown.
    try
    {
        Sprite::Load("/nonexistent/icon.png");
        FAIL();
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/icon.png"), std::string::npos);
    }
}

} // namespace
} // namespace brindle
