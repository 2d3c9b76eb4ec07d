/*
 * Reads a font file into memory once and opens SDL_ttf faces from those bytes on demand, one per
 * size and weight. Measurements, coverage answers and glyph pictures are cached on first request.
 * Rasterise measures a glyph, lets the face render it, cuts its box out of the rendered cell and
 * stores the alpha in the atlas. Renewing the atlas drops the pictures but keeps faces and
 * measurements.
 */
#include "engine/text/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace brindle
{

Font::Font(const std::string& path) : _path(path)
{
    std::ifstream in(path, std::ios::binary);
    if (in)
        _file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (_file.empty())
        throw std::runtime_error(fmt::format("The font {} cannot be read", path));
    if (TTF_Init() != 0)
        throw std::runtime_error(fmt::format("The font library does not start: {}", TTF_GetError()));
    TTF_Font* probe = TTF_OpenFontRW(SDL_RWFromConstMem(_file.data(), int(_file.size())), 1, 16);
    if (!probe)
    {
        // A constructor that throws gets no destructor call, so the library start is undone here.
        TTF_Quit();
        throw std::runtime_error(fmt::format("The font {} is damaged: {}", path, TTF_GetError()));
    }
    TTF_SetFontHinting(probe, TTF_HINTING_LIGHT);
    // This is the key Face computes for 16 px regular, 32, so Provides reuses the probe.
    _faces.emplace(16 * 2, probe);
}

Font::~Font()
{
    // Faces must close before the library shuts down, and while _file, which they read from, still
    // exists.
    for (auto& [key, face] : _faces)
        TTF_CloseFont(face);
    TTF_Quit();
}

void Font::RenewAtlas()
{
    // Pictures hold slots in the old atlas, so both go together; a reference from Rasterise does
    // not outlive this call.
    _pictures.clear();
    _atlas = std::make_unique<GlyphAtlas>();
    ++_generation;
}

_TTF_Font* Font::Face(int pixelSize, bool bold)
{
    pixelSize = std::clamp(pixelSize, 1, LargestSize);
    // The low bit is the weight: 16 px bold gives 33, 17 px regular 34.
    const int key = pixelSize * 2 + (bold ? 1 : 0);
    if (auto found = _faces.find(key); found != _faces.end())
        return found->second;
    // The stream reads _file in place without a copy, so those bytes must not change while a face
    // is open. The 1 hands the stream to the face to close.
    TTF_Font* face = TTF_OpenFontRW(SDL_RWFromConstMem(_file.data(), int(_file.size())), 1, pixelSize);
    if (!face)
        throw std::runtime_error(
            fmt::format("The font {} does not open at {} px: {}", _path, pixelSize, TTF_GetError()));
    // Light hinting keeps the letters' shapes round at small sizes.
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    if (bold)
        TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    _faces.emplace(key, face);
    return face;
}

bool Font::Provides(char32_t c)
{
    if (auto found = _provided.find(c); found != _provided.end())
        return found->second;
    // Coverage does not depend on size, so the 16 px face answers for every size.
    const bool provided = c <= 0x10FFFF && TTF_GlyphIsProvided32(Face(16, false), Uint32(c)) != 0;
    _provided.emplace(c, provided);
    return provided;
}

char32_t Font::Resolve(char32_t c)
{
    return Provides(c) ? c : U'?';
}

Font::LineMetrics Font::Metrics(int pixelSize, bool bold)
{
    TTF_Font* face = Face(pixelSize, bold);
    // SDL_ttf gives the descent as a negative number, hence the sign change.
    return {TTF_FontAscent(face), -TTF_FontDescent(face), TTF_FontLineSkip(face)};
}

const Font::Glyph& Font::Measure(char32_t c, int pixelSize, bool bold)
{
    pixelSize = std::clamp(pixelSize, 1, LargestSize);
    // The key holds the character asked for, not its substitute, so a missing one gets its own
    // entry with the measures of '?'.
    const auto key = Key(c, pixelSize, bold);
    if (auto found = _glyphs.find(key); found != _glyphs.end())
        return found->second;
    Glyph glyph;
    TTF_GlyphMetrics32(Face(pixelSize, bold), Uint32(Resolve(c)), &glyph.MinX, &glyph.MaxX, &glyph.MinY, &glyph.MaxY,
                       &glyph.Advance);
    return _glyphs.emplace(key, glyph).first->second;
}

int Font::Kerning(char32_t left, char32_t right, int pixelSize, bool bold)
{
    return TTF_GetFontKerningSizeGlyphs32(Face(pixelSize, bold), Uint32(Resolve(left)), Uint32(Resolve(right)));
}

const Font::Picture& Font::Rasterise(char32_t c, int pixelSize, bool bold)
{
    pixelSize = std::clamp(pixelSize, 1, LargestSize);
    const auto key = Key(c, pixelSize, bold);
    if (auto found = _pictures.find(key); found != _pictures.end())
        return found->second;

    Picture picture;
    const Glyph& glyph = Measure(c, pixelSize, bold);
    const int width = glyph.MaxX - glyph.MinX;
    const int height = glyph.MaxY - glyph.MinY;
    TTF_Font* face = Face(pixelSize, bold);
    // Glyphs without a box, such as a space, are not rendered; they are cached as empty pictures.
    SDL_Surface* rendered = width > 0 && height > 0
                                ? TTF_RenderGlyph32_Blended(face, Uint32(Resolve(c)), SDL_Color{255, 255, 255, 255})
                                : nullptr;
    if (rendered)
    {
        // RGBA32 fixes the byte order on any platform, so alpha is the fourth byte below.
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (!surface)
            throw std::runtime_error(fmt::format("A glyph cannot be converted: {}", SDL_GetError()));
        // The rendered cell puts the pen at the left edge (moved right by any overhang) and the ascent line at the
        // top (moved down by anything taller than the ascent); the glyph's box is cut out of it from there.
        const int ascent = TTF_FontAscent(face);
        // With MinX -2, MaxX 8, MinY -3, MaxY 14 and ascent 12, originX is 2 and baseline 14; the
        // box is columns 0 to 10 and rows 0 to 17, giving Left -2 and Top 14.
        const int originX = std::max(0, -glyph.MinX);
        const int baseline = std::max(0, glyph.MaxY - ascent) + ascent;
        const int left = std::clamp(originX + glyph.MinX, 0, surface->w);
        const int top = std::clamp(baseline - glyph.MaxY, 0, surface->h);
        const int right = std::clamp(originX + glyph.MaxX, left, surface->w);
        const int bottom = std::clamp(baseline - glyph.MinY, top, surface->h);
        std::vector<std::uint8_t> alpha(std::size_t((right - left) * (bottom - top)));
        const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                alpha[std::size_t((y - top) * (right - left) + (x - left))] = pixels[y * surface->pitch + x * 4 + 3];
        // Freed before Add, which may throw.
        SDL_FreeSurface(surface);
        if (right > left && bottom > top)
        {
            picture.Empty = false;
            picture.Width = right - left;
            picture.Height = bottom - top;
            picture.Left = left - originX;
            picture.Top = baseline - top;
            picture.Slot = _atlas->Add(picture.Width, picture.Height, alpha.data(), picture.Width);
        }
    }
    return _pictures.emplace(key, picture).first->second;
}

} // namespace brindle
