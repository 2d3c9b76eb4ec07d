#pragma once

#include <string>
#include <string_view>

namespace brindle::utf8
{

inline constexpr char32_t Replacement = U'\uFFFD';

// Reads one code point at `at` and moves past it; a malformed sequence gives Replacement and skips one byte.
char32_t Next(std::string_view text, std::size_t& at);

void Append(std::string& out, char32_t codePoint);

// Byte offset where the code point before `at` starts.
std::size_t Previous(std::string_view text, std::size_t at);

std::size_t Length(std::string_view text);

} // namespace brindle::utf8
