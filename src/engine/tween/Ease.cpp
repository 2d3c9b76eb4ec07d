/*
 * Maps a linear fraction of time to an eased one, and converts easing shapes to and from their
 * names. Evaluate pins both ends and then picks a formula; the power and bounce shapes share the
 * helpers above it, where "Out" is "In" turned around and "InOut" joins two half-size copies at
 * 0.5. The name table is searched in both directions.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace brindle
{
namespace
{

constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas that meet at 1, with low points at 0, 0.75, 0.9375 and 0.984375. As n is d
// squared, the first reaches 1 at t = 1 / d.
float OutBounce(float t)
{
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d)
    {
        // Moves t so that 0 is the middle of this arc. At its edges t is 0.5 / d away, giving 0.25
        // + 0.75 = 1, which joins it to its neighbours.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d)
    {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Repeated multiplication, enough for the small whole exponents used here; n = 0 gives 1.
float Power(float t, int n)
{
    float r = 1.0f;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}

float In(int power, float t)
{
    return Power(t, power);
}

// In seen from the other end: Out(p, t) = 1 - In(p, 1 - t).
float Out(int power, float t)
{
    return 1.0f - Power(1.0f - t, power);
}

// The factor 2^(power - 1) brings the first half to exactly 0.5 at the middle, where the second
// takes over. For power 2, t = 0.25 gives 2 * 0.0625 = 0.125.
float InOut(int power, float t)
{
    return t < 0.5f ? Power(2.0f, power - 1) * Power(t, power) : 1.0f - Power(-2.0f * t + 2.0f, power) * 0.5f;
}

// A new shape needs an entry here as well as a case in Evaluate; without one EaseFromName does not
// find it and EaseName calls it "Linear". The order does not matter.
constexpr std::pair<Ease, std::string_view> Names[] = {
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},         {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},   {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},       {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},           {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},     {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
};

} // namespace

float Evaluate(Ease ease, float t, float overshoot)
{
    // Written as a negation so that NaN gives 0 too. Pinning the ends matters for shapes that miss
    // them: InExpo at 0 would be 2^-10, about 0.001. It also keeps the square roots of the Circ
    // shapes from going negative.
    if (!(t > 0.0f))
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    const float s = overshoot;
    switch (ease)
    {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * Pi * 0.5f);
    case Ease::OutSine: return std::sin(t * Pi * 0.5f);
    case Ease::InOutSine: return -(std::cos(Pi * t) - 1.0f) * 0.5f;
    case Ease::InQuad: return In(2, t);
    case Ease::OutQuad: return Out(2, t);
    case Ease::InOutQuad: return InOut(2, t);
    case Ease::InCubic: return In(3, t);
    case Ease::OutCubic: return Out(3, t);
    case Ease::InOutCubic: return InOut(3, t);
    case Ease::InQuart: return In(4, t);
    case Ease::OutQuart: return Out(4, t);
    case Ease::InOutQuart: return InOut(4, t);
    case Ease::InQuint: return In(5, t);
    case Ease::OutQuint: return Out(5, t);
    case Ease::InOutQuint: return InOut(5, t);
    case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                        : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) * 0.5f;
    // The squared term pulls the value below 0 first: with the default overshoot, t = 0.5 gives
    // about -0.088. OutBack mirrors this and rises above 1.
    case Ease::InBack: return (s + 1.0f) * t * t * t - s * t * t;
    case Ease::OutBack:
    {
        const float u = t - 1.0f;
        return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    case Ease::InOutBack:
    {
        // A stronger pull, as each half is drawn at half height. Both halves give 0.5 at the
        // middle, whatever k is.
        const float k = s * 1.525f;
        return t < 0.5f ? (4.0f * t * t * ((k + 1.0f) * 2.0f * t - k)) * 0.5f
                        : ((2.0f * t - 2.0f) * (2.0f * t - 2.0f) * ((k + 1.0f) * (t * 2.0f - 2.0f) + k) + 2.0f) * 0.5f;
    }
    case Ease::InElastic:
    {
        // The overshoot widens the swing: 1.70158 gives the usual shape.
        const float amplitude = std::max(1.0f, s / DefaultOvershoot);
        // The power of two grows the swing towards the end, and the sine repeats every 0.3 of t.
        // At t = 1 its angle is -0.75 * 2 pi / 3, a quarter turn back, so the usual amplitude of 1
        // lands on 1.
        return -amplitude * std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * Pi / 3.0f));
    }
    case Ease::OutElastic:
    {
        // An overshoot below the default does not flatten the swing; twice the default doubles it.
        const float amplitude = std::max(1.0f, s / DefaultOvershoot);
        return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * Pi / 3.0f)) + 1.0f;
    }
    case Ease::InOutElastic:
    {
        const float amplitude = std::max(1.0f, s / DefaultOvershoot);
        // Gives a swing every 0.225 of t. With amplitude 1 both halves meet at 0.5.
        const float c = 2.0f * Pi / 4.5f;
        return t < 0.5f
                   ? -amplitude * (std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) * 0.5f
                   : amplitude * (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c)) * 0.5f +
                         1.0f;
    }
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        // Each half runs a full bounce at twice the speed and half the height.
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
    }
    // Only for a value that is not one of the enumerators; it is treated as linear.
    return t;
}

// The spelling must match exactly, case included. Without a match, result keeps its old value.
bool EaseFromName(std::string_view name, Ease& result)
{
    for (const auto& [ease, spelling] : Names)
        if (spelling == name)
        {
            result = ease;
            return true;
        }
    return false;
}

// The view points at a string literal, so it stays valid for the whole run of the program.
std::string_view EaseName(Ease ease)
{
    for (const auto& [e, spelling] : Names)
        if (e == ease)
            return spelling;
    return "Linear";
}

} // namespace brindle
