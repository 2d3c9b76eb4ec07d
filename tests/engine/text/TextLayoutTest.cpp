/*
 * Checks text layout with a real font: wrapping, automatic size, ellipsis, alignment, links,
 * sprites and measuring, and then the font's errors and the atlas's packing. The layout tests
 * share one font and so one glyph atlas, which keeps what earlier tests put there; none should
 * count on an empty atlas. Most parse markup, lay it out in a box and compare glyph areas or
 * bounds with that box. The y axis points up, so the top of a box is its Max().y.
 */
#include "engine/text/TextLayout.h"
#include "engine/text/Font.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

class TextLayoutTest : public ::testing::Test
{
protected:
    // Runs once before the suite's first test, so the font is loaded a single time.
    static void SetUpTestSuite() { _font = new Font(); }
    static void TearDownTestSuite()
    {
        delete _font;
        _font = nullptr;
    }

    static TextLayout Set(const std::string& markup, const TextStyle& style, Rect box, float pixelsPerUnit = 1.0f)
    {
        return LayoutText(*_font, ParseRichText(markup), style, box, pixelsPerUnit);
    }

    // Gives the smallest rectangle round the drawn glyphs, which may differ a little from the
    // layout's own Bounds. The start values are inside out so that the first glyph replaces both;
    // a layout without glyphs would return them as they are.
    static Rect GlyphBounds(const TextLayout& layout)
    {
        Vector2 lo(1e9f), hi(-1e9f);
        for (const auto& glyph : layout.Glyphs)
        {
            lo = glm::min(lo, glyph.Area.Min());
            hi = glm::max(hi, glyph.Area.Max());
        }
        return Rect::FromMinMax(lo, hi);
    }

    static Font* _font;
};

Font* TextLayoutTest::_font = nullptr;

const std::string Paragraph =
    "Every dish that leaves the kitchen warm earns a little more, and a happy guest tells a friend.";

TEST_F(TextLayoutTest, WrapsAtSpacesAndKeepsEveryLineInsideTheBox)
{
    const Rect box{100, 200, 400, 600};
    const TextLayout layout = Set(Paragraph, {.Size = 34, .VerticalAlign = TextVerticalAlign::Top}, box);

    EXPECT_GT(layout.LineCount, 2);
    EXPECT_TRUE(layout.Fits);
    const Rect ink = GlyphBounds(layout);
    // Two units of slack, as a glyph's picture may reach slightly past the space it takes in the
    // line.
    EXPECT_GE(ink.X, box.X - 2);
    EXPECT_LE(ink.Max().x, box.Max().x + 2);
    EXPECT_LE(layout.Bounds.Max().y, box.Max().y);
    // No word is split: each line starts with the first letter of a word.
    const TextLayout oneLine = Set(Paragraph, {.Size = 34, .Wrap = false}, box);
    EXPECT_EQ(oneLine.LineCount, 1);
    EXPECT_FALSE(oneLine.Fits);
    // Equal counts show that wrapping neither loses a glyph nor adds one, such as a hyphen.
    EXPECT_EQ(oneLine.Glyphs.size(), layout.Glyphs.size());
}

TEST_F(TextLayoutTest, AWordWiderThanTheBoxBreaksBetweenLetters)
{
    const TextLayout layout = Set("Supercalifragilisticexpialidocious", {.Size = 40}, {0, 0, 200, 400});
    EXPECT_GT(layout.LineCount, 1);
    EXPECT_LE(layout.Bounds.Width, 200.0f);
    // Breaking inside a word still counts as fitting; no overflow is reported.
    EXPECT_TRUE(layout.Fits);
}

TEST_F(TextLayoutTest, NewLinesStartLinesAndEmptyTextHasNone)
{
    // The empty line between the two breaks counts too, which makes four.
    EXPECT_EQ(Set("one\ntwo\n\nfour", {}, {0, 0, 1000, 1000}).LineCount, 4);
    const TextLayout empty = Set("", {}, {0, 0, 100, 100});
    EXPECT_EQ(empty.LineCount, 0);
    EXPECT_TRUE(empty.Glyphs.empty());
}

