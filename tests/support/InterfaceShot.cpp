/*
 * Draws the interface into an off-screen target, reads it back as a picture, and gives tests ways
 * to look at the result. The shots go through ShootInterface, which builds the draw list without
 * running a frame, so a test must run the frames it wants seen first; ShootNextFrame runs one of
 * 1/60 s itself.
 */
#include "support/InterfaceShot.h"

#include "engine/Engine.h"
#include "engine/render/Batch2D.h"
#include "engine/render/GlResources.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "generated/Contexts.h"
#include "support/TestApp.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace brindle::testing
{

Image ScreenLookTest::ShootInterface(Engine& engine, const std::string& file, Color background)
{
    const Vector2Int screen = engine.Screen().Size;
    const UiDrawList list = UiSystem::Of(engine).BuildDrawList();
    GpuCache cache;
    Batch2D batch(cache);
    RenderTarget target(screen);
    target.Bind();
    glClearColor(background.R, background.G, background.B, background.A);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    batch.Begin({0, 0}, screen, true);
    list.Submit(batch);
    batch.End();
    Image shot = target.ReadPixels();
    shot.SavePng(ShotPath(file));
    return shot;
}

Image ScreenLookTest::ShootNextFrame(Engine& engine, const std::string& file, Color background)
{
    engine.Frame(1.0 / 60.0);
    return ShootInterface(engine, file, background);
}

Color ScreenLookTest::At(const Image& shot, Vector2 screen)
{
    // Picture rows count from the top, so y is flipped: at a height of 960, y 0 reads row 959 and
    // y 959 reads row 0. A y of 960 would give row -1, so points must lie inside the screen.
    return shot.At(int(screen.x), shot.Height - 1 - int(screen.y));
}

Image ScreenLookTest::Shoot(TestApp& app, const std::string& name, Color background)
{
    const Vector2Int screen = app.Engine().Screen().Size;
    return ShootInterface(app.Engine(), fmt::format("{}-{}x{}.png", name, screen.x, screen.y), background);
}

SceneObject* ScreenLookTest::Shown(TestApp& app, std::string_view path)
{
    // Contexts() throws when the game has not started or its run has ended, so null here means
    // only a missing or inactive panel.
    SceneObject* object = app.Contexts().ui.safeAreaParent().Value->Find(std::string(path));
    return object && object->ActiveInHierarchy() ? object : nullptr;
}

void ScreenLookTest::ExpectTextsFit(SceneObject& root)
{
    for (Text* text : root.GetAllInChildren<Text>())
        EXPECT_TRUE(text->Layout().Fits) << text->Object().Path() << ": " << text->Value();
}

} // namespace brindle::testing
