#pragma once

#include <initializer_list>
#include <vector>

namespace brindle
{

// A point of an authored curve, with the slopes on either side of it.
struct Keyframe
{
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;
    float OutTangent = 0.0f;
};

// An authored curve: cubic pieces between keyframes sorted by time; flat before the first and after the last.
class Curve
{
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe> keys);

    // Keeps the keys sorted by time; a key at a time already present replaces it.
    void Add(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }
    // 0 for an empty curve.
    float Evaluate(float time) const;

    // A straight line from (0, from) to (1, to).
    static Curve Linear(float from = 0.0f, float to = 1.0f);
    // Starts and ends flat.
    static Curve EaseInOut(float from = 0.0f, float to = 1.0f);

private:
    std::vector<Keyframe> _keys;
};

} // namespace brindle
