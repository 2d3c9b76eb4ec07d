#pragma once

#include "engine/Engine.h"
#include "engine/host/DesktopHost.h"

namespace brindle::app
{

// Builds the whole game on an engine whose services are installed: the root object, its systems and the views.
// The program and the headless driver both start the game here, so that they run the same game.
// `paths.Data` is empty when the files are kept in memory; the game reads and writes them through IFileStore.
void StartGame(Engine& engine, const HostPaths& paths);

} // namespace brindle::app
