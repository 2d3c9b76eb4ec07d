/*
 * Takes two PNG pictures with transparent backgrounds when S is pressed, one without the interface
 * and one with it as it was. ScreenCaptureFeature adds the system, whose Execute checks that the
 * debug options allow keyboard cheats, finds the camera and hides the canvas for the first
 * picture. CaptureTransparent renders the scene over black and over white, and CombineTransparent
 * works out colour and alpha from the pair.
 */
#include "app/debug/ScreenCapture.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/debug/DebugOptions.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <stdexcept>

namespace brindle
{
namespace
{

// A relative path, so the folder is made under the process's working directory.
constexpr const char* Folder = "Screenshots";

// The machine's local time, not the game's clock: the pictures are named for the person taking them.
std::string LocalStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &local);
    return text;
}

// Clamped first because dividing by a small alpha can give a colour above 1, which would not fit
// the byte.
std::uint8_t Channel(float value)
{
    return std::uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Image ScreenShot::CombineTransparent(const Image& overBlack, const Image& overWhite)
{
    if (overBlack.Width != overWhite.Width || overBlack.Height != overWhite.Height)
        throw std::invalid_argument("The two captures differ in size");
    Image result{overBlack.Width, overBlack.Height, std::vector<std::uint8_t>(overBlack.Rgba.size())};
    for (std::size_t i = 0; i + 3 < overBlack.Rgba.size(); i += 4)
    {
        const auto black = [&](std::size_t c) { return float(overBlack.Rgba[i + c]) / 255.0f; };
        const float a = black(0) - float(overWhite.Rgba[i]) / 255.0f + 1.0f;
        // A fully transparent pixel keeps the zeros the buffer began with, which also avoids
        // dividing by zero.
        if (a <= 0.0f)
            continue;
        result.Rgba[i] = Channel(black(0) / a);
        result.Rgba[i + 1] = Channel(black(1) / a);
        result.Rgba[i + 2] = Channel(black(2) / a);
        result.Rgba[i + 3] = Channel(a);
    }
    return result;
}

void ScreenShot::CaptureTransparent(Renderer& renderer, Camera& camera, const std::string& path)
{
    const Color background = camera.Background;
    const CameraClear clear = camera.Clear;
    camera.Clear = CameraClear::Color;
    camera.Background = Color{0.0f, 0.0f, 0.0f, 1.0f};
    renderer.Render();
    const Image overBlack = renderer.Screenshot();
    camera.Background = Color{1.0f, 1.0f, 1.0f, 1.0f};
    renderer.Render();
    const Image overWhite = renderer.Screenshot();
    // The camera gets its own settings back before combining and saving, so an exception from
    // either leaves it restored.
    camera.Background = background;
    camera.Clear = clear;
    CombineTransparent(overBlack, overWhite).SavePng(path);
}

void ScreenCaptureCheatSystem::Execute()
{
    Engine& engine = EngineOf(_contexts);
    const DebugOptions* options = DebugOptions::Find(engine);
    if (!options || !options->KeyboardCheatsEnabled() || !engine.Input().WasKeyPressed(Key::S))
        return;
    engine.Console().Log("Taking Screenshot!");
    GameContext& game = _contexts.game;
    Camera* camera = game.hasMainCamera() ? game.mainCamera().Value.Get() : nullptr;
    if (!camera)
        return;
    std::filesystem::create_directories(Folder);
    UiEntity* canvas = _contexts.ui.mainCanvasEntity();
    SceneObject* interface = canvas && canvas->hasViewObjectLink() ? canvas->viewObjectLink().Value.Get() : nullptr;
    // Remembers the earlier state, so an interface that was already hidden stays hidden in the
    // second picture and afterwards.
    const bool shown = interface && interface->ActiveSelf();
    if (interface)
        interface->SetActive(false);
    ScreenShot::CaptureTransparent(_renderer, *camera, fmt::format("{}/Screenshot_{}_no_ui.png", Folder, LocalStamp()));
    if (interface)
        interface->SetActive(shown);
    ScreenShot::CaptureTransparent(_renderer, *camera, fmt::format("{}/Screenshot_{}.png", Folder, LocalStamp()));
}

ScreenCaptureFeature::ScreenCaptureFeature(Contexts& contexts, Renderer& renderer) : Feature("ScreenCaptureFeature")
{
    Add<ScreenCaptureCheatSystem>(contexts, renderer);
}

} // namespace brindle
