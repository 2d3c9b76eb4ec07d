/*
 * Shows one entity's time on a label and keeps it current by listening to that entity. Setup binds
 * the entity, and every listener callback ends in the same full redraw, which reads the components
 * afresh instead of using the value passed in. Cleanup undoes the binding.
 */
#include "economy/skills/SkillTimerView.h"

#include "engine/ui/Text.h"
#include "framework/time/TimeExtensions.h"
#include "generated/GameEntity.h"
#include "model/time/Dates.h"

namespace brindle
{

void SkillTimerView::Setup(GameEntity& entity)
{
    // Unhooks from an earlier entity first, or its changes would go on redrawing this label.
    Cleanup();
    _entity = ecs::Retained<GameEntity>(entity);
    entity.AddApplyListener(Weak<IApplyListener>(this));
    entity.AddApplyRemovedListener(Weak<IApplyRemovedListener>(this));
    entity.AddRemainingSecondsListener(Weak<IRemainingSecondsListener>(this));
    entity.AddDurationListener(Weak<IDurationListener>(this));
    Refresh();
}

void SkillTimerView::Refresh()
{
    const GameEntity* entity = _entity.Get();
    if (!entity || !entity->IsEnabled() || !Label)
        return;
    double seconds = entity->hasDuration() ? entity->duration().Value : 0.0;
    // An idle skill of 30 seconds shows 30; once applied with 12 left it shows 12, and 0 if no
    // remaining time is set.
    if (entity->isApply())
        seconds = entity->hasRemainingSeconds() ? double(entity->remainingSeconds().Value) : 0.0;
    Label->SetText(TimeExtensions::Format(Dates::FromSeconds(seconds), 2));
}

void SkillTimerView::Cleanup()
{
    if (GameEntity* entity = _entity.Get(); entity && entity->IsEnabled())
    {
        if (entity->hasApplyListener())
            entity->RemoveApplyListener(*this);
        if (entity->hasApplyRemovedListener())
            entity->RemoveApplyRemovedListener(*this);
        if (entity->hasRemainingSecondsListener())
            entity->RemoveRemainingSecondsListener(*this);
        if (entity->hasDurationListener())
            entity->RemoveDurationListener(*this);
    }
    _entity.Reset();
}

} // namespace brindle