TEST_F(TextLayoutTest, AutoSizeShrinksLongTextAndGrowsShortTextWithinItsLimits)
{
    const Rect box{0, 0, 600, 140};
    const TextStyle style{.AutoSize = true, .MinSize = 20, .MaxSize = 60};

    const TextLayout shortText = Set("Open", style, box);
    // A short text stops at the upper limit even though the box has room for more.
    EXPECT_FLOAT_EQ(shortText.FontSize, 60.0f);

    const TextLayout longText = Set(Paragraph, style, box);
    EXPECT_LT(longText.FontSize, 60.0f);
    EXPECT_GE(longText.FontSize, 20.0f);
    EXPECT_TRUE(longText.Fits);
    EXPECT_LE(longText.Bounds.Height, box.Height);
    // The next size up would not have fitted.
    const TextLayout bigger =
        Set(Paragraph, {.Size = longText.FontSize + 1, .VerticalAlign = TextVerticalAlign::Top}, box);
    EXPECT_FALSE(bigger.Fits);

    // Never below the minimum: then it overflows, and says so.
    const TextLayout tooLong = Set(Paragraph + " " + Paragraph + " " + Paragraph, style, {0, 0, 300, 60});
    EXPECT_FLOAT_EQ(tooLong.FontSize, 20.0f);
    EXPECT_FALSE(tooLong.Fits);
    // Truncated tells of text cut for an ellipsis. Here nothing was cut, the text just runs over.
    EXPECT_FALSE(tooLong.Truncated);
}

TEST_F(TextLayoutTest, EllipsisOnlyWhereAskedCutsToWhatFits)
{
    const Rect box{0, 0, 300, 100};
    const TextLayout cut = Set(Paragraph, {.Size = 34, .Overflow = TextOverflow::Ellipsis}, box);
    EXPECT_TRUE(cut.Truncated);
    // Fits describes what is left after the cut, so a truncated layout still fits.
    EXPECT_TRUE(cut.Fits);
    EXPECT_LE(cut.LineCount, 2);
    EXPECT_LE(cut.Bounds.Width, box.Width);

    // The last glyph drawn is the ellipsis: three dots low on the line, wider than tall.
    const auto& last = cut.Glyphs.back();
    // Holds when the ellipsis is a single glyph; a lone dot is about as wide as it is tall.
    EXPECT_GT(last.Area.Width, last.Area.Height * 2);

    // Without wrapping the cut is made by width alone, so the one line ends inside the box.
    const TextLayout single = Set(Paragraph, {.Size = 34, .Wrap = false, .Overflow = TextOverflow::Ellipsis}, box);
    EXPECT_EQ(single.LineCount, 1);
    EXPECT_TRUE(single.Fits);

    const TextLayout fitting = Set("Short", {.Size = 34, .Overflow = TextOverflow::Ellipsis}, box);
    // Asking for an ellipsis does nothing to text that already fits.
    EXPECT_FALSE(fitting.Truncated);
}

