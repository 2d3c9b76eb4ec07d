#pragma once

#include "engine/math/Color.h"

namespace brindle::ColorExtensions
{

// The colour with another alpha.
constexpr Color WithA(const Color& c, float a)
{
    return c.WithAlpha(a);
}

// The colour's brightness as grey, by the eye's weights of red, green and blue; alpha stays.
inline Color ToGrayScale(const Color& c)
{
    const float redAndGreen = 0.299f * c.R + 0.587f * c.G;
    const float l = redAndGreen + 0.114f * c.B;
    return {l, l, l, c.A};
}

} // namespace brindle::ColorExtensions
