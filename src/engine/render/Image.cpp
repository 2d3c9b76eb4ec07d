/*
 * Decodes picture bytes into tightly packed RGBA rows, and turns such rows back into PNG bytes or
 * a PNG file. SDL surfaces stand in between: decoding copies the pixels out of one, so the result
 * owns them, while encoding only lends it the image's own bytes for the length of the call. Saving
 * encodes first and then swaps the finished file into place. Failures come out as exceptions, with
 * SDL's own message where it has one.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <cstring>
#include <fmt/format.h>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace brindle
{
namespace
{

struct SurfaceDeleter
{
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An SDL stream that appends what is written to a vector.
SDL_RWops* GrowingStream(std::vector<std::byte>& out)
{
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream)
        throw std::runtime_error(fmt::format("Cannot encode an image: {}", SDL_GetError()));
    // Only the address is kept, so the vector must outlive the stream.
    stream->hidden.unknown.data1 = &out;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto& buffer = *static_cast<std::vector<std::byte>*>(self->hidden.unknown.data1);
        const auto* bytes = static_cast<const std::byte*>(data);
        buffer.insert(buffer.end(), bytes, bytes + size * count);
        return count;
    };
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return Sint64(static_cast<std::vector<std::byte>*>(self->hidden.unknown.data1)->size());
    };
    // The position is the end whatever is asked for, which suits a format written front to back.
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return Sint64(static_cast<std::vector<std::byte>*>(self->hidden.unknown.data1)->size());
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // Frees the stream alone; the vector and its bytes stay with the caller.
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

} // namespace

Color Image::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width || y >= Height)
        throw std::out_of_range(fmt::format("Pixel ({}, {}) is outside a {} x {} image", x, y, Width, Height));
    // Four bytes a pixel: in an image 4 wide, pixel (2, 1) starts at byte (1 * 4 + 2) * 4 = 24.
    const std::uint8_t* p = &Rgba[(std::size_t(y) * std::size_t(Width) + std::size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Image Image::Decode(std::span<const std::byte> bytes, std::string_view name, int svgWidth, int svgHeight)
{
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    const bool svg = name.ends_with(".svg");
    SurfacePtr decoded(svg ? IMG_LoadSizedSVG_RW(stream, svgWidth, svgHeight) : IMG_Load_RW(stream, 0));
    // Neither loader closes the stream, so it is closed here once, before the check, and a failed
    // decode does not leak it.
    SDL_RWclose(stream);
    if (!decoded)
        throw std::runtime_error(fmt::format("{}: not an image that can be read ({})", name, IMG_GetError()));
    // The format is named from the high byte of a 32-bit value down, so on a little-endian machine
    // the bytes lie as R, G, B, A.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    if (!rgba)
        throw std::runtime_error(fmt::format("{}: cannot convert its pixels ({})", name, SDL_GetError()));

    Image image;
    image.Width = rgba->w;
    image.Height = rgba->h;
    image.Rgba.resize(std::size_t(image.Width) * std::size_t(image.Height) * 4);
    SDL_LockSurface(rgba.get());
    // Copied row by row, since SDL may pad its rows to a pitch above Width * 4.
    for (int y = 0; y < image.Height; ++y)
        std::memcpy(&image.Rgba[std::size_t(y) * std::size_t(image.Width) * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * std::size_t(rgba->pitch),
                    std::size_t(image.Width) * 4);
    SDL_UnlockSurface(rgba.get());
    return image;
}

std::vector<std::byte> Image::EncodePng() const
{
    // Checked first because SDL gets a bare pointer and would read Width * Height * 4 bytes from
    // it.
    if (Width <= 0 || Height <= 0 || Rgba.size() != std::size_t(Width) * std::size_t(Height) * 4)
        throw std::invalid_argument(
            fmt::format("Cannot encode a {} x {} image of {} bytes", Width, Height, Rgba.size()));
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Rgba.data()), Width, Height, 32,
                                                          Width * 4, SDL_PIXELFORMAT_ABGR8888));
    if (!surface)
        throw std::runtime_error(fmt::format("Cannot encode an image: {}", SDL_GetError()));
    std::vector<std::byte> out;
    if (IMG_SavePNG_RW(surface.get(), GrowingStream(out), 1) != 0)
        throw std::runtime_error(fmt::format("Cannot encode an image: {}", IMG_GetError()));
    return out;
}

void Image::SavePng(const std::string& path) const
{
    const std::vector<std::byte> png = EncodePng();
    const std::string temporary = path + ".partial";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        throw std::runtime_error(fmt::format("{}: cannot be written", path));
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // The bytes must be on the disk before the rename, or a power cut could leave the final name
    // on an incomplete file.
    const bool flushed = std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    const bool closed = std::fclose(file) == 0;
    // The rename runs only when all before it worked, so a failure leaves the old file as it was.
    if (!written || !flushed || !closed || std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        std::remove(temporary.c_str());
        throw std::runtime_error(fmt::format("{}: cannot be written", path));
    }
}

} // namespace brindle
