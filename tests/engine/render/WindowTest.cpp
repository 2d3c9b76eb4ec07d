/*
 * Draws one frame of a 100x200 screen into a 200x200 offscreen window and checks two results: the
 * screenshot, which holds the screen alone, and the window's own pixels, which hold the bars
 * beside it. A second test checks that a null window is refused with an exception.
 */
#include "GpuFixture.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

#include <GLES3/gl3.h>
#include <cstdlib>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// The host's path: drawing onto a window's own frame, the screen letterboxed inside it.
TEST(Window, TheScreenIsDrawnLetterboxedIntoTheWindow)
{
    // The last argument, 0, keeps a driver that the environment already names.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::unique_ptr<GlContext> context;
    {
        const testing::DriverSetup setup;
        ASSERT_NO_THROW(context = GlContext::Offscreen({200, 200}));
        testing::DriverSetup::WarmUp();
    }
    EXPECT_NE(context->Description().find("OpenGL ES"), std::string::npos);
    const Vector2Int drawable = context->DrawableSize();
    ASSERT_EQ(drawable, Vector2Int(200, 200));

    Engine engine{EngineOptions{.ScreenSize = {100, 200}, .EchoConsole = false}};
    Renderer renderer(engine);
    // A portrait screen in a square window: bars left and right.
    renderer.SetWindowViewport(drawable, {50.0f, 0.0f, 100.0f, 200.0f});
    auto& camera = engine.Scene().Create("Camera").Add<Camera>();
    camera.Background = Color::Hex(0x3FA7F0);
    engine.Frame(1.0 / 60.0);

    const Image screen = renderer.Screenshot();
    EXPECT_EQ(screen.Width, 100);
    EXPECT_EQ(screen.Height, 200);
    EXPECT_NEAR(screen.At(50, 100).B, 0xF0 / 255.0f, 0.01f);
    // The corner has the camera's colour too, so the screenshot contains no bars.
    EXPECT_NEAR(screen.At(0, 0).B, 0xF0 / 255.0f, 0.01f);
    // The bars, read straight from the window.
    for (int x : {10, 190})
    {
        std::uint8_t bar[4] = {};
        // The viewport covers x 50 to 149, so 10 and 190 fall in the left and right bars. Read
        // before Present, as a swap may leave the back buffer undefined.
        glReadPixels(x, 100, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bar);
        EXPECT_NEAR(bar[0] / 255.0f, renderer.Letterbox.R, 0.01f);
        EXPECT_NEAR(bar[2] / 255.0f, renderer.Letterbox.B, 0.01f);
    }
    context->Present();
}

TEST(Window, ADrawingContextNeedsAWindow)
{
    EXPECT_THROW(GlContext::ForWindow(nullptr), std::invalid_argument);
}

} // namespace
} // namespace brindle
