#include "Playtest.h"

#include "app/GameStart.h"

#include <iostream>

int main(int argc, char** argv)
{
    return brindle::playtest::Run(argc, argv, {.Version = BRINDLE_VERSION, .Start = brindle::app::StartGame}, std::cin,
                                  std::cout);
}
