/*
 * Sets rich text in a box by turning it into positioned glyph, sprite and link rectangles. The
 * runs are first flattened into one list of items; a Setter, bound to one pixel size, measures
 * these and breaks them into lines. LayoutText tries several sizes when auto-sizing, breaks again
 * at the chosen one, shortens what does not fit if an ellipsis is asked for, then walks the lines
 * with a pen. Lines are measured in whole pixels, and results are divided by pixelsPerUnit only on
 * the way out. MeasureText uses the same breaking, so both agree on where lines end.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brindle
{
namespace
{

constexpr char32_t Ellipsis = U'\u2026';
constexpr char32_t NewLine = U'\n';

// One character or one inline sprite, with the index of its run, through which its weight, tint
// and link are found later. Sprite is -1 for a character.
struct Item
{
    char32_t Code = 0;
    int Run = 0;
    int Sprite = -1;
    bool Space() const { return Sprite < 0 && Code == U' '; }
};

// Advances has one entry per item once Setter::Measure has run, so any change to Items calls for
// measuring again. Width leaves out trailing spaces, though their advances are kept.
struct Line
{
    std::vector<Item> Items;
    std::vector<int> Advances;
    int Width = 0;
};

// Flattens the runs so that breaking can ignore run borders: a word that is half bold is still one
// word. A run with a sprite gives one item, whatever its text.
std::vector<Item> Items(const RichText& text)
{
    std::vector<Item> items;
    for (int run = 0; run < int(text.Runs.size()); ++run)
    {
        const TextRun& r = text.Runs[run];
        if (r.Sprite >= 0)
        {
            items.push_back({0, run, r.Sprite});
            continue;
        }
        for (std::size_t at = 0; at < r.Text.size();)
        {
            // Next moves `at` itself, so skipping a carriage return cannot stall the loop, and
            // "\r\n" comes out as a single newline.
            char32_t c = utf8::Next(r.Text, at);
            if (c == U'\r')
                continue;
            // Both become plain spaces, so they take a space's width and a line may break at them.
            if (c == U'\t' || c == U'\u00A0')
                c = U' ';
            items.push_back({c, run, -1});
        }
    }
    return items;
}

// Everything that depends on the pixel size.
class Setter
{
public:
    // Keeps references to everything but the size and metrics, so the arguments must outlive the
    // setter.
    Setter(Font& font, const RichText& text, const TextStyle& style, int pixelSize, const SpriteAspects& aspects)
        : _font(font),
          _text(text),
          _style(style),
          _size(pixelSize),
          _aspects(aspects),
          _metrics(font.Metrics(pixelSize, false))
    {}

    // At least 1, because LayoutText divides by it to count the lines that fit.
    int LineHeight() const { return std::max(1, int(std::lround(float(_metrics.LineSkip) * _style.LineSpacing))); }
    // The first line takes its full ascent and descent, each further one a line height: with 24 +
    // 6 and a line height of 35, three lines take 30 + 70 = 100.
    int BlockHeight(int lines) const
    {
        return lines == 0 ? 0 : _metrics.Ascent + _metrics.Descent + (lines - 1) * LineHeight();
    }
    const Font::LineMetrics& Metrics() const { return _metrics; }
    int Size() const { return _size; }

    bool Bold(const Item& item) const { return _text.Runs[item.Run].Bold; }

    int SpriteHeight() const { return std::max(1, int(std::lround(float(_size) * 1.1f))); }
    int SpriteWidth(const Item& item) const
    {
        // Without an aspect function sprites are square; a negative aspect counts as 0, and the
        // width still comes out as at least 1.
        const float aspect = _aspects ? _aspects(item.Sprite) : 1.0f;
        return std::max(1, int(std::lround(float(SpriteHeight()) * std::max(aspect, 0.0f))));
    }

    // The distance the pen moves for an item, with kerning against the one before it on the line.
    int Advance(const Item& item, const Item* before) const
    {
        // A sprite carries a small gap after it: at size 50 that is 4 pixels.
        if (item.Sprite >= 0)
            return SpriteWidth(item) + int(std::lround(float(_size) * 0.08f));
        int advance = _font.Measure(item.Code, _size, Bold(item)).Advance;
        // Kerning applies only between two characters of the same weight; a sprite or a change of
        // weight in between drops it.
        if (before && before->Sprite < 0 && Bold(*before) == Bold(item))
            advance += _font.Kerning(before->Code, item.Code, _size, Bold(item));
        return advance;
    }

    // Fills Advances and Width from Items. Advances of 10, 4, 10, 4, 4, where the 4s are spaces,
    // add up to 32, and the last two are taken off to give 24, so trailing spaces do not shift
    // centred or right-aligned lines.
    void Measure(Line& line) const
    {
        line.Advances.clear();
        line.Width = 0;
        int trailing = 0;
        for (std::size_t i = 0; i < line.Items.size(); ++i)
        {
            const int advance = Advance(line.Items[i], i > 0 ? &line.Items[i - 1] : nullptr);
            line.Advances.push_back(advance);
            line.Width += advance;
            // Any item that is not a space starts the count again, so inner spaces stay in the
            // width.
            trailing = line.Items[i].Space() ? trailing + advance : 0;
        }
        line.Width -= trailing;
    }

    // Greedy breaking: at spaces where possible, inside a word only when the word alone is wider than the line.
    std::vector<Line> Break(const std::vector<Item>& items, int maxWidth) const
    {
        std::vector<Line> lines;
        if (items.empty())
            return lines;
        // A width of 0 or less means no limit; newlines still break.
        const bool wrap = _style.Wrap && maxWidth > 0;
        std::size_t i = 0;
        for (;;)
        {
            std::size_t j = i;
            // The item after the last space seen on this line; while it equals i, the line has no
            // place to break.
            std::size_t lastBreak = i;
            int width = 0;
            bool newLine = false;
            bool wrapped = false;
            for (; j < items.size(); ++j)
            {
                const Item& item = items[j];
                if (item.Sprite < 0 && item.Code == NewLine)
                {
                    newLine = true;
                    break;
                }
                const int advance = Advance(item, j > i ? &items[j - 1] : nullptr);
                // A space never wraps, even past the edge: it stays at the end of its line, where
                // Measure leaves it out of the width.
                if (item.Space())
                    lastBreak = j + 1;
                else if (wrap && j > i && width + advance > maxWidth)
                {
                    wrapped = true;
                    // Goes back to the start of the word that did not fit. Without a space on the
                    // line, j stays put and the word is split there.
                    if (lastBreak > i)
                        j = lastBreak;
                    break;
                }
                width += advance;
            }
            Line line;
            line.Items.assign(items.begin() + std::ptrdiff_t(i), items.begin() + std::ptrdiff_t(j));
            Measure(line);
            lines.push_back(std::move(line));
            // The newline itself is skipped and belongs to no line. When it is the last item, the
            // next pass adds an empty line, so "a\n" has two.
            if (newLine)
                i = j + 1;
            else if (wrapped)
                i = j;
            else
                break;
        }
        return lines;
    }

    // Cuts a line down until it and an ellipsis fit, then adds the ellipsis in the style of the last item kept.
    void Shorten(Line& line, int maxWidth) const
    {
        // An empty line has no style to copy, so the ellipsis takes that of run 0, which exists
        // because some run gave the items.
        const Item last = line.Items.empty() ? Item{} : line.Items.back();
        const Item ellipsis{Ellipsis, last.Run, -1};
        for (;;)
        {
            // Spaces go first, so the ellipsis sits right against a word.
            while (!line.Items.empty() && line.Items.back().Space())
                line.Items.pop_back();
            Line attempt = line;
            attempt.Items.push_back(ellipsis);
            Measure(attempt);
            // Gives up once nothing is left to drop: the ellipsis then stands alone, even if it is
            // wider than maxWidth.
            if (attempt.Width <= maxWidth || line.Items.empty())
            {
                line = std::move(attempt);
                return;
            }
            line.Items.pop_back();
        }
    }

private:
    Font& _font;
    const RichText& _text;
    const TextStyle& _style;
    int _size;
    const SpriteAspects& _aspects;
    Font::LineMetrics _metrics;
};

int Widest(const std::vector<Line>& lines)
{
    int widest = 0;
    for (const auto& line : lines)
        widest = std::max(widest, line.Width);
    return widest;
}

int Pixels(float units, float pixelsPerUnit)
{
    return std::max(1, int(std::lround(units * pixelsPerUnit)));
}

} // namespace

// Where areas overlap, the link with the lowest index wins.
int TextLayout::LinkAt(Vector2 point) const
{
    for (int i = 0; i < int(Links.size()); ++i)
        for (const Rect& area : Links[i].Areas)
            if (area.Contains(point))
                return i;
    return -1;
}

TextLayout LayoutText(Font& font, const RichText& text, const TextStyle& style, Rect box, float pixelsPerUnit,
                      const SpriteAspects& aspects)
{
    // Zero, negative and NaN scales all fall back to 1, which keeps the divisions below valid.
    pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    const std::vector<Item> items = Items(text);
    // Half a pixel of slack, so that a box measured from the text itself always holds it.
    const int boxWidth = int(std::floor(box.Width * pixelsPerUnit + 0.5f));
    const int boxHeight = int(std::floor(box.Height * pixelsPerUnit + 0.5f));

    // Tests the widest line and the block height together, in pixels; an empty text measures 0 by
    // 0.
    const auto fits = [&](const Setter& setter, const std::vector<Line>& lines) {
        return Widest(lines) <= boxWidth && setter.BlockHeight(int(lines.size())) <= boxHeight;
    };

    int size = Pixels(style.Size, pixelsPerUnit);
    if (style.AutoSize)
    {
        int low = Pixels(std::min(style.MinSize, style.MaxSize), pixelsPerUnit);
        int high = std::min(Pixels(std::max(style.MinSize, style.MaxSize), pixelsPerUnit), Font::LargestSize);
        // Keeps the range valid when even the smaller size is above the font's limit.
        low = std::min(low, high);
        // Stays the result if no size fits. The search halves the range: from 20 to 60 it tries
        // 40, then 50 if that fits or 29 if not, keeping the largest that fitted. It relies on
        // larger sizes not fitting once a smaller one fails.
        size = low;
        while (low <= high)
        {
            const int middle = (low + high) / 2;
            const Setter setter(font, text, style, middle, aspects);
            if (fits(setter, setter.Break(items, boxWidth)))
            {
                size = middle;
                low = middle + 1;
            }
            else
                high = middle - 1;
        }
    }
    size = std::min(size, Font::LargestSize);

    const Setter setter(font, text, style, size, aspects);
    std::vector<Line> lines = setter.Break(items, boxWidth);
    TextLayout layout;
    // Derived from the whole pixel size really used, so it can differ slightly from the size in
    // the style.
    layout.FontSize = float(size) / pixelsPerUnit;
    layout.Fits = fits(setter, lines);

    if (!layout.Fits && style.Overflow == TextOverflow::Ellipsis)
    {
        const auto& m = setter.Metrics();
        // What remains below the first line. For a box of 100, ascent plus descent of 30 and a
        // line height of 35, room is 70 and 70 / 35 + 1 = 3 lines stay. One line is kept even in a
        // box too low for it.
        const int room = boxHeight - (m.Ascent + m.Descent);
        const std::size_t keep = room < 0 ? 1 : std::size_t(room / setter.LineHeight() + 1);
        bool cut = false;
        if (lines.size() > keep)
        {
            lines.resize(keep);
            cut = true;
        }
        // The last kept line gets an ellipsis even if it fits, to show that lines after it were
        // dropped. Others need one only when too wide, as happens with wrapping off.
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].Width > boxWidth || (cut && i + 1 == lines.size()))
            {
                setter.Shorten(lines[i], boxWidth);
                layout.Truncated = true;
            }
        layout.Fits = fits(setter, lines);
    }

    const auto& metrics = setter.Metrics();
    const int blockHeight = setter.BlockHeight(int(lines.size()));
    // Y runs up from the bottom of the box, so the top edge is at boxHeight. Centring a block of
    // 40 in a box of 100 gives a top of 70 and leaves 30 on either side.
    int top = boxHeight;
    if (style.VerticalAlign == TextVerticalAlign::Middle)
        top = boxHeight - (boxHeight - blockHeight) / 2;
    else if (style.VerticalAlign == TextVerticalAlign::Bottom)
        top = blockHeight;

    const auto toUnits = [&](int x, int y, int w, int h) {
        return Rect{box.X + float(x) / pixelsPerUnit, box.Y + float(y) / pixelsPerUnit, float(w) / pixelsPerUnit,
                    float(h) / pixelsPerUnit};
    };
    const float page = float(GlyphAtlas::PageSize);
    // Every link gets an entry at its own index, even without areas, because run.Link is used as
    // an index here and LinkAt returns it.
    layout.Links.resize(text.Links.size());
    for (std::size_t i = 0; i < text.Links.size(); ++i)
        layout.Links[i].Id = text.Links[i];

    int left = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    for (std::size_t l = 0; l < lines.size(); ++l)
    {
        const Line& line = lines[l];
        const int baseline = top - metrics.Ascent - int(l) * setter.LineHeight();
        int pen = 0;
        if (style.Align == TextAlign::Center)
            pen = (boxWidth - line.Width) / 2;
        else if (style.Align == TextAlign::Right)
            pen = boxWidth - line.Width;
        left = std::min(left, pen);
        right = std::max(right, pen + line.Width);

        // For each link, the index of its area on this line, or -1. It starts afresh per line, so
        // a link that wraps gets separate areas instead of one box over both lines.
        std::vector<int> linkOnLine(text.Links.size(), -1);
        for (std::size_t k = 0; k < line.Items.size(); ++k)
        {
            const Item& item = line.Items[k];
            const TextRun& run = text.Runs[item.Run];
            Color tint = style.Tint;
            // A run's own colour replaces the style's, but the alphas multiply: 0.5 in the run and
            // 0.5 in the style show as 0.25, so fading the style fades coloured runs too.
            if (run.Tint)
                tint = run.Tint->WithAlpha(run.Tint->A * style.Tint.A);
            if (item.Sprite >= 0)
            {
                const int height = setter.SpriteHeight();
                // Half the descent below the baseline. The sprite takes only the text's alpha, not
                // its colour.
                const int bottom = baseline - metrics.Descent / 2;
                layout.Sprites.push_back(
                    {toUnits(pen, bottom, setter.SpriteWidth(item), height), item.Sprite, Color{}.WithAlpha(tint.A)});
            }
            else if (!item.Space())
            {
                const Font::Picture& picture = font.Rasterise(item.Code, size, run.Bold);
                // Characters without a picture add no quad, but the pen still moves by their
                // advance.
                if (!picture.Empty)
                    layout.Glyphs.push_back({toUnits(pen + picture.Left, baseline + picture.Top - picture.Height,
                                                     picture.Width, picture.Height),
                                             Rect{float(picture.Slot.X) / page, float(picture.Slot.Y) / page,
                                                  float(picture.Width) / page, float(picture.Height) / page},
                                             picture.Slot.Page, tint});
            }
            // A space that is the line's last item is left out, so the link does not reach past
            // its visible words.
            if (run.Link >= 0 && !(item.Space() && k + 1 == line.Items.size()))
            {
                const Rect cell =
                    toUnits(pen, baseline - metrics.Descent, line.Advances[k], metrics.Ascent + metrics.Descent);
                auto& areas = layout.Links[run.Link].Areas;
                if (linkOnLine[run.Link] < 0)
                {
                    linkOnLine[run.Link] = int(areas.size());
                    areas.push_back(cell);
                }
                else
                {
                    Rect& area = areas[linkOnLine[run.Link]];
                    area = Rect::FromMinMax(glm::min(area.Min(), cell.Min()), glm::max(area.Max(), cell.Max()));
                }
            }
            pen += line.Advances[k];
        }
    }
    layout.LineCount = int(lines.size());
    // Skipped for an empty text, where left and right still hold their extreme starting values and
    // subtracting them would overflow.
    if (!lines.empty())
        layout.Bounds = toUnits(left, top - blockHeight, right - left, blockHeight);
    return layout;
}

Vector2 MeasureText(Font& font, const RichText& text, const TextStyle& style, float maxWidth, float pixelsPerUnit,
                    const SpriteAspects& aspects)
{
    pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    // Capped at the font's limit just as LayoutText does, so the measured size is one that can be
    // set.
    const int size = std::min(
        Pixels(style.AutoSize ? std::max(style.MinSize, style.MaxSize) : style.Size, pixelsPerUnit), Font::LargestSize);
    const Setter setter(font, text, style, size, aspects);
    // 0 tells Break not to wrap. The rounding matches that of the box width in LayoutText.
    const int width = maxWidth > 0.0f ? int(std::floor(maxWidth * pixelsPerUnit + 0.5f)) : 0;
    const std::vector<Line> lines = setter.Break(Items(text), width);
    return Vector2(float(Widest(lines)), float(setter.BlockHeight(int(lines.size())))) / pixelsPerUnit;
}

} // namespace brindle
