#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/text/RichText.h"

#include <functional>
#include <string>
#include <vector>

namespace brindle
{

class Font;

enum class TextAlign
{
    Left,
    Center,
    Right,
};

enum class TextVerticalAlign
{
    Top,
    Middle,
    Bottom,
};

enum class TextOverflow
{
    // Lines that do not fit run past the box.
    Overflow,
    // What does not fit is cut off at a word or letter and ends in "…".
    Ellipsis,
};

// How a text is set. Sizes are in the units of the box it is laid out in.
struct TextStyle
{
    float Size = 34.0f;
    // With AutoSize the size is the largest from MinSize to MaxSize at which the text fits its box.
    bool AutoSize = false;
    float MinSize = 34.0f;
    float MaxSize = 60.0f;
    TextAlign Align = TextAlign::Left;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Middle;
    bool Wrap = true;
    TextOverflow Overflow = TextOverflow::Overflow;
    // Times the face's own distance from one baseline to the next.
    float LineSpacing = 1.0f;
    Color Tint = Color::Hex(0x33304A);

    bool operator==(const TextStyle&) const = default;
};

// Width over height of each inline sprite by its index; without one every sprite is square.
using SpriteAspects = std::function<float(int index)>;

// A text set in a box: glyph and sprite quads in the box's units, y up, and where its links are.
struct TextLayout
{
    struct Glyph
    {
        Rect Area;
        // Atlas coordinates from 0 to 1, Y at the picture's top row (atlas rows run from the top).
        Rect Uv;
        int Page = 0;
        Color Tint;
    };

    struct Sprite
    {
        Rect Area;
        int Index = 0;
        Color Tint;
    };

    struct Link
    {
        std::string Id;
        // One area per line that the link's words fall on.
        std::vector<Rect> Areas;
    };

    std::vector<Glyph> Glyphs;
    std::vector<Sprite> Sprites;
    std::vector<Link> Links;
    // The size it was set at, after any auto-sizing.
    float FontSize = 0.0f;
    // Around all lines, from the top of the first line's ascent to the bottom of the last line's descent.
    Rect Bounds;
    int LineCount = 0;
    // Every line is inside the box.
    bool Fits = true;
    // Some of the text was cut off for an ellipsis.
    bool Truncated = false;

    // Index into Links of the link under a point, or -1.
    int LinkAt(Vector2 point) const;
};

// Sets text at pixelsPerUnit pixels for each unit of the box, so that glyphs are rasterised at the size they are
// shown at. Needs no window.
TextLayout LayoutText(Font& font, const RichText& text, const TextStyle& style, Rect box, float pixelsPerUnit,
                      const SpriteAspects& aspects = {});

// The text's natural size in units, wrapped at maxWidth when that is above 0; AutoSize measures at MaxSize.
Vector2 MeasureText(Font& font, const RichText& text, const TextStyle& style, float maxWidth, float pixelsPerUnit,
                    const SpriteAspects& aspects = {});

} // namespace brindle
