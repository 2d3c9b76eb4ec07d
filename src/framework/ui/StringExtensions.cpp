/*
 * Builds rich-text tags by formatting; in a link, the colour tag sits inside the link tag.
 */
#include "framework/ui/StringExtensions.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace brindle::StringExtensions
{
namespace
{

// Clamped after rounding: 1.2 gives 306 and becomes 255, a negative value becomes 0. 0.5 gives
// 127.5, which rounds to 128, written as 80.
int Channel(float value)
{
    // nearbyint rounds halves to even under the default rounding mode.
    return int(std::clamp(std::nearbyint(double(value) * 255.0), 0.0, 255.0));
}

} // namespace

std::string Colorize(std::string_view text, const Color& color)
{
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", Channel(color.R), Channel(color.G), Channel(color.B),
                       text);
}

std::string ToLink(std::string_view linkText, std::string_view linkDestination, const Color& color)
{
    return fmt::format("<link=\"{}\">{}</link>", linkDestination, Colorize(linkText, color));
}

} // namespace brindle::StringExtensions
