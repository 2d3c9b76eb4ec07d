/*
 * Describes the program to the desktop host and runs it. The run callback installs the renderer
 * and starts the game, while the picture listener passes window changes on to that renderer
 * through a pointer both callbacks share.
 */
#include "app/Game.h"
#include "engine/host/DesktopHost.h"
#include "engine/render/Renderer.h"

namespace
{

// Keeps the renderer among the engine's services, so that it goes with them while the window's drawing context
// still stands.
class RendererService final : public brindle::IEngineService
{
public:
    explicit RendererService(brindle::Engine& engine) : Renderer(engine) {}
    brindle::Renderer Renderer;
};

} // namespace

int main(int argc, char** argv)
{
    brindle::DesktopHost host({
        .Title = "Brindlecourt",
        .Program = "brindlecourt",
        .Version = BRINDLE_VERSION,
        .Summary = "Brindlecourt: run a little restaurant that keeps cooking while you are away.",
#ifndef NDEBUG
        .IsDevelopmentBuild = true,
#endif
    });
    brindle::Renderer* renderer = nullptr;
    // Registered before the renderer exists, so it captures the pointer by reference and skips
    // changes while that is null.
    host.AddPictureListener([&](brindle::Vector2Int drawable, brindle::Rect picture) {
        if (renderer)
            renderer->SetWindowViewport(drawable, picture);
    });
    const int code = host.Run(argc, argv, [&](brindle::Engine& engine, const brindle::HostPaths& paths) {
        // Installed ahead of StartGame, so the game starts with its renderer in place.
        renderer = &engine.Install(std::make_unique<RendererService>(engine)).Renderer;
        brindle::StartGame(engine, paths.Assets);
    });
    renderer = nullptr;
    return code;
}
