#pragma once

#include <string_view>

namespace brindle
{

// Game code writes straight to the console of the engine that runs the shared contexts; with no engine bound, as in
// a test of plain numbers, lines go to standard error.
namespace GameConsole
{
void Log(std::string_view text);
void LogError(std::string_view text);
} // namespace GameConsole

} // namespace brindle
