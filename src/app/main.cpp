#include "engine/host/DesktopHost.h"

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
    // The game's root object and views are set up here once they exist; until then the engine runs an empty scene.
    return host.Run(argc, argv, [](brindle::Engine&, const brindle::HostPaths&) {});
}
