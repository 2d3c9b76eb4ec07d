/*
 * Makes, reads and writes 16-byte identities whose bytes appear in the text in array order. Parse
 * and ToString share IsHyphenAt, so hyphens are expected exactly where they are written.
 */
#include "model/Guid.h"

#include "engine/core/Random.h"

namespace brindle
{
namespace
{

// The byte index of each pair of hexadecimal digits in the hyphenated form.
constexpr bool IsHyphenAt(std::size_t at)
{
    return at == 8 || at == 13 || at == 18 || at == 23;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

Guid Guid::NewGuid(Random& random)
{
    Guid guid;
    // Four draws fill the 16 bytes, lowest byte first: 0x11223344 is stored as 44 33 22 11.
    for (std::size_t i = 0; i < guid.Bytes.size(); i += 4)
    {
        const std::uint32_t bits = random.NextUInt();
        for (std::size_t j = 0; j < 4; ++j)
            guid.Bytes[i + j] = std::uint8_t(bits >> (8 * j));
    }
    // The high half becomes the version, 4: 0xAB turns into 0x4B.
    guid.Bytes[6] = std::uint8_t((guid.Bytes[6] & 0x0F) | 0x40);
    // The top two bits become 10, the variant: 0xFF turns into 0xBF.
    guid.Bytes[8] = std::uint8_t((guid.Bytes[8] & 0x3F) | 0x80);
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text)
{
    // 36 characters less 4 hyphens leave 32 digits, or 16 pairs, so the byte index below stays
    // inside the array.
    if (text.size() != 36)
        return std::nullopt;
    Guid guid;
    std::size_t byte = 0;
    for (std::size_t at = 0; at < text.size();)
    {
        if (IsHyphenAt(at))
        {
            if (text[at] != '-')
                return std::nullopt;
            ++at;
            continue;
        }
        const int high = HexValue(text[at]);
        const int low = at + 1 < text.size() ? HexValue(text[at + 1]) : -1;
        if (high < 0 || low < 0)
            return std::nullopt;
        guid.Bytes[byte++] = std::uint8_t(high * 16 + low);
        at += 2;
    }
    return guid;
}

std::string Guid::ToString() const
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < Bytes.size(); ++i)
    {
        // The length so far is the position of the next character: after four bytes it is 8, so a
        // hyphen comes first.
        if (IsHyphenAt(text.size()))
            text += '-';
        text += digits[Bytes[i] >> 4];
        text += digits[Bytes[i] & 0x0F];
    }
    return text;
}

} // namespace brindle
