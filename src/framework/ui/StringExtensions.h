#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>

namespace brindle
{

// Rich-text markup for interface texts.
namespace StringExtensions
{

// The text in a colour: <color=#RRGGBB>text</color>, each channel rounded to the nearest of 0 to 255, halves to even.
// Alpha is not written.
std::string Colorize(std::string_view text, const Color& color);
// The text coloured and wrapped as a link whose id is the destination, which a tap on it opens.
std::string ToLink(std::string_view linkText, std::string_view linkDestination, const Color& color);

} // namespace StringExtensions

} // namespace brindle
