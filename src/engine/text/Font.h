#pragma once

#include "engine/text/GlyphAtlas.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace brindle
{

// One typeface at any pixel size. Measuring and rasterising need no window: glyphs are drawn on first use
// into a shared atlas at the exact pixel size they are shown at, so that text stays sharp when scaled.
class Font
{
public:
    static constexpr const char* DefaultPath = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    static constexpr int LargestSize = 512;

    // Throws std::runtime_error naming the file when it cannot be read as a font.
    explicit Font(const std::string& path = DefaultPath);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Pixels at a pixel size: ascent above the baseline, descent below it (both positive), baseline to baseline.
    struct LineMetrics
    {
        int Ascent = 0;
        int Descent = 0;
        int LineSkip = 0;
    };

    // Pixels from the pen position, y up. A code point the face lacks is measured as '?'.
    struct Glyph
    {
        int Advance = 0;
        int MinX = 0;
        int MaxX = 0;
        int MinY = 0;
        int MaxY = 0;
    };

    // Where a glyph's picture sits in the atlas; Left and Top place its top-left corner from the pen and the baseline.
    struct Picture
    {
        bool Empty = true;
        GlyphAtlas::Slot Slot;
        int Width = 0;
        int Height = 0;
        int Left = 0;
        int Top = 0;
    };

    LineMetrics Metrics(int pixelSize, bool bold);
    const Glyph& Measure(char32_t c, int pixelSize, bool bold);
    int Kerning(char32_t left, char32_t right, int pixelSize, bool bold);
    const Picture& Rasterise(char32_t c, int pixelSize, bool bold);
    bool Provides(char32_t c);

    const GlyphAtlas& Atlas() const { return *_atlas; }
    // Starts the atlas afresh, dropping every glyph picture; layouts made before it must be made again.
    void RenewAtlas();
    // Moves on with every renewal.
    int Generation() const { return _generation; }

private:
    static std::uint64_t Key(char32_t c, int pixelSize, bool bold)
    {
        return (std::uint64_t(c) << 12) | (std::uint64_t(pixelSize) << 1) | (bold ? 1 : 0);
    }

    _TTF_Font* Face(int pixelSize, bool bold);
    char32_t Resolve(char32_t c);

    std::string _path;
    std::vector<std::uint8_t> _file;
    std::map<int, _TTF_Font*> _faces;
    std::unordered_map<char32_t, bool> _provided;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::unordered_map<std::uint64_t, Picture> _pictures;
    std::unique_ptr<GlyphAtlas> _atlas = std::make_unique<GlyphAtlas>();
    int _generation = 0;
};

} // namespace brindle
