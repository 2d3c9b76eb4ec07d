#pragma once

#include "sound/Sound.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace brindle::score
{

// 16-bit PCM WAV.
std::string EncodeWav(const Sound& sound);
// Ogg Vorbis, at a quality that keeps a tune small and clean. The coder overshoots a little at loud moments: when
// the decoded sound would rise above `ceiling` (full scale 1), the whole sound is lowered by that much and coded again.
std::string EncodeOgg(const Sound& sound, double ceiling = 1.0);
// In the format the extension names, ".wav" or ".ogg".
std::string Encode(std::string_view extension, const Sound& sound, double ceiling = 1.0);

// Read back what the encoders write (16-bit PCM WAV; any Ogg Vorbis at 44.1 kHz). Throw std::runtime_error naming
// `name`.
Sound DecodeWav(std::string_view file, const std::string& name);
Sound DecodeOgg(std::string_view file, const std::string& name);

// Writes the sound in the format its extension names, through a temporary file, so that a reader never sees half a
// sound.
void WriteSound(const std::filesystem::path& path, const Sound& sound, double ceiling = 1.0);

} // namespace brindle::score
