#pragma once

#include "engine/core/Weak.h"
#include "engine/scene/Behaviour.h"

namespace brindle
{

class Canvas;
class RectTransform;

namespace KeepInView
{
// Where to centre a span of half width half that should stand at x, so that it lies within min..max: moved in just
// far enough from the edge it crosses. A span wider than the room keeps to min.
float Centre(float x, float half, float min, float max);
} // namespace KeepInView

// Slides a panel of a world-space canvas sideways, in its canvas's units, so that the whole panel stays on the screen
// however near the edge its point of the world stands; the canvas itself keeps to its point.
class KeepOnScreenView final : public Behaviour
{
public:
    Weak<brindle::Canvas> Canvas;
    Weak<RectTransform> Panel;

protected:
    void OnUpdate() override;
};

} // namespace brindle
