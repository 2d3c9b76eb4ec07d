#pragma once

#include <cctype>
#include <cstddef>
#include <string_view>

namespace brindle::scan
{

// Reads exactly `digits` decimal digits at `at`, moving past them.
inline bool ReadDigits(std::string_view text, std::size_t& at, int digits, int& value)
{
    if (at + std::size_t(digits) > text.size())
        return false;
    value = 0;
    for (int i = 0; i < digits; ++i)
    {
        const char c = text[at++];
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// Moves past `c` if it stands at `at`.
inline bool Expect(std::string_view text, std::size_t& at, char c)
{
    if (at >= text.size() || text[at] != c)
        return false;
    ++at;
    return true;
}

} // namespace brindle::scan
