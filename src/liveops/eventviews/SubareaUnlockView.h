#pragma once

#include "ecs/Retained.h"
#include "engine/core/Weak.h"
#include "framework/views/EntityView.h"
#include "generated/GameListeners.h"

namespace brindle
{

class SceneObject;

// Shows its visual exactly while the sub-area with the id `_unlockWithSubarea` is open: a lamp that lights, a sign
// that goes up, when the part of the floor it belongs to is bought.
class SubareaUnlockView final : public GameEntityView, public ILockedListener, public ILockedRemovedListener
{
public:
    int _unlockWithSubarea = 0;
    Weak<SceneObject> _visual;

    void OnLocked(GameEntity& entity) override;
    void OnLockedRemoved(GameEntity& entity) override;

protected:
    void Setup() override;
    void Cleanup() override;
    // A view made before its sub-area looks for it again each frame until it is there.
    void OnUpdate() override;

private:
    void Find();
    void UpdateView();

    ecs::Retained<GameEntity> _subArea;
};

} // namespace brindle
