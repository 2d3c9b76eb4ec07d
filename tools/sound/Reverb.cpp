/*
 * Computes stereo reverberation one frame at a time. Each channel runs through a predelay and its
 * diffusers into four of the eight lines, left into the even ones and right into the odd; the
 * lines' damped outputs are mixed and fed back. The constructor fixes the lengths and gains, and
 * Process carries all state from frame to frame, so frames must come in order.
 */
#include "sound/Reverb.h"

#include <cmath>

namespace brindle::score
{
namespace
{

// Delay lengths in samples at 44.1 kHz for the largest room; no two share a factor, so their echoes never line up.
constexpr std::array<int, 8> LineLengths = {1553, 1789, 2053, 2333, 2609, 2897, 3163, 3449};
constexpr std::array<std::array<int, 3>, 2> DiffuserLengths = {{{223, 379, 557}, {241, 397, 571}}};
constexpr float DiffuserGain = 0.6f;
// Keeps the room's answer near the loudness of what went in.
constexpr float Wet = 0.35f;

// Mixes eight values so that each reaches every line, keeping their energy.
void Hadamard(std::array<float, 8>& v)
{
    // Three passes of sums and differences, at spans 1, 2 and 4. A lone 1 becomes 0.354 in all
    // eight places, whose squares again add up to 1.
    for (int span = 1; span < 8; span *= 2)
        for (int i = 0; i < 8; i += 2 * span)
            for (int j = i; j < i + span; ++j)
            {
                const float a = v[j];
                const float b = v[j + span];
                v[j] = a + b;
                v[j + span] = a - b;
            }
    for (float& x : v)
        x *= 0.35355339f; // 1 / sqrt(8)
}

} // namespace

Room::Room(const Reverb& settings, int rate)
{
    const double scale = double(rate) / 44100.0;
    const double size = 0.35 + 0.65 * settings.Size;
    _decaySeconds = 0.4 + 3.6 * std::pow(settings.Size, 1.5);
    _predelaySeconds = settings.Predelay;
    _damp = float(0.05 + 0.6 * settings.Damp);
    // A delay of n slots returns what was written n frames ago, so a predelay of 0 still takes one
    // frame.
    for (auto& delay : _predelay)
        delay = Delay(std::size_t(settings.Predelay * rate) + 1);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < Diffusers; ++i)
            _diffusers[c][i] = Delay(std::size_t(DiffuserLengths[c][i] * scale * size));
    for (int i = 0; i < Lines; ++i)
    {
        const auto length = std::size_t(LineLengths[i] * scale * size);
        _lines[i] = Delay(length);
        // Each pass loses its share of 60 dB: with a decay of 4 seconds at 44.1 kHz, the
        // 1553-sample line keeps about 0.94.
        _gains[i] = float(std::pow(10.0, -3.0 * double(length) / (_decaySeconds * rate)));
    }
}

float Room::Diffuse(int channel, float value)
{
    for (Delay& delay : _diffusers[channel])
    {
        const float delayed = delay.Read();
        const float w = value + DiffuserGain * delayed;
        delay.Write(w);
        value = delayed - DiffuserGain * w;
    }
    return value;
}

void Room::Process(float inLeft, float inRight, float& outLeft, float& outRight)
{
    const float left = _predelay[0].Read();
    const float right = _predelay[1].Read();
    _predelay[0].Write(inLeft);
    _predelay[1].Write(inRight);
    const float in[2] = {Diffuse(0, left), Diffuse(1, right)};

    std::array<float, Lines> out;
    for (int i = 0; i < Lines; ++i)
    {
        const float delayed = _lines[i].Read();
        out[i] = delayed;
        _lowpass[i] = delayed * (1.0f - _damp) + _lowpass[i] * _damp;
    }
    // Mixed in a copy, because _lowpass is the filters' memory for the next frame.
    std::array<float, Lines> mixed = _lowpass;
    Hadamard(mixed);
    for (int i = 0; i < Lines; ++i)
        _lines[i].Write(in[i % 2] * 0.5f + _gains[i] * mixed[i]);

    outLeft = Wet * (out[0] + out[2] + out[4] + out[6]) * 0.5f;
    outRight = Wet * (out[1] + out[3] + out[5] + out[7]) * 0.5f;
}

} // namespace brindle::score
