#pragma once

#include "engine/math/Color.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brindle
{

// Pixels in memory, 8-bit RGBA with straight alpha, rows from the top.
struct Image
{
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;

    Color At(int x, int y) const;

    // Decodes PNG, JPEG or, at svgSize (or its own size when zero), SVG. Throws naming `name` when it cannot.
    static Image Decode(std::span<const std::byte> bytes, std::string_view name, int svgWidth = 0, int svgHeight = 0);
    std::vector<std::byte> EncodePng() const;
    // Replaces the file whole, through a temporary file beside it.
    void SavePng(const std::string& path) const;
};

} // namespace brindle
