#pragma once

#include "engine/core/Weak.h"

#include <cstdint>
#include <vector>

namespace brindle
{

// Pixels in memory, RGBA8 with straight alpha, rows from the top. The drawing side uploads a picture once and again
// whenever its Version has moved on, and drops its copy when a Weak<Picture> to it turns null.
struct Picture : Trackable
{
    Picture() = default;
    Picture(int width, int height)
        : Width(width), Height(height), Pixels(std::size_t(width) * std::size_t(height) * 4, 0)
    {}

    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
    std::uint64_t Version = 1;
};

} // namespace brindle
