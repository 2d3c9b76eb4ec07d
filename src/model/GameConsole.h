#pragma once

#include <string_view>

namespace brindle
{

class Console;

// The engine console that game code writes to. The root object hands it in when the game starts and takes it back
// when the game ends; until then lines go to standard error.
namespace GameConsole
{
void Use(Console* console);
Console* Current();
void Log(std::string_view text);
void LogError(std::string_view text);
} // namespace GameConsole

} // namespace brindle
