/*
 * Ties the active state of one visual to the lock of one sub-area, found by its id. A found
 * sub-area is retained and listened to, so later lock changes arrive as callbacks; until then the
 * view keeps looking.
 */
#include "liveops/eventviews/SubareaUnlockView.h"

#include "engine/scene/SceneObject.h"
#include "generated/Contexts.h"

namespace brindle
{

void SubareaUnlockView::Setup()
{
    Find();
    UpdateView();
}

void SubareaUnlockView::OnUpdate()
{
    if (!IsBound() || _subArea.Get())
        return;
    Find();
    if (_subArea.Get())
        UpdateView();
}

void SubareaUnlockView::Find()
{
    if (GameEntity* subArea = ContextsExtensions::GetEntityWithSubAreaId(LinkedContexts().game, _unlockWithSubarea))
    {
        _subArea = ecs::Retained<GameEntity>(*subArea);
        subArea->AddLockedListener(Weak<ILockedListener>(this));
        subArea->AddLockedRemovedListener(Weak<ILockedRemovedListener>(this));
    }
}

void SubareaUnlockView::Cleanup()
{
    // The listeners go before the reference is reset, since the reset drops the way to reach them.
    // A disabled sub-area is left alone.
    if (GameEntity* subArea = _subArea.Get(); subArea && subArea->IsEnabled())
    {
        if (subArea->hasLockedListener())
            subArea->RemoveLockedListener(*this);
        if (subArea->hasLockedRemovedListener())
            subArea->RemoveLockedRemovedListener(*this);
    }
    _subArea.Reset();
    GameEntityView::Cleanup();
}

void SubareaUnlockView::OnLocked(GameEntity&)
{
    UpdateView();
}

void SubareaUnlockView::OnLockedRemoved(GameEntity&)
{
    UpdateView();
}

void SubareaUnlockView::UpdateView()
{
    const GameEntity* subArea = _subArea.Get();
    if (SceneObject* visual = _visual.Get())
        visual->SetActive(subArea && subArea->IsEnabled() && !subArea->isLocked());
}

} // namespace brindle
