/*
 * Turns a small cake model into an icon and checks the pixels that come back, first with a GL
 * context and a Renderer, then with neither. RenderIcon returns a texture whose pixels are read on
 * the CPU. Covered reduces them to the corners of the opaque area, from which size and centring
 * are judged.
 */
#include "GpuFixture.h"

#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace brindle
{
namespace
{

Model Cake()
{
    Palette palette;
    palette.Set("plate", Color::Hex(0xFFF8EC));
    palette.Set("cake", Color::Hex(0xFFC53D));
    return Model::Parse("lathe profile 0 0 0.3 0 0.45 0.06 0 0.05 color plate\n"
                        "cylinder size 0.5 0.5 0.5 round 0.08 at 0 0 -0.3 color cake\n",
                        "cake.txt", palette);
}

// The rows and columns where the icon is not clear.
std::pair<Vector2Int, Vector2Int> Covered(const Texture& icon)
{
    // Low starts past the last pixel and high before the first, so the first opaque pixel sets
    // both. An icon with none returns low above high.
    Vector2Int low{icon.Width(), icon.Height()}, high{-1, -1};
    for (int y = 0; y < icon.Height(); ++y)
        for (int x = 0; x < icon.Width(); ++x)
            if (icon.Pixels()[std::size_t(y * icon.Width() + x) * 4 + 3] > 128)
            {
                low = glm::min(low, Vector2Int{x, y});
                high = glm::max(high, Vector2Int{x, y});
            }
    return {low, high};
}

using IconTest = testing::GpuTest;

TEST_F(IconTest, AnIconIsItsModelFramedOnAClearBackground)
{
    Engine engine{EngineOptions{.EchoConsole = false}};
    // The renderer has to exist before RenderIcon is called; without one the icon comes back
    // blank, as the last test shows.
    Renderer renderer(engine);
    const auto icon = Graphics::Of(engine).RenderIcon(Cake(), 96, nullptr);
    ASSERT_EQ(icon->Size(), Vector2Int(96, 96));
    ASSERT_FALSE(icon->IsRendered());
    Image image{96, 96, icon->Pixels()};
    image.SavePng(ShotPath("icon.png"));

    EXPECT_EQ(image.At(0, 0).A, 0.0f);
    EXPECT_EQ(image.At(95, 95).A, 0.0f);
    // The cake in the middle, in its own yellow, lit.
    const Color middle = image.At(48, 40);
    EXPECT_EQ(middle.A, 1.0f);
    EXPECT_GT(middle.R, 0.75f);
    EXPECT_GT(middle.G, 0.5f);
    EXPECT_LT(middle.B, 0.45f);
    // Framed with the margin on its longer side, and centred.
    const auto [low, high] = Covered(*icon);
    const int width = high.x - low.x + 1, height = high.y - low.y + 1;
    // 96 * 0.84 is 80.64, so a longer side of 78 to 83 pixels passes.
    EXPECT_NEAR(double(std::max(width, height)), 96.0 * (1.0 - 2 * 0.08), 3.0);
    EXPECT_NEAR((low.x + high.x) / 2.0, 47.5, 2.0);
    EXPECT_NEAR((low.y + high.y) / 2.0, 47.5, 2.0);
    // Edges keep their colour rather than darkening towards the clear black.
    for (int y = low.y; y < low.y + 3; ++y)
    {
        const Color edge = image.At(48, y);
        // Column 48 may still be clear in a row that other columns cover, and a clear pixel has no
        // colour to judge.
        if (edge.A > 0.0f)
        {
            EXPECT_GT(edge.R, 0.5f) << "row " << y;
        }
    }
}

TEST(Icon, WithoutAGpuAnIconIsABlankTextureOfItsSize)
{
    Engine engine{EngineOptions{.EchoConsole = false}};
    const auto icon = Graphics::Of(engine).RenderIcon(Cake(), 40, nullptr);
    EXPECT_EQ(icon->Size(), Vector2Int(40, 40));
    for (std::uint8_t byte : icon->Pixels())
        ASSERT_EQ(byte, 0);
}

} // namespace
} // namespace brindle
