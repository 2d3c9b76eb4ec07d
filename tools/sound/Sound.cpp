/*
 * Measures a sound's loudness as its peak or root mean square, and converts between linear
 * amplitude and decibels, where 1.0 is 0 dB.
 */
#include "sound/Sound.h"

#include <algorithm>
#include <cmath>

namespace brindle::score
{

double Peak(const Sound& sound)
{
    double peak = 0.0;
    for (float sample : sound.Samples)
        peak = std::max(peak, double(std::abs(sample)));
    return peak;
}

double Rms(const Sound& sound)
{
    if (sound.Samples.empty())
        return 0.0;
    double sum = 0.0;
    for (float sample : sound.Samples)
        sum += double(sample) * sample;
    return std::sqrt(sum / double(sound.Samples.size()));
}

double ToDecibels(double amplitude)
{
    // The logarithm of zero is not finite, so silence reads as −200 dB.
    return amplitude > 0.0 ? 20.0 * std::log10(amplitude) : -200.0;
}

double FromDecibels(double decibels)
{
    return std::pow(10.0, decibels / 20.0);
}

} // namespace brindle::score
