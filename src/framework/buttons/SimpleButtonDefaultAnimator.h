#pragma once

#include "engine/core/Weak.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "framework/buttons/IButton.h"

namespace brindle
{

class SimpleButton;

// How a tapped SimpleButton pops: down to SmallSize and back to DefaultSize, uniform scales, over the two durations.
struct SimpleButtonDefaultAnimationConfig
{
    float DefaultSize = 1.0f;
    float SmallSize = 0.92f;
    float DurationGetSmall = 0.06f;
    float DurationGetBig = 0.12f;
};

// Pops its own object on every click of the button (the SimpleButton on the same object unless one is given).
class SimpleButtonDefaultAnimator final : public Behaviour
{
public:
    Weak<SimpleButton> Button;
    SimpleButtonDefaultAnimationConfig Config;

protected:
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void OnClick();

    Tween _sequence;
    IButton::ListenerId _listener = 0;
};

} // namespace brindle
