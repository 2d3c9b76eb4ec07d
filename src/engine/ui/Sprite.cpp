#include "engine/ui/Sprite.h"

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace brindle
{
namespace
{

constexpr int LargestRaster = 2048;

Image Decode(const std::string& bytes, const std::string& name, int width = 0, int height = 0)
{
    return Image::Decode(std::as_bytes(std::span(bytes.data(), bytes.size())), name, width, height);
}

} // namespace

std::shared_ptr<Sprite> Sprite::Load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(fmt::format("The picture {} cannot be opened", path));
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (path.ends_with(".svg"))
        return FromSvg(std::move(bytes), path);
    auto sprite = FromTexture(Texture::FromImage(Decode(bytes, path)));
    sprite->_name = path;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string svgText, const std::string& name)
{
    std::shared_ptr<Sprite> sprite(new Sprite);
    sprite->_name = name.ends_with(".svg") ? name : name + ".svg";
    sprite->_svg = std::move(svgText);
    // Rasterised once at its own size, which also checks that it is an SVG at all.
    sprite->_texture = Texture::FromImage(Decode(sprite->_svg, sprite->_name));
    sprite->_size = Vector2(sprite->_texture->Size());
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<brindle::Texture> texture)
{
    std::shared_ptr<Sprite> sprite(new Sprite);
    sprite->_size = Vector2(texture->Size());
    sprite->_texture = std::move(texture);
    return sprite;
}

const std::shared_ptr<Texture>& Sprite::TextureFor(Vector2 shownPixels)
{
    if (IsVector() && _size.x > 0 && _size.y > 0)
    {
        // Kept while it is no smaller than shown and not much larger, so that a tween does not rasterise every frame.
        const float wanted = std::max(shownPixels.x / _size.x, shownPixels.y / _size.y);
        const float held = float(_texture->Width()) / _size.x;
        if (wanted > held * 1.01f || wanted < held * 0.6f)
            Rasterise(_size * wanted);
    }
    return _texture;
}

void Sprite::Rasterise(Vector2 pixels)
{
    // Rounded up to steps of 8 pixels, so that nearby sizes share one rasterisation.
    const float longest = std::max(_size.x, _size.y);
    const float scale = std::clamp(std::ceil(std::max(pixels.x, pixels.y) / 8.0f) * 8.0f / longest, 1.0f / 64.0f,
                                   float(LargestRaster) / longest);
    const int width = std::max(1, int(std::lround(_size.x * scale)));
    const int height = std::max(1, int(std::lround(_size.y * scale)));
    _texture = Texture::FromImage(Decode(_svg, _name, width, height));
}

} // namespace brindle
