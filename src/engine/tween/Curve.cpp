/*
 * Stores keyframes in order of time and interpolates between neighbouring ones with cubic Hermite
 * pieces. Add keeps the times sorted and distinct, and Evaluate relies on both for its binary
 * search and its division.
 */
#include "engine/tween/Curve.h"

#include <algorithm>

namespace brindle
{

Curve::Curve(std::initializer_list<Keyframe> keys)
{
    // Goes through Add, so keys may be given in any order, and the later of two at the same time
    // wins.
    for (const Keyframe& key : keys)
        Add(key);
}

void Curve::Add(Keyframe key)
{
    const auto at = std::lower_bound(_keys.begin(), _keys.end(), key.Time,
                                     [](const Keyframe& k, float time) { return k.Time < time; });
    if (at != _keys.end() && at->Time == key.Time)
        *at = key;
    else
        _keys.insert(at, key);
}

float Curve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0.0f;
    if (time <= _keys.front().Time)
        return _keys.front().Value;
    if (time >= _keys.back().Time)
        return _keys.back().Value;
    // The checks above leave a time strictly between the first and last keys, so there is a key on
    // each side. On an inner key, that key becomes `a` and t is 0.
    const auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.Time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // Never 0, as no two keys share a time.
    const float span = b.Time - a.Time;
    const float t = (time - a.Time) / span;
    // Cubic Hermite: the tangents are slopes in value per unit of time, so they scale with the span.
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h11 = t3 - t2;
    return h00 * a.Value + h10 * span * a.OutTangent + h01 * b.Value + h11 * span * b.InTangent;
}

Curve Curve::Linear(float from, float to)
{
    // With both tangents equal to the slope, the cubic becomes a straight line: from 2 to 6, time
    // 0.25 gives 3.
    return Curve{{0.0f, from, to - from, to - from}, {1.0f, to, to - from, to - from}};
}

Curve Curve::EaseInOut(float from, float to)
{
    return Curve{{0.0f, from, 0.0f, 0.0f}, {1.0f, to, 0.0f, 0.0f}};
}

} // namespace brindle
