/*
 * Gives a button click feedback in scale: enabling subscribes to the button once, each click
 * restarts the shrink-and-return tween, and destruction kills that tween and unsubscribes.
 */
#include "framework/buttons/SimpleButtonDefaultAnimator.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/buttons/SimpleButton.h"

namespace brindle
{

void SimpleButtonDefaultAnimator::OnEnabled()
{
    // Listener ids start at 1, so a nonzero value means an earlier enable has already subscribed;
    // subscribing again would play the pop twice per click.
    if (_listener)
        return;
    if (!Button)
        Button = Object().Get<SimpleButton>();
    if (SimpleButton* button = Button.Get())
        _listener = button->AddClickListener([self = Weak<SimpleButtonDefaultAnimator>(this)] {
            if (SimpleButtonDefaultAnimator* live = self.Get())
                live->OnClick();
        });
}

void SimpleButtonDefaultAnimator::OnClick()
{
    _sequence.Kill();
    auto& tweens = Engine().Tweens();
    auto pop = tweens.Sequence();
    pop.Append(tweens.Scale(Object(), Config.SmallSize, Config.DurationGetSmall))
        .Append(tweens.Scale(Object(), Config.DefaultSize, Config.DurationGetBig));
    _sequence = pop;
}

void SimpleButtonDefaultAnimator::OnDestroyed()
{
    _sequence.Kill();
    if (SimpleButton* button = Button.Get())
        button->RemoveClickListener(_listener);
}

} // namespace brindle
