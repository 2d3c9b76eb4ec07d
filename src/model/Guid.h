#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brindle
{

class Random;

// A 128-bit identity, written as 36 lower-case hexadecimal characters with hyphens.
struct Guid
{
    std::array<std::uint8_t, 16> Bytes{};

    // A random one of version 4, drawn from the given generator.
    static Guid NewGuid(Random& random);
    // Reads the hyphenated form of either case; nothing for anything else.
    static std::optional<Guid> Parse(std::string_view text);
    std::string ToString() const;

    bool operator==(const Guid&) const = default;
};

} // namespace brindle