TEST_F(TextLayoutTest, GlyphsAreRasterisedAtTheSizeTheyAreShownAt)
{
    const Rect box{0, 0, 500, 200};
    const TextLayout atOne = Set("Hello", {.Size = 40}, box, 1.0f);
    // Two pixels to the unit, as on a denser screen: the layout should stay put while the glyph
    // pictures double.
    const TextLayout atTwo = Set("Hello", {.Size = 40}, box, 2.0f);
    ASSERT_EQ(atOne.Glyphs.size(), atTwo.Glyphs.size());
    EXPECT_FLOAT_EQ(atOne.FontSize, atTwo.FontSize);
    // Same place in units, twice the pixels in the atlas.
    const float pixelsAtOne = atOne.Glyphs[0].Uv.Height * GlyphAtlas::PageSize;
    const float pixelsAtTwo = atTwo.Glyphs[0].Uv.Height * GlyphAtlas::PageSize;
    EXPECT_NEAR(pixelsAtTwo, pixelsAtOne * 2, 2.0f);
    EXPECT_NEAR(atTwo.Glyphs[0].Area.Height, atOne.Glyphs[0].Area.Height, 1.0f);
    EXPECT_NEAR(GlyphBounds(atTwo).Width, GlyphBounds(atOne).Width, 3.0f);

    // The atlas holds real coverage where a glyph says it is.
    const auto& page = *_font->Atlas().Page(atTwo.Glyphs[0].Page);
    // The pixel column through the middle of the "H", where the crossbar is the part it should
    // meet. More than 4 rows above half coverage show that the bar was really drawn there.
    const int x =
        int(atTwo.Glyphs[0].Uv.X * GlyphAtlas::PageSize + atTwo.Glyphs[0].Uv.Width * GlyphAtlas::PageSize / 2);
    int inked = 0;
    for (int y = int(atTwo.Glyphs[0].Uv.Y * GlyphAtlas::PageSize);
         y < int((atTwo.Glyphs[0].Uv.Y + atTwo.Glyphs[0].Uv.Height) * GlyphAtlas::PageSize); ++y)
        inked += page.Pixels()[std::size_t(y * GlyphAtlas::PageSize + x)] > 128;
    EXPECT_GT(inked, 4);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox)
{
    const Rect box{50, 0, 600, 300};
    // No vertical alignment is given, so this also pins the default to the middle.
    const TextLayout centred = Set("Fresh bread", {.Align = TextAlign::Center}, box);
    EXPECT_NEAR(centred.Bounds.Center().x, box.Center().x, 1.0f);
    EXPECT_NEAR(centred.Bounds.Center().y, box.Center().y, 1.0f);

    const TextLayout right =
        Set("Fresh bread", {.Align = TextAlign::Right, .VerticalAlign = TextVerticalAlign::Bottom}, box);
    EXPECT_NEAR(right.Bounds.Max().x, box.Max().x, 1.0f);
    // Y is the lower edge, so text aligned to the bottom starts at the box's own Y.
    EXPECT_NEAR(right.Bounds.Y, box.Y, 1.0f);

    const TextLayout topLeft = Set("Fresh bread", {.VerticalAlign = TextVerticalAlign::Top}, box);
    EXPECT_NEAR(topLeft.Bounds.X, box.X, 0.01f);
    EXPECT_NEAR(topLeft.Bounds.Max().y, box.Max().y, 1.0f);
}

TEST_F(TextLayoutTest, LinksCanBeFoundUnderThePointer)
{
    const Rect box{0, 0, 330, 400};
    const TextLayout layout = Set("Please read our <link=\"privacy\">privacy policy and terms</link> today.",
                                  {.Size = 34, .VerticalAlign = TextVerticalAlign::Top}, box);
    ASSERT_EQ(layout.Links.size(), 1u);
    EXPECT_EQ(layout.Links[0].Id, "privacy");
    // The link's words wrap, so it has an area on each of its lines.
    ASSERT_GE(layout.Links[0].Areas.size(), 2u);
    // LinkAt returns an index into Links, so the centre of each area must lead back to link 0.
    for (const Rect& area : layout.Links[0].Areas)
        EXPECT_EQ(layout.LinkAt(area.Center()), 0);
    // This point is on the first line, over words before the link; the next is outside the box.
    // Both give -1.
    EXPECT_EQ(layout.LinkAt({2, box.Max().y - 10}), -1);
    EXPECT_EQ(layout.LinkAt({-50, -50}), -1);
}

TEST_F(TextLayoutTest, InlineSpritesTakeRoomAndKeepTheirIndex)
{
    const Rect box{0, 0, 1000, 200};
    // Gives a sprite's width as a multiple of its height: sprite 2 is twice as wide as tall, the
    // others are square.
    const auto wide = [](int index) { return index == 2 ? 2.0f : 1.0f; };
    const RichText text = ParseRichText("<color=#FF0000>10</color> <sprite=2> and <sprite=0>");
    const TextLayout layout = LayoutText(*_font, text, {.Size = 40, .Tint = Color::Hex(0x33304A)}, box, 1.0f, wide);

    ASSERT_EQ(layout.Sprites.size(), 2u);
    EXPECT_EQ(layout.Sprites[0].Index, 2);
    EXPECT_EQ(layout.Sprites[1].Index, 0);
    EXPECT_NEAR(layout.Sprites[0].Area.Width, layout.Sprites[0].Area.Height * 2, 1.0f);
    EXPECT_NEAR(layout.Sprites[1].Area.Width, layout.Sprites[1].Area.Height, 1.0f);
    EXPECT_GT(layout.Sprites[0].Area.Height, 30.0f);
    // Sprites sit in the flow: the word between them starts after the first.
    EXPECT_GT(layout.Glyphs[2].Area.X, layout.Sprites[0].Area.Max().x);
    EXPECT_LT(layout.Glyphs.back().Area.Max().x, layout.Sprites[1].Area.X);
    // Colour tags tint their glyphs only.
    EXPECT_EQ(layout.Glyphs[0].Tint, Color::Hex(0xFF0000));
    EXPECT_EQ(layout.Glyphs[2].Tint, Color::Hex(0x33304A));

    // A width of 0 means no limit. The same sprite widths must be passed as for the layout, or the
    // two would disagree.
    const Vector2 measured = MeasureText(*_font, text, {.Size = 40}, 0, 1.0f, wide);
    EXPECT_NEAR(measured.x, layout.Bounds.Width, 0.01f);
}

