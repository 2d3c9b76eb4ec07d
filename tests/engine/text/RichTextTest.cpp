/*
 * Checks how markup is parsed into styled runs, and how colours are read from text. The parser is
 * lenient: what it does not recognise stays as plain text and is not an error, while the colour
 * reader returns nothing for what it cannot read.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

TEST(RichText, NestedTagsStyleTheirRunsAndLinksKeepTheirBareId)
{
    const RichText text =
        ParseRichText("Read <link=\"https://example.org/terms\"><color=#3FA7F0>the <b>terms</b></color></link> "
                      "for <sprite=2> now</color>");

    // Two spaces remain where the sprite stood, since a sprite adds no plain text. The unmatched
    // closing tag at the end vanishes.
    EXPECT_EQ(text.Plain(), "Read the terms for  now");
    ASSERT_EQ(text.Links.size(), 1u);
    EXPECT_EQ(text.Links[0], "https://example.org/terms");

    ASSERT_GE(text.Runs.size(), 5u);
    EXPECT_EQ(text.Runs[0].Text, "Read ");
    EXPECT_FALSE(text.Runs[0].Tint);
    // Link is an index into Links, and -1 means that the run belongs to none.
    EXPECT_EQ(text.Runs[0].Link, -1);
    EXPECT_EQ(text.Runs[1].Text, "the ");
    EXPECT_EQ(text.Runs[1].Tint, Color::Hex(0x3FA7F0));
    EXPECT_EQ(text.Runs[1].Link, 0);
    EXPECT_FALSE(text.Runs[1].Bold);
    EXPECT_EQ(text.Runs[2].Text, "terms");
    EXPECT_TRUE(text.Runs[2].Bold);
    EXPECT_EQ(text.Runs[2].Link, 0);
    EXPECT_EQ(text.Runs[3].Text, " for ");
    EXPECT_EQ(text.Runs[3].Link, -1);
    EXPECT_EQ(text.Runs[4].Sprite, 2);
}

TEST(RichText, WhatIsNoTagOfOursStaysInTheText)
{
    for (const char* shown : {"3 < 4 and 5 > 2", "<unknown>", "<color=nonsense>x", "<sprite=-1>", "<sprite=a>", "a<b"})
    {
        const RichText text = ParseRichText(shown);
        EXPECT_EQ(text.Plain(), shown) << shown;
        // A negative Sprite marks a run of text.
        for (const auto& run : text.Runs)
            EXPECT_LT(run.Sprite, 0) << shown;
    }
    // A closing tag with nothing open is harmless.
    EXPECT_EQ(ParseRichText("</b></color></link>plain").Plain(), "plain");
}

TEST(RichText, ReadsColoursByDigitsAndByName)
{
    struct Case
    {
        const char* Text;
        std::optional<Color> Expected;
    };
    // Short forms double each digit, so F80 becomes FF8800. A fourth pair is alpha: 80 is 128 of
    // 255. Quotes and letter case do not matter for names.
    const Case cases[] = {
        {"#FF8000", Color::Hex(0xFF8000)}, {"#ff8000", Color::Hex(0xFF8000)},
        {"#F80", Color::Hex(0xFF8800)},    {"#33304A80", Color::Hex(0x33304A, 128.0f / 255.0f)},
        {"yellow", Color::Hex(0xFFFF00)},  {"\"White\"", Color::Hex(0xFFFFFF)},
        {"#12345", std::nullopt},          {"#GGGGGG", std::nullopt},
        {"chartreusish", std::nullopt},    {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseColor(c.Text), c.Expected) << c.Text;
}

} // namespace
} // namespace brindle
