/*
 * Subscribes to the entity behind TimerRef and redraws the text from that entity's current seconds
 * on each change, ignoring the value passed along. Setup subscribes and draws once; Cleanup takes
 * the listener off again.
 */
#include "framework/timers/RemainingSecondsView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/timers/RemainingSecondsViewOld.h"
#include "generated/Contexts.h"

namespace brindle
{

GameEntity* RemainingSecondsView::TimerEntity() const
{
    return Entity().timerRef().Value.Entity();
}

void RemainingSecondsView::Setup()
{
    if (GameEntity* timer = TimerEntity())
        timer->AddRemainingSecondsListener(Weak<IRemainingSecondsListener>(this));
    // Draws the present state at once instead of waiting for the next change of seconds.
    Refresh();
}

void RemainingSecondsView::OnRemainingSeconds(GameEntity&, std::int64_t)
{
    Refresh();
}

void RemainingSecondsView::Refresh()
{
    GameEntity* timer = TimerEntity();
    if (!timer)
        return;
    const bool has = timer->hasRemainingSeconds();
    if (TimerText)
        TimerText->Object().SetActive(has);
    if (has && TimerText)
        TimerText->SetText(RemainingSecondsText(timer->remainingSeconds().Value, Digits, Text, TextColor, TimeColor));
}

void RemainingSecondsView::Cleanup()
{
    // TimerEntity reads this view's own entity, so it is asked only while the view is bound, and
    // before the base class cleans up.
    if (IsBound())
        if (GameEntity* timer = TimerEntity(); timer && timer->hasRemainingSecondsListener())
            timer->RemoveRemainingSecondsListener(*this);
    UiEntityView::Cleanup();
}

} // namespace brindle
