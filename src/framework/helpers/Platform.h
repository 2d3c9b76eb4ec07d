#pragma once

#include <string>

namespace brindle
{

class Engine;

// What the game is running on.
namespace Platform
{
// This build is for the desktop, not for Android: the store ids and ad units of the other platform apply.
inline constexpr bool IsAndroid = false;
// The platform's name as the host reports it ("Desktop").
std::string Runtime(const Engine& engine);
bool IsIOS(const Engine& engine);
} // namespace Platform

} // namespace brindle
