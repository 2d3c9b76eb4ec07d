#pragma once

#include <cstddef>
#include <vector>

namespace brindle::score
{

// Samples of one sound, interleaved when there are two channels, full scale at ±1.
struct Sound
{
    static constexpr int Rate = 44100;

    int Channels = 1;
    std::vector<float> Samples;

    std::size_t Frames() const { return Samples.size() / std::size_t(Channels); }
    double Seconds() const { return double(Frames()) / Rate; }
    float& At(std::size_t frame, int channel) { return Samples[frame * std::size_t(Channels) + std::size_t(channel)]; }
    float At(std::size_t frame, int channel) const
    {
        return Samples[frame * std::size_t(Channels) + std::size_t(channel)];
    }
};

// The highest absolute sample.
double Peak(const Sound& sound);
// Over every sample of every channel.
double Rms(const Sound& sound);
double ToDecibels(double amplitude);
double FromDecibels(double decibels);

} // namespace brindle::score
