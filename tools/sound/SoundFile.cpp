/*
 * Turns sounds into the bytes of WAV or Ogg Vorbis files and back, and writes them to disk.
 * WriteSound has Encode pick the format by extension, then puts the finished bytes in place
 * through a temporary file. WAV is built and parsed by hand with the little-endian helpers, while
 * Ogg goes through the Vorbis libraries. Lossy coding can raise peaks, so EncodeOgg decodes its
 * own output, measures it and codes a quieter copy until it fits the ceiling. Both decoders accept
 * 44.1 kHz mono or stereo only and report faults by throwing std::runtime_error.
 */
#include "sound/SoundFile.h"

#include <fmt/format.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

namespace brindle::score
{
namespace
{

// About 125 kbit/s for a stereo tune: clean for soft music, a tenth of the size of a WAV.
constexpr float OggQuality = 0.5f;
// Frames handed to the encoder at a time; it affects the feeding loop, not the size of Vorbis's
// own blocks.
constexpr int OggBlock = 1024;
// Each attempt lowers the sound by the overshoot it measured, which nearly always suffices at once.
constexpr int MostOggAttempts = 4;

void Put(std::string& out, std::uint32_t value, int bytes)
{
    // Lowest byte first, as WAV wants: 44100 (0xAC44) in four bytes becomes 44 AC 00 00.
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

// The inverse of Put, for up to four bytes. It does not check the range, so callers make sure that
// at + bytes lies within the input.
std::uint32_t Get(std::string_view in, std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    // The step through uint8_t keeps a byte of 0x80 or more from sign-extending and setting all
    // the higher bits.
    for (int i = 0; i < bytes; ++i)
        value |= std::uint32_t(std::uint8_t(in[at + std::size_t(i)])) << (8 * i);
    return value;
}

std::int16_t ToPcm(float sample)
{
    // Clamping comes first because a sample beyond full scale would not fit 16 bits: 1.5 becomes
    // 32767, and −1.5 becomes −32767.
    return std::int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

// A read position in a file held in memory. The view owns nothing, so the bytes must outlive the
// decoding.
struct Reader
{
    std::string_view File;
    std::size_t At = 0;
};

std::size_t ReadOgg(void* into, std::size_t size, std::size_t count, void* source)
{
    auto& reader = *static_cast<Reader*>(source);
    // At never passes the end, since it advances only by what was copied; at the end this gives 0,
    // which vorbisfile takes as the end of the file.
    const std::size_t bytes = std::min(size * count, reader.File.size() - reader.At);
    std::memcpy(into, reader.File.data() + reader.At, bytes);
    reader.At += bytes;
    return size == 0 ? 0 : bytes / size;
}

} // namespace

std::string EncodeWav(const Sound& sound)
{
    // Two bytes a sample, over all channels: 100 stereo frames make 400 bytes of data, a RIFF size
    // of 436 and a file of 444.
    const auto data = std::uint32_t(sound.Samples.size() * 2);
    const auto channels = std::uint32_t(sound.Channels);
    std::string out;
    out.reserve(44 + data);
    out += "RIFF";
    Put(out, 36 + data, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2); // PCM
    Put(out, channels, 2);
    Put(out, Sound::Rate, 4);
    // Bytes per second, then bytes per frame: 176400 and 4 for stereo.
    Put(out, Sound::Rate * channels * 2, 4);
    Put(out, channels * 2, 2);
    Put(out, 16, 2);
    out += "data";
    Put(out, data, 4);
    for (float sample : sound.Samples)
        Put(out, std::uint16_t(ToPcm(sample)), 2);
    return out;
}

Sound DecodeWav(std::string_view file, const std::string& name)
{
    auto fail = [&](std::string_view what) { return std::runtime_error(fmt::format("{}: {}", name, what)); };
    if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE")
        throw fail("not a WAV file");
    Sound sound;
    bool format = false;
    // The loop runs only while a whole eight-byte chunk header is left, which keeps both reads
    // below in range. Chunks other than the format and the samples are skipped.
    for (std::size_t at = 12; at + 8 <= file.size();)
    {
        const std::string_view id = file.substr(at, 4);
        const std::size_t size = Get(file, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > file.size())
            throw fail(fmt::format("its {} chunk runs past the end", id));
        if (id == "fmt ")
        {
            if (size < 16 || Get(file, body, 2) != 1 || Get(file, body + 14, 2) != 16)
                throw fail("not 16-bit PCM");
            sound.Channels = int(Get(file, body + 2, 2));
            if (Get(file, body + 4, 4) != Sound::Rate || (sound.Channels != 1 && sound.Channels != 2))
                throw fail("not 44.1 kHz mono or stereo");
            format = true;
        }
        else if (id == "data")
        {
            // The channel count must be known and checked before the samples mean anything.
            if (!format)
                throw fail("its samples come before their format");
            sound.Samples.resize(size / 2);
            // Going through int16_t restores the sign: 0xFFFF becomes −1, not 65535. Dividing by
            // 32768 maps the lowest value to exactly −1.
            for (std::size_t i = 0; i < sound.Samples.size(); ++i)
                sound.Samples[i] = float(std::int16_t(Get(file, body + 2 * i, 2))) / 32768.0f;
            return sound;
        }
        // Chunks are padded to an even length, and the pad byte is not counted in their size: a
        // body at 20 with 5 bytes puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    throw fail("it has no samples");
}

namespace
{

// Codes the sound as it is.
std::string CodeOgg(const Sound& sound)
{
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, sound.Channels, Sound::Rate, OggQuality) != 0)
    {
        vorbis_info_clear(&info);
        throw std::runtime_error("The Vorbis encoder refused its settings");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string out;
    // Copies the page at once, because its pointers lead into memory of the stream that later
    // calls reuse.
    auto take = [&](const ogg_page& page) {
        out.append(reinterpret_cast<const char*>(page.header), std::size_t(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), std::size_t(page.body_len));
    };
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing forces the three headers out even though their page is not full, so that the audio
    // starts on a fresh page as Ogg Vorbis requires.
    while (ogg_stream_flush(&stream, &page) != 0)
        take(page);

    const std::size_t frames = sound.Frames();
    for (std::size_t done = 0;; done += OggBlock)
    {
        // For 2500 frames the counts are 1024, 1024, 452 and then 0; an empty sound gives 0 at
        // once.
        const std::size_t count = done < frames ? std::min<std::size_t>(OggBlock, frames - done) : 0;
        if (count > 0)
        {
            float** buffer = vorbis_analysis_buffer(&dsp, int(count));
            for (std::size_t i = 0; i < count; ++i)
                for (int c = 0; c < sound.Channels; ++c)
                    buffer[c][i] = sound.At(done + i, c);
        }
        // Zero frames tells the encoder that the sound has ended.
        vorbis_analysis_wrote(&dsp, int(count));
        // The encoder buffers its input, so one write may yield no block or several; each is
        // drained before more goes in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1)
        {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1)
            {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                    take(page);
            }
        }
        if (count == 0)
            break;
    }
    // Pages so far came out only as they filled up; this writes what is left.
    while (ogg_stream_flush(&stream, &page) != 0)
        take(page);

    // Torn down in the reverse order of setup, as the block depends on the encoder state and that
    // on the info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

} // namespace

Sound DecodeOgg(std::string_view file, const std::string& name)
{
    Reader reader{file};
    OggVorbis_File vorbis;
    // Without a seek callback vorbisfile reads straight through, and without a close callback it
    // leaves the reader alone.
    const ov_callbacks callbacks = {ReadOgg, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&reader, &vorbis, nullptr, 0, callbacks) != 0)
        throw std::runtime_error(fmt::format("{}: not an Ogg Vorbis file", name));
    const vorbis_info* info = ov_info(&vorbis, -1);
    Sound sound;
    sound.Channels = info->channels;
    if (info->rate != Sound::Rate || (sound.Channels != 1 && sound.Channels != 2))
    {
        ov_clear(&vorbis);
        throw std::runtime_error(fmt::format("{}: not 44.1 kHz mono or stereo", name));
    }
    for (;;)
    {
        float** pcm = nullptr;
        int section = 0;
        // Returns frames per channel, at most 4096 and often fewer, so only 0 means the end.
        const long got = ov_read_float(&vorbis, &pcm, 4096, &section);
        if (got < 0)
        {
            ov_clear(&vorbis);
            throw std::runtime_error(fmt::format("{}: damaged Vorbis data", name));
        }
        if (got == 0)
            break;
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < sound.Channels; ++c)
                sound.Samples.push_back(pcm[c][i]);
    }
    ov_clear(&vorbis);
    return sound;
}

std::string EncodeOgg(const Sound& sound, double ceiling)
{
    Sound lowered = sound;
    for (int attempt = 0; attempt < MostOggAttempts; ++attempt)
    {
        std::string file = CodeOgg(lowered);
        const double peak = Peak(DecodeOgg(file, "the coded sound"));
        if (peak <= ceiling)
            return file;
        // Scales by the measured overshoot and 1% more: a peak of 1.0 under a ceiling of 0.8
        // multiplies each sample by 0.792. The cuts add up over the attempts, but each one codes
        // from uncompressed samples, so coding losses do not.
        for (float& sample : lowered.Samples)
            sample = float(sample * ceiling / peak * 0.99);
    }
    throw std::runtime_error(
        fmt::format("The sound rises above its ceiling of {:.1f} dBFS however it is coded", ToDecibels(ceiling)));
}

// The extension includes its dot and must be lower case. The ceiling, a linear amplitude, matters
// only for Ogg.
std::string Encode(std::string_view extension, const Sound& sound, double ceiling)
{
    if (extension == ".wav")
        return EncodeWav(sound);
    if (extension == ".ogg")
        return EncodeOgg(sound, ceiling);
    throw std::runtime_error(fmt::format("a sound is written as .wav or .ogg, not as {}", extension));
}

void WriteSound(const std::filesystem::path& path, const Sound& sound, double ceiling)
{
    // Encoding comes before any file is opened, so a sound that cannot be coded leaves the disk
    // untouched.
    const std::string file = Encode(path.extension().string(), sound, ceiling);

    // Two builds may render the same sound at once: each writes its own temporary file.
    auto temporary = path;
    temporary += fmt::format(".{}.part", ::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(file.data(), std::streamsize(file.size()));
        // Closing flushes the last buffered bytes, so the check after it also catches a disk that
        // fills up at the end.
        out.close();
        if (!out)
        {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error(fmt::format("{} could not be written", path.string()));
        }
    }
    // The temporary file sits in the same directory, so this replaces the target in one step and
    // readers never see it half written.
    std::filesystem::rename(temporary, path);
}

} // namespace brindle::score
