/*
 * Builds a WAV file in memory, so that the audio tests can load clips of any length they need
 * without files on disk.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace brindle
{

// A WAV file of a soft tone, 16-bit mono.
inline std::string Tone(double seconds, int rate = 22050)
{
    const auto samples = std::uint32_t(seconds * rate);
    std::string file;
    // Writes the low byte first, as WAV demands.
    auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file += char((value >> (8 * i)) & 0xFF);
    };
    file += "RIFF";
    // The size leaves out the first 8 bytes: 36 of header and 2 for each sample.
    put(36 + samples * 2, 4);
    file += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(std::uint32_t(rate), 4);
    put(std::uint32_t(rate * 2), 4);
    put(2, 2);
    put(16, 2);
    file += "data";
    put(samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i)
        put(std::uint16_t(std::int16_t(3000 * std::sin(i * 0.05))), 2);
    return file;
}

} // namespace brindle
