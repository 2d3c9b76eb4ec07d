#pragma once

#include "ecs/Systems.h"
#include "engine/render/Image.h"

#include <string>

namespace brindle
{

class Camera;
class Contexts;
class Engine;
class Renderer;

namespace ScreenShot
{
// The frame over a clear background, from one capture over black and one over white: a pixel's alpha is what the
// white background did not add to its red, and its colour is the black capture's undone by that alpha.
Image CombineTransparent(const Image& overBlack, const Image& overWhite);
// Draws the frame twice, with the camera clearing to black and to white, and writes the clear-backed picture to path
// as PNG. The camera gets its own background back.
void CaptureTransparent(Renderer& renderer, Camera& camera, const std::string& path);
} // namespace ScreenShot

// Takes two pictures of the restaurant when S goes down, if the debug options allow keyboard cheats: one without the
// interface and one with it, into "Screenshots" under the working folder, named by the local time.
class ScreenCaptureCheatSystem final : public ecs::IExecuteSystem
{
public:
    ScreenCaptureCheatSystem(Contexts& contexts, Renderer& renderer) : _contexts(contexts), _renderer(renderer) {}
    void Execute() override;

private:
    Contexts& _contexts;
    Renderer& _renderer;
};

// No feature list holds it: a development build that wants pictures on a key adds it, with the renderer that draws
// its window.
class ScreenCaptureFeature final : public ecs::Feature
{
public:
    ScreenCaptureFeature(Contexts& contexts, Renderer& renderer);
};

} // namespace brindle
