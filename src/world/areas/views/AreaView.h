#pragma once

#include "engine/input/Pointer.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"

namespace brindle
{

class Engine;
class SceneObject;

// An area of the restaurant. It draws nothing of its own: its parts are child views.
class AreaViewOld final : public EntityViewOld
{};

// The sign that opens a locked area once it may be opened: it stands at the area's lock position with an "Open area"
// button over it, in the world, and a tap on either clears Locked. Opening costs nothing; the area systems store it and
// hand the sign on to the next locked area.
class AreaUnlockView final : public EntityChildView,
                             public IPointerClickHandler,
                             public IUnlockPossibleListener,
                             public ILockedListener,
                             public ILockedRemovedListener
{
public:
    // What shows and takes the tap.
    Weak<SceneObject> UnlockButton;

    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnUnlockPossible(GameEntity&) override { Refresh(); }
    void OnLocked(GameEntity&) override { Refresh(); }
    void OnLockedRemoved(GameEntity&) override { Refresh(); }
    // Opens the area, when it may be opened.
    void Unlock();

private:
    void Refresh();
};

void BuildAreaView(Engine& engine, SceneObject& root);

} // namespace brindle
