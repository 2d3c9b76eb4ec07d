#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/tween/Tween.h"

namespace brindle
{

class Graphic;
class RectTransform;
class Tweens;
class UiImage;

// Tweens of interface parts. Each reads its start when it first runs and dies with the part it animates.

// The anchored position, in reference units.
Tween MoveAnchored(Tweens& tweens, RectTransform& rect, Vector2 to, float duration);
// The rectangle's size.
Tween Resize(Tweens& tweens, RectTransform& rect, Vector2 to, float duration);
// A filled image's amount, from 0 to 1: bars and radial timers.
Tween Fill(Tweens& tweens, UiImage& image, float to, float duration);
// The whole tint, alpha included.
Tween Tint(Tweens& tweens, Graphic& graphic, Color to, float duration);

} // namespace brindle
