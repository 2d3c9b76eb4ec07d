#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace brindle
{

class RectTransform;

// A pointing arrow or hand on the interface that shows where to touch: each time it is shown it flies in from eight
// times its bob point at eight times its size, then bobs 50 units up with a squash and back, for as long as it shows.
class TutorialIndicatorView final : public Behaviour
{
public:
    static constexpr float Bob = 50.0f;

    Weak<RectTransform> ArrowTransform;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // The rest point is taken once, when made, or when first shown if the arrow was set after that.
    void Capture();

    Sequence _indicatorSequence;
    Vector2 _p0{};
    Vector2 _p1{};
    bool _captured = false;
};

// The same figure for an indicator standing in the restaurant: it bobs half a tile upwards.
class TutorialIndicatorWorldBehaviour final : public Behaviour
{
public:
    static constexpr float Bob = 0.5f;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Sequence _indicatorSequence;
    Vector3 _p0{};
    Vector3 _p1{};
};

namespace TutorialIndicators
{
inline constexpr float EntranceSeconds = 0.2f;
inline constexpr float BobOutSeconds = 0.5f;
inline constexpr float BobBackSeconds = 0.2f;
inline constexpr float EntranceScale = 8.0f;
} // namespace TutorialIndicators

} // namespace brindle
