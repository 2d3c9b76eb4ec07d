#include "app/GameStart.h"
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
    return host.Run(argc, argv, brindle::app::StartGame);
}