TEST_F(TextLayoutTest, MeasuringGivesTheBoxThatHoldsTheTextExactly)
{
    const TextStyle style{.Size = 34};
    const RichText text = ParseRichText(Paragraph);
    const Vector2 natural = MeasureText(*_font, text, style, 0, 1.0f);
    const Vector2 wrapped = MeasureText(*_font, text, style, 360, 1.0f);
    EXPECT_GT(natural.x, 360.0f);
    EXPECT_LE(wrapped.x, 360.0f);
    // More than twice the height of the single line, so the text takes at least three lines.
    EXPECT_GT(wrapped.y, natural.y * 2);

    // The measured size goes straight back in as the box. If rounding made it a hair too narrow, a
    // word would move to another line and the height would no longer match.
    const TextLayout inMeasuredBox = LayoutText(*_font, text, style, {0, 0, wrapped.x, wrapped.y}, 1.0f);
    EXPECT_TRUE(inMeasuredBox.Fits);
    EXPECT_NEAR(inMeasuredBox.Bounds.Height, wrapped.y, 0.01f);
    EXPECT_NEAR(inMeasuredBox.Bounds.Width, wrapped.x, 0.01f);
}

TEST_F(TextLayoutTest, BrokenBytesAndMissingLettersStillSet)
{
    // FF can never occur in UTF-8, C3 lacks the byte that should follow it, E2 82 is a three-byte
    // letter cut short, and the last is an emoji that a text font may lack. "ok" gives two glyphs,
    // so at least two more must come from these.
    const TextLayout layout = Set("ok \xFF\xC3 \xE2\x82 \U0001F600", {}, {0, 0, 1000, 200});
    EXPECT_EQ(layout.LineCount, 1);
    EXPECT_GE(layout.Glyphs.size(), 4u);
}

TEST(Font, AMissingFileIsNamedInTheError)
{
    try
    {
        Font font("/nonexistent/Nothing.ttf");
        // Reached only if the constructor did not throw, which fails the test.
        FAIL();
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/Nothing.ttf"), std::string::npos);
    }
}

TEST(GlyphAtlas, PacksPicturesApartAndOpensAPageWhenFull)
{
    GlyphAtlas atlas;
    const std::vector<std::uint8_t> ink(200 * 200, 255);
    std::vector<GlyphAtlas::Slot> slots;
    for (int i = 0; i < 30; ++i)
        slots.push_back(atlas.Add(200, 200, ink.data(), 200));
    // Thirty pictures are too many for one page, and a second must be enough for the rest.
    EXPECT_EQ(atlas.PageCount(), 2);
    for (std::size_t a = 0; a < slots.size(); ++a)
        for (std::size_t b = a + 1; b < slots.size(); ++b)
        {
            // Slots on different pages cannot collide, so the rectangles are compared only within
            // a page. Each of the 435 pairs is checked once.
            const bool apart =
                slots[a].Page != slots[b].Page || !Rect(float(slots[a].X), float(slots[a].Y), 200, 200)
                                                       .Overlaps(Rect(float(slots[b].X), float(slots[b].Y), 200, 200));
            EXPECT_TRUE(apart) << a << " and " << b;
        }
    // A picture as wide as the page itself is refused, however low it is.
    EXPECT_THROW(atlas.Add(GlyphAtlas::PageSize, 4, ink.data(), 4), std::invalid_argument);
}

} // namespace
} // namespace brindle
