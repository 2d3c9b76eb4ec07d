#pragma once

#include "engine/host/DesktopHost.h"

#include <iosfwd>
#include <string>

namespace brindle::playtest
{

// What the driver plays: the game, or a test scene that stands in for it.
struct Game
{
    std::string Version;
    // Builds it on an engine whose services are installed, as the program's start does.
    DesktopHost::Start Start;
};

// The headless driver: reads its options, starts the game with no window, then runs one command a line from `in`,
// answering each with one line of JSON on `out`. Returns the exit status: 0; 1 when a command failed or an exception
// reached the frame loop; 2 for a bad argument or an unknown command.
int Run(int argc, const char* const* argv, const Game& game, std::istream& in, std::ostream& out);

} // namespace brindle::playtest
