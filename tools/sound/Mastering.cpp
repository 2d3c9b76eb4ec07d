#include "sound/Mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace brindle::score
{
namespace
{

constexpr double LookAheadSeconds = 0.002;
constexpr double RecoverySeconds = 0.08;
constexpr double Pi = 3.14159265358979323846;

} // namespace

void FoldInto(Sound& sound, std::size_t frames)
{
    if (frames == 0 || sound.Frames() <= frames)
    {
        sound.Samples.resize(frames * std::size_t(sound.Channels), 0.0f);
        return;
    }
    for (std::size_t frame = frames; frame < sound.Frames(); ++frame)
        for (int c = 0; c < sound.Channels; ++c)
            sound.At(frame % frames, c) += sound.At(frame, c);
    sound.Samples.resize(frames * std::size_t(sound.Channels));
}

void TrimTail(Sound& sound, double decibels)
{
    const double threshold = Peak(sound) * FromDecibels(-decibels);
    std::size_t last = sound.Frames();
    while (last > 0)
    {
        bool loud = false;
        for (int c = 0; c < sound.Channels; ++c)
            loud = loud || std::abs(sound.At(last - 1, c)) > threshold;
        if (loud)
            break;
        --last;
    }
    sound.Samples.resize(last * std::size_t(sound.Channels));
}

void Scale(Sound& sound, double factor)
{
    for (float& sample : sound.Samples)
        sample = float(sample * factor);
}

void Limit(Sound& sound, double ceiling)
{
    const std::size_t frames = sound.Frames();
    if (frames == 0)
        return;
    const auto window = std::max<std::size_t>(1, std::size_t(LookAheadSeconds * Sound::Rate));

    // The gain each frame needs on its own, from the louder channel.
    std::vector<double> needed(frames, 1.0);
    for (std::size_t f = 0; f < frames; ++f)
    {
        double loudest = 0.0;
        for (int c = 0; c < sound.Channels; ++c)
            loudest = std::max(loudest, double(std::abs(sound.At(f, c))));
        if (loudest > ceiling)
            needed[f] = ceiling / loudest;
    }

    // The lowest need over each frame and the window after it, so that the gain is down before a peak arrives.
    std::vector<double> ahead(frames);
    std::deque<std::size_t> lowest;
    for (std::size_t f = frames; f-- > 0;)
    {
        while (!lowest.empty() && needed[lowest.back()] >= needed[f])
            lowest.pop_back();
        lowest.push_back(f);
        while (lowest.front() >= f + window)
            lowest.pop_front();
        ahead[f] = needed[lowest.front()];
    }

    // Recovers slowly; never above what the look-ahead asks.
    const double recovery = 1.0 - std::exp(-1.0 / (RecoverySeconds * Sound::Rate));
    double gain = ahead[0];
    for (std::size_t f = 0; f < frames; ++f)
    {
        gain = std::min(ahead[f], gain + (1.0 - gain) * recovery);
        ahead[f] = gain;
    }

    // Averaged over the window behind each frame. Every value in that average already looked ahead past the frame,
    // so the average is never above the frame's own need.
    double sum = ahead[0] * double(window);
    for (std::size_t f = 0; f < frames; ++f)
    {
        sum += ahead[f] - (f >= window ? ahead[f - window] : ahead[0]);
        const double smooth = std::min(sum / double(window), needed[f]);
        for (int c = 0; c < sound.Channels; ++c)
            sound.At(f, c) = float(sound.At(f, c) * smooth);
    }
}

void Fade(Sound& sound, double inSeconds, double outSeconds)
{
    const std::size_t frames = sound.Frames();
    auto shape = [](double u) { return 0.5 - 0.5 * std::cos(Pi * std::clamp(u, 0.0, 1.0)); };
    const auto in = std::min(frames, std::size_t(inSeconds * Sound::Rate));
    const auto out = std::min(frames, std::size_t(outSeconds * Sound::Rate));
    for (std::size_t f = 0; f < in; ++f)
        for (int c = 0; c < sound.Channels; ++c)
            sound.At(f, c) = float(sound.At(f, c) * shape(double(f) / double(in)));
    for (std::size_t f = 0; f < out; ++f)
        for (int c = 0; c < sound.Channels; ++c)
        {
            // The very last frame lands on silence.
            float& sample = sound.At(frames - 1 - f, c);
            sample = float(sample * shape(double(f) / double(out)));
        }
}

} // namespace brindle::score
