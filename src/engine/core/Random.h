#pragma once

#include "engine/math/Vectors.h"

#include <cstdint>

namespace brindle
{

// The engine's random generator. Its sequence depends only on the seed, on every machine.
class Random
{
public:
    explicit Random(std::uint64_t seed = 1) { SetSeed(seed); }

    void SetSeed(std::uint64_t seed);

    std::uint32_t NextUInt();
    // From 0 up to, but not including, 1.
    float Value();
    // From min up to, but not including, max; min when max <= min.
    int Range(int min, int max);
    // From min to max, both included.
    float Range(float min, float max);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::uint64_t _state[2] = {};
};

} // namespace brindle
