/*
 * Expands a seed into two words of state and draws every value through NextUInt, which advances
 * them. Each draw therefore shifts all later results, and the rejection loops use a varying number
 * of draws.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace brindle
{
namespace
{

// Advances x in place, so two calls in a row give different words. The state thus can't be all
// zero, from which the generator would never leave zero.
std::uint64_t SplitMix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

void Random::SetSeed(std::uint64_t seed)
{
    _state[0] = SplitMix(seed);
    _state[1] = SplitMix(seed);
}

std::uint32_t Random::NextUInt()
{
    // xorshift128+, upper half: fast, and good enough for games.
    std::uint64_t s1 = _state[0];
    const std::uint64_t s0 = _state[1];
    _state[0] = s0;
    s1 ^= s1 << 23;
    _state[1] = s1 ^ s0 ^ (s1 >> 18) ^ (s0 >> 5);
    return std::uint32_t((_state[1] + s0) >> 32);
}

float Random::Value()
{
    // 24 bits fill a float's mantissa exactly, so the result is never rounded up to 1.
    return float(NextUInt() >> 8) * (1.0f / 16777216.0f);
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    const std::uint64_t span = std::uint64_t(std::int64_t(max) - std::int64_t(min));
    // Scales the draw instead of taking a remainder: for 0 to 10, a draw of 2147483648 gives 5 and
    // the highest gives 9.
    return int(std::int64_t(min) + std::int64_t((std::uint64_t(NextUInt()) * span) >> 32));
}

float Random::Range(float min, float max)
{
    // The highest draws round up to 2^32 as floats, making t exactly 1 and max reachable.
    const float t = float(NextUInt()) * (1.0f / 4294967295.0f);
    return min + (max - min) * t;
}

Vector2 Random::InsideUnitCircle()
{
    for (;;)
    {
        // Braces fix the order of the draws, x before y, which keeps the sequence repeatable.
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f)
            return p;
    }
}

Vector3 Random::InsideUnitSphere()
{
    for (;;)
    {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f)
            return p;
    }
}

Vector3 Random::OnUnitSphere()
{
    for (;;)
    {
        const Vector3 p = InsideUnitSphere();
        const float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        // Points too near the centre are drawn again, as dividing by a length of 0 gives no
        // direction.
        if (length > 1e-4f)
            return p / length;
    }
}

} // namespace brindle
