#pragma once

#include <string_view>

namespace brindle
{

// Easing shapes. "In" starts slow, "Out" ends slow, "InOut" does both. A tween that sets none uses OutQuad.
enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How far Back overshoots, and how far Elastic swings, unless a tween says otherwise.
inline constexpr float DefaultOvershoot = 1.70158f;

// The eased fraction for t from 0 to 1. Back and Elastic leave 0..1 on the way; every shape gives 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);
// "OutQuad", "InOutSine"...; false when there is no such name.
bool EaseFromName(std::string_view name, Ease& result);
std::string_view EaseName(Ease ease);

} // namespace brindle
