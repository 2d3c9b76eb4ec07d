#pragma once

#include <cstdint>

namespace brindle
{

// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color
{
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;

    // From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f)
    {
        return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f,
                alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr bool operator==(const Color&) const = default;
};

} // namespace brindle
