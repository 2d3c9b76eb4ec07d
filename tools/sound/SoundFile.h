#pragma once

#include "sound/Sound.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace brindle::score
{

// 16-bit PCM WAV.
std::string EncodeWav(const Sound& sound);
// Ogg Vorbis, at a quality that keeps a tune small and clean.
std::string EncodeOgg(const Sound& sound, std::uint32_t serial = 1);

// Read back what the encoders write (16-bit PCM WAV; any Ogg Vorbis at 44.1 kHz). Throw std::runtime_error naming
// `name`.
Sound DecodeWav(std::string_view file, const std::string& name);
Sound DecodeOgg(std::string_view file, const std::string& name);

// Writes the sound in the format its extension names, .wav or .ogg, through a temporary file, so that a reader never
// sees half a sound.
void WriteSound(const std::filesystem::path& path, const Sound& sound);

} // namespace brindle::score
