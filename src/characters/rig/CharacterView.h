#pragma once

#include "characters/rig/WalkingMotion.h"
#include "framework/views/EntityView.h"
#include "generated/GameListeners.h"

namespace brindle
{

// Places a character where its path has taken it, turns it the way it walks, bobs it with every step and lets it
// wobble gently while it stands. A character riding a rail cart is left to the cart.
class CharacterView final : public GameEntityView,
                            public IEvalPointListener,
                            public IPathListener,
                            public IPathDistanceListener,
                            public IPathCompleteListener,
                            public ISpeedListener,
                            public IParentListener,
                            public IParentRemovedListener
{
public:
    // The child that carries the rig: scaled, turned and lifted.
    Weak<SceneObject> Visual;

    void Idle() { _motion.Idle(); }
    const WalkingMotion& Motion() const { return _motion; }

private:
    void OnCreated() override;
    void Setup() override;
    void Cleanup() override;

    void OnEvalPoint(GameEntity& e, const EvalPoint& value) override;
    void OnPath(GameEntity&, const std::shared_ptr<const IPath>&) override { _motion.PauseIdle(); }
    void OnPathDistance(GameEntity& e, float value) override;
    void OnPathComplete(GameEntity&) override { _motion.Idle(); }
    void OnSpeed(GameEntity&, float value) override { _motion.Speed = value; }
    void OnParent(GameEntity& e, const Weak<SceneObject>& value) override;
    void OnParentRemoved(GameEntity& e) override;

    SceneObject& VisualObject() const;

    WalkingMotion _motion;
};

} // namespace brindle
