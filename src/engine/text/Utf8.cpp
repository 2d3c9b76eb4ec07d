/*
 * Converts between UTF-8 bytes and code points and steps through text by whole characters. Next
 * does the strict decoding and Length counts by calling it, while Previous only looks at byte
 * patterns.
 */
#include "engine/text/Utf8.h"

namespace brindle::utf8
{

// `at` must be inside the text. The lead byte tells how many bytes follow, and each adds six bits:
// E2 80 A6 gives 0x2, then 0x80, then 0x2026.
char32_t Next(std::string_view text, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int extra = 0;
    char32_t value = 0;
    if (lead < 0x80)
    {
        ++at;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0)
    {
        extra = 1;
        value = lead & 0x1F;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        extra = 2;
        value = lead & 0x0F;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        extra = 3;
        value = lead & 0x07;
    }
    else
    {
        // A stray continuation byte, or a byte that can start no sequence.
        ++at;
        return Replacement;
    }
    // The sequence would run past the end of the text; this must come before the bytes are read.
    if (at + extra >= text.size())
    {
        ++at;
        return Replacement;
    }
    for (int i = 1; i <= extra; ++i)
    {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80)
        {
            ++at;
            return Replacement;
        }
        value = (value << 6) | (next & 0x3F);
    }
    // Smallest value that needs each length. C0 80 decodes to 0, which fits in one byte, so it is
    // refused, as are surrogates and values above 0x10FFFF.
    static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (value < smallest[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    {
        ++at;
        return Replacement;
    }
    at += extra + 1;
    return value;
}

// Picks the shortest form by range and puts the high bits first: 0x2026 is written as E2 80 A6.
void Append(std::string& out, char32_t c)
{
    if (c < 0x80)
        out += static_cast<char>(c);
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Steps back once, then on over continuation bytes (10xxxxxx) to a lead byte or the start of the
// text. At 0 it stays at 0.
std::size_t Previous(std::string_view text, std::size_t at)
{
    if (at == 0)
        return 0;
    --at;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

// Counts code points, not bytes; every byte that Next skips as malformed counts as one.
std::size_t Length(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size();)
    {
        Next(text, at);
        ++count;
    }
    return count;
}

} // namespace brindle::utf8
