#include "GpuFixture.h"

#include "engine/render/Batch2D.h"
#include "engine/render/GlResources.h"
#include "engine/render/RenderTarget.h"
#include "engine/text/GlyphAtlas.h"

#include <GLES3/gl3.h>
#include <glm/gtc/constants.hpp>

namespace brindle
{
namespace
{

using Batch2DTest = testing::GpuTest;

const Color Ink = Color::Hex(0x33304A);
const Color Go = Color::Hex(0x3DBE6B);
const Color Warning = Color::Hex(0xEF4B5B);

bool Near(Color a, Color b)
{
    return std::abs(a.R - b.R) < 0.02f && std::abs(a.G - b.G) < 0.02f && std::abs(a.B - b.B) < 0.02f &&
           std::abs(a.A - b.A) < 0.02f;
}

// A filled circle as a fan of triangles.
void Circle(Vector2 center, float radius, std::vector<Vertex2D>& vertices, std::vector<std::uint32_t>& indices)
{
    vertices.push_back({center, {0.5f, 0.5f}, Color{}});
    for (int i = 0; i <= 32; ++i)
    {
        const float a = glm::two_pi<float>() * float(i) / 32.0f;
        vertices.push_back({center + radius * Vector2{std::cos(a), std::sin(a)}, {0.5f, 0.5f}, Color{}});
        if (i > 0)
            indices.insert(indices.end(), {0, std::uint32_t(i), std::uint32_t(i + 1)});
    }
}

TEST_F(Batch2DTest, ClipsMasksAndCutsTheSpotlightsHole)
{
    GpuCache cache;
    Batch2D batch(cache);
    RenderTarget target({200, 100});
    target.Bind();
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    batch.Begin({0, 0}, {200, 100}, true);
    // Left half: a clip keeps a large rectangle to 0..50 across, 0..100 up.
    batch.PushClip({0, 0, 50, 100});
    batch.DrawRect({0, 0, 200, 100}, Go);
    batch.PopClip();
    // Right half: a dimming panel outside a round hole at (150, 50).
    std::vector<Vertex2D> hole;
    std::vector<std::uint32_t> holeIndices;
    Circle({150, 50}, 20, hole, holeIndices);
    batch.PushMask(hole, holeIndices);
    batch.DrawRect({100, 0, 100, 100}, Ink, nullptr, {0, 0, 1, 1}, StencilTest::Outside);
    // And something drawn inside the mask only shows inside it.
    batch.DrawRect({140, 40, 30, 30}, Warning);
    batch.PopMask();
    // With the mask gone, a draw reaches everywhere again.
    batch.DrawRect({60, 90, 10, 10}, Warning);
    batch.End();
    EXPECT_LE(batch.DrawCalls(), 7);

    const Image image = target.ReadPixels();
    auto at = [&](int x, int yUp) { return image.At(x, 99 - yUp); };
    EXPECT_TRUE(Near(at(25, 50), Go));
    EXPECT_TRUE(Near(at(75, 50), Color{}));  // clipped away
    EXPECT_TRUE(Near(at(110, 10), Ink));     // the panel
    EXPECT_TRUE(Near(at(150, 50), Warning)); // inside the hole, the masked draw
    EXPECT_TRUE(Near(at(150, 35), Color{})); // in the hole, under nothing
    EXPECT_TRUE(Near(at(65, 95), Warning));  // after the mask
    EXPECT_TRUE(Near(at(185, 50), Ink));     // outside the hole, and the masked draw did not spill
}

TEST_F(Batch2DTest, BatchesByTextureAndDrawsCoverageTexturesAsTintedAlpha)
{
    GpuCache cache;
    Batch2D batch(cache);
    RenderTarget target({64, 64});
    target.Bind();
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    // A coverage texture: left column opaque, right column empty.
    auto glyph = std::make_shared<Texture>(2, 1, TextureFormat::Alpha8);
    glyph->SetPixels({255, 0});
    glyph->Smooth = false;

    batch.Begin({0, 0}, {64, 64}, true);
    for (int i = 0; i < 8; ++i)
        batch.DrawRect({float(i) * 8.0f, 0, 8, 32}, Ink, glyph.get());
    batch.DrawRect({0, 32, 64, 32}, Go);
    batch.End();
    // Eight quads of one texture are one call; the plain quad another.
    EXPECT_EQ(batch.DrawCalls(), 2);
    EXPECT_EQ(batch.Triangles(), 18);

    const Image image = target.ReadPixels();
    EXPECT_TRUE(Near(image.At(1, 48), Ink));
    EXPECT_TRUE(Near(image.At(6, 48), Color{}));
    EXPECT_TRUE(Near(image.At(30, 10), Go));
}

TEST_F(Batch2DTest, PlainShapesBetweenTextsShareTheAtlasDrawCall)
{
    GpuCache cache;
    Batch2D batch(cache);
    RenderTarget target({64, 64});
    target.Bind();
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    GlyphAtlas atlas;
    const std::uint8_t dot[4] = {255, 255, 255, 255};
    const GlyphAtlas::Slot slot = atlas.Add(2, 2, dot, 2);
    const Texture& page = *atlas.Page(slot.Page);
    ASSERT_TRUE(page.SolidPoint);
    const Rect glyph{(float(slot.X) + 0.5f) / 1024.0f, (float(slot.Y) + 0.5f) / 1024.0f, 1.0f / 1024.0f,
                     1.0f / 1024.0f};

    // A panel, a text on it, a button and its text, another panel: one call, each in its own colour.
    batch.Begin({0, 0}, {64, 64}, true);
    batch.DrawRect({0, 0, 64, 16}, Go);
    batch.DrawRect({0, 16, 32, 16}, Ink, &page, glyph);
    batch.DrawRect({32, 16, 32, 16}, Warning);
    batch.DrawRect({0, 32, 64, 16}, Ink, &page, glyph);
    batch.DrawRect({0, 48, 64, 16}, Go);
    batch.End();
    EXPECT_EQ(batch.DrawCalls(), 1);

    const Image image = target.ReadPixels();
    EXPECT_TRUE(Near(image.At(10, 56), Go));
    EXPECT_TRUE(Near(image.At(10, 40), Ink));
    EXPECT_TRUE(Near(image.At(48, 40), Warning));
    EXPECT_TRUE(Near(image.At(10, 24), Ink));
    EXPECT_TRUE(Near(image.At(10, 8), Go));
}

TEST_F(Batch2DTest, MisuseIsRefused)
{
    GpuCache cache;
    Batch2D batch(cache);
    const Vertex2D one[1] = {};
    const std::uint32_t bad[3] = {0, 1, 2};
    EXPECT_THROW(batch.Draw(one, bad), std::logic_error);
    RenderTarget target({8, 8});
    target.Bind();
    batch.Begin({0, 0}, {8, 8}, true);
    EXPECT_THROW(batch.Draw(one, bad), std::invalid_argument);
    EXPECT_THROW(batch.PopClip(), std::logic_error);
    EXPECT_THROW(batch.PopMask(), std::logic_error);
    batch.End();
}

TEST_F(Batch2DTest, ScreenshotsRoundTripThroughPng)
{
    RenderTarget target({30, 20});
    target.Bind();
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    const Image image = target.ReadPixels();
    const std::vector<std::byte> png = image.EncodePng();
    const Image back = Image::Decode(png, "frame.png");
    EXPECT_EQ(back.Width, 30);
    EXPECT_EQ(back.Height, 20);
    EXPECT_EQ(back.Rgba, image.Rgba);
    EXPECT_THROW(Image::Decode(std::span<const std::byte>(png.data(), 10), "broken.png"), std::runtime_error);
}

} // namespace
} // namespace brindle
