// The engine's showcase in a real window: what a person or a window test looks at and clicks.
// Prints "clicked NAME" on standard output for every click on the button or a row of the list.

#include "../host/KeepDrivers.h"
#include "Showcase.h"

#include "engine/host/DesktopHost.h"
#include "engine/render/Renderer.h"

#include <cstdio>

namespace
{

// The window's renderer, owned by the engine so that it goes before the drawing context does.
struct WindowRenderer final : brindle::IEngineService
{
    explicit WindowRenderer(brindle::Engine& engine) : Draw(engine) {}
    brindle::Renderer Draw;
};

} // namespace

int main(int argc, char** argv)
{
    brindle::DesktopHost host({.Title = "Brindlecourt showcase",
                               .Program = "showcase",
                               .Version = "1",
                               .Summary = "The engine's showcase scene in a window."});
    brindle::Renderer* renderer = nullptr;
    host.AddPictureListener([&](brindle::Vector2Int size, brindle::Rect where) {
        if (renderer)
            renderer->SetWindowViewport(size, where);
    });
    return host.Run(argc, argv, [&](brindle::Engine& engine, const brindle::HostPaths& paths) {
        brindle::KeepGraphicsDriversLoaded();
        // The host tells it where the picture goes once this has returned.
        renderer = &engine.Install(std::make_unique<WindowRenderer>(engine)).Draw;
        auto& showcase = brindle::testing::BuildShowcase(engine, paths.Assets);
        showcase.Clicked = [](const std::string& name) {
            std::printf("clicked %s\n", name.c_str());
            std::fflush(stdout);
        };
    });
}
