// build/playtest_looks: the driver on the looks showcase. `shot FILE` shows every character, machine, table, rail and
// floor that the restaurant is made of.

#include "LooksShowcase.h"
#include "Playtest.h"

#include <iostream>

int main(int argc, char** argv)
{
    return brindle::playtest::Run(argc, argv, {.Version = "1", .Start = brindle::looks::StartLooksShowcase}, std::cin,
                                  std::cout);
}
