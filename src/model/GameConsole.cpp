#include "model/GameConsole.h"

#include "engine/core/Console.h"

#include <iostream>

namespace brindle
{

namespace
{
Console* current = nullptr;
}

void GameConsole::Use(Console* console)
{
    current = console;
}

Console* GameConsole::Current()
{
    return current;
}

void GameConsole::Log(std::string_view text)
{
    if (current)
        current->Log(text);
    else
        std::cerr << text << '\n';
}

void GameConsole::LogError(std::string_view text)
{
    if (current)
        current->LogError(text);
    else
        std::cerr << text << '\n';
}

} // namespace brindle
