/*
 * Passes the playtest driver its version, the game's start function and the standard streams.
 */
#include "Playtest.h"
#include "game/RunningGame.h"

#include <iostream>

int main(int argc, char** argv)
{
    return brindle::playtest::Run(
        argc, argv, {.Version = BRINDLE_VERSION, .Start = brindle::playtest::StartRunningGame}, std::cin, std::cout);
}
