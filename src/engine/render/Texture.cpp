/*
 * Keeps a texture's pixels in memory as tightly packed rows and checks sizes before bytes are
 * copied in. Both ways of writing clear _rendered and raise _version, so a change of content shows
 * in the version number.
 */
#include "engine/render/Texture.h"

#include <cstring>
#include <fmt/format.h>
#include <stdexcept>

namespace brindle
{
namespace
{

std::size_t BytesPerPixel(TextureFormat format)
{
    return format == TextureFormat::Rgba8 ? 4 : 1;
}

} // namespace

Texture::Texture(int width, int height, TextureFormat format) : _width(width), _height(height), _format(format)
{
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192)
        throw std::invalid_argument(fmt::format("A texture cannot be {} x {}", width, height));
    _pixels.assign(std::size_t(width) * std::size_t(height) * BytesPerPixel(format), 0);
}

// The size is checked and a zeroed buffer made first; SetPixels then checks that the image's bytes
// match that size.
Texture::Texture(Image image) : Texture(image.Width, image.Height)
{
    SetPixels(std::move(image.Rgba));
}

void Texture::SetPixels(std::vector<std::uint8_t> pixels)
{
    const std::size_t expected = std::size_t(_width) * std::size_t(_height) * BytesPerPixel(_format);
    // Checked before anything changes, so a wrong size leaves the texture as it was.
    if (pixels.size() != expected)
        throw std::invalid_argument(
            fmt::format("A {} x {} texture needs {} bytes, not {}", _width, _height, expected, pixels.size()));
    _pixels = std::move(pixels);
    _rendered = false;
    ++_version;
}

void Texture::WriteRegion(int x, int y, int width, int height, const std::uint8_t* pixels)
{
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > _width || y + height > _height)
        throw std::out_of_range(fmt::format("A {} x {} block at ({}, {}) does not fit a {} x {} texture", width, height,
                                            x, y, _width, _height));
    // While _rendered is set, the old bytes are not kept: everything outside the block becomes
    // zero.
    if (_rendered)
        _pixels.assign(std::size_t(_width) * std::size_t(_height) * BytesPerPixel(_format), 0);
    const std::size_t bpp = BytesPerPixel(_format);
    // A 2 x 2 Rgba8 block at (1, 1) in a texture 4 wide copies 8 bytes to offset 20, then 8 to
    // offset 36.
    for (int row = 0; row < height; ++row)
        std::memcpy(&_pixels[(std::size_t(y + row) * std::size_t(_width) + std::size_t(x)) * bpp],
                    pixels + std::size_t(row) * std::size_t(width) * bpp, std::size_t(width) * bpp);
    _rendered = false;
    ++_version;
}

} // namespace brindle
