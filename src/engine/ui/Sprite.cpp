#include "engine/ui/Sprite.h"

#include <SDL2/SDL_image.h>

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

std::unique_ptr<Picture> ToPicture(SDL_Surface* loaded, const std::string& name)
{
    if (!loaded)
        throw std::runtime_error(fmt::format("The picture {} cannot be read: {}", name, IMG_GetError()));
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!surface)
        throw std::runtime_error(fmt::format("The picture {} cannot be converted: {}", name, SDL_GetError()));
    auto picture = std::make_unique<Picture>(surface->w, surface->h);
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y)
        std::copy_n(pixels + y * surface->pitch, surface->w * 4,
                    picture->Pixels.data() + std::size_t(y * surface->w * 4));
    SDL_FreeSurface(surface);
    return picture;
}

bool EndsWith(const std::string& text, std::string_view end)
{
    if (text.size() < end.size())
        return false;
    return std::equal(end.rbegin(), end.rend(), text.rbegin(),
                      [](char a, char b) { return std::tolower((unsigned char)a) == std::tolower((unsigned char)b); });
}

} // namespace

std::shared_ptr<Sprite> Sprite::Load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(fmt::format("The picture {} cannot be opened", path));
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (EndsWith(path, ".svg"))
        return FromSvg(std::move(bytes), path);
    auto sprite = FromPicture(ToPicture(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1), path));
    sprite->_name = path;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string svgText, const std::string& name)
{
    std::shared_ptr<Sprite> sprite(new Sprite);
    sprite->_name = name;
    sprite->_svg = std::move(svgText);
    // Rasterised once at its own size, which also checks that it is an SVG at all.
    SDL_RWops* source = SDL_RWFromConstMem(sprite->_svg.data(), int(sprite->_svg.size()));
    SDL_Surface* loaded = IMG_LoadSVG_RW(source);
    SDL_RWclose(source);
    sprite->_picture = ToPicture(loaded, name);
    sprite->_size = {float(sprite->_picture->Width), float(sprite->_picture->Height)};
    sprite->_rasterSize = sprite->_size;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromPicture(std::unique_ptr<Picture> picture)
{
    std::shared_ptr<Sprite> sprite(new Sprite);
    sprite->_size = {float(picture->Width), float(picture->Height)};
    sprite->_rasterSize = sprite->_size;
    sprite->_picture = std::move(picture);
    return sprite;
}

const Picture& Sprite::PictureFor(Vector2 shownPixels)
{
    if (IsVector() && _size.x > 0 && _size.y > 0)
    {
        // Kept while it is no smaller than shown and not much larger, so a tween does not rasterise every frame.
        const float wanted = std::max(shownPixels.x / _size.x, shownPixels.y / _size.y);
        const float held = _rasterSize.x / _size.x;
        if (wanted > held * 1.01f || wanted < held * 0.6f)
            Rasterise(_size * wanted);
    }
    return *_picture;
}

void Sprite::Rasterise(Vector2 pixels)
{
    // Rounded up to steps of 8 pixels, so that nearby sizes share one rasterisation.
    const float scale = std::clamp(std::ceil(std::max(pixels.x, pixels.y) / 8.0f) * 8.0f / std::max(_size.x, _size.y),
                                   1.0f / 64.0f, float(LargestRaster) / std::max(_size.x, _size.y));
    const int width = std::max(1, int(std::lround(_size.x * scale)));
    const int height = std::max(1, int(std::lround(_size.y * scale)));
    SDL_RWops* source = SDL_RWFromConstMem(_svg.data(), int(_svg.size()));
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    auto picture = ToPicture(loaded, _name);
    // The same Picture object is kept so that the drawing side's handle to it stays good; its version moves on.
    _picture->Width = picture->Width;
    _picture->Height = picture->Height;
    _picture->Pixels = std::move(picture->Pixels);
    ++_picture->Version;
    _rasterSize = {float(width), float(height)};
}

} // namespace brindle
