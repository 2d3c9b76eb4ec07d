#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

#include <array>

namespace brindle
{

class Graphic;
class RectTransform;

// A switch: a knob that slides along its track, and a track that takes the colour of its state. On means the feature
// it stands for is not muted.
class ColoredToggle final : public Behaviour
{
public:
    static constexpr float SlideSeconds = 0.1f;

    // The way the knob travels; the knob sits at its left end when off and at its right end when on.
    Weak<RectTransform> Parent;
    Weak<RectTransform> Child;
    Weak<Graphic> BackgroundImage;
    // On, then off.
    std::array<Color, 2> Colors{};

    bool IsActive() const { return _isActive; }
    void SetState(bool isActive, bool isAnimated);
    void UpdateVisual(bool isAnimated);

private:
    bool _isActive = false;
    Sequence _tween;
};

} // namespace brindle
