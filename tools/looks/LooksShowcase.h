#pragma once

#include "engine/host/DesktopHost.h"

namespace brindle::looks
{

// Builds the showcase on an engine whose services are installed and makes it the engine's root.
void StartLooksShowcase(Engine& engine, const HostPaths& paths);

} // namespace brindle::looks
