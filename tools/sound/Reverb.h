#pragma once

#include "sound/Score.h"

#include <algorithm>
#include <array>
#include <vector>

namespace brindle::score
{

// A soft stereo room: the input is smeared by a few all-pass filters, then circulates in eight delay lines that mix
// into each other and lose their highs a little on every pass.
class Room
{
public:
    Room(const Reverb& settings, int rate);

    // Takes one frame in and gives the room's answer to everything taken so far.
    void Process(float inLeft, float inRight, float& outLeft, float& outRight);

    // How long the room takes to fall silent (−60 dB) after its input stops.
    double DecaySeconds() const { return _decaySeconds; }
    double PredelaySeconds() const { return _predelaySeconds; }

private:
    struct Delay
    {
        std::vector<float> Buffer;
        std::size_t At = 0;

        explicit Delay(std::size_t length = 1) : Buffer(std::max<std::size_t>(length, 1), 0.0f) {}
        float Read() const { return Buffer[At]; }
        void Write(float value)
        {
            Buffer[At] = value;
            At = At + 1 == Buffer.size() ? 0 : At + 1;
        }
    };

    static constexpr int Lines = 8;
    static constexpr int Diffusers = 3;

    float Diffuse(int channel, float value);

    double _decaySeconds = 0.0;
    double _predelaySeconds = 0.0;
    float _damp = 0.0f;
    std::array<Delay, 2> _predelay;
    std::array<std::array<Delay, Diffusers>, 2> _diffusers;
    std::array<Delay, Lines> _lines;
    std::array<float, Lines> _gains{};
    std::array<float, Lines> _lowpass{};
};

} // namespace brindle::score
