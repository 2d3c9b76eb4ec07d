#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/render/GpuFixture.h"
#include "engine/render/Image.h"

#include <string>
#include <string_view>

namespace brindle
{

class Engine;
class SceneObject;

namespace testing
{

class TestApp;

// The game's sky, behind panels that are drawn without the world.
inline constexpr Color Sky{0.56f, 0.83f, 0.91f, 1.0f};
// Behind screens that cover the game, so that a gap shows.
inline constexpr Color Black{0.0f, 0.0f, 0.0f, 1.0f};

// A test that looks at the game's screens as a person would: it draws them into pictures and finds the panels under
// the safe area.
class ScreenLookTest : public GpuTest
{
protected:
    // Draws the interface of the engine's last frame over a plain background, writes it where pictures for a person
    // go under the file name, and returns it.
    static Image ShootInterface(Engine& engine, const std::string& file, Color background = Sky);
    // Runs a frame of the engine and draws it.
    static Image ShootNextFrame(Engine& engine, const std::string& file, Color background = Sky);
    // The colour at a point in interface pixels (origin bottom left) of a picture read back from the screen.
    static Color At(const Image& shot, Vector2 screen);
    // NAME-WIDTHxHEIGHT.png, drawn from the app's last frame.
    static Image Shoot(TestApp& app, const std::string& name, Color background = Sky);
    // The panel of that path under the safe area, when it is showing; else null.
    static SceneObject* Shown(TestApp& app, std::string_view path);
    // Every text below the object fits its box.
    static void ExpectTextsFit(SceneObject& root);
};

} // namespace testing
} // namespace brindle
