#pragma once

#include "characters/rig/WalkingMotion.h"
#include "framework/views/EntityView.h"
#include "generated/GameListeners.h"

#include <memory>

namespace brindle
{

// The base of views whose entity walks paths: it follows the path's pose, distance, start, end and speed with a
// WalkingMotion on the view's visual, and drops those listeners again when the entity goes.
class WalkingView : public GameEntityView,
                    public IEvalPointListener,
                    public IPathListener,
                    public IPathDistanceListener,
                    public IPathCompleteListener,
                    public ISpeedListener
{
public:
    void Idle() { _motion.Idle(); }
    const WalkingMotion& Motion() const { return _motion; }

protected:
    // In Setup: listens to the walk, puts the visual (when there is one) at rest and starts its idle wobble.
    void StartWalking(SceneObject* visual);
    // In Cleanup, before the base's: stops listening and kills the motion's tweens.
    void StopWalking();

    void OnEvalPoint(GameEntity& e, const EvalPoint& value) override;
    void OnPath(GameEntity&, const std::shared_ptr<const IPath>&) override { _motion.PauseIdle(); }
    void OnPathDistance(GameEntity&, float value) override { _motion.Walked(value); }
    void OnPathComplete(GameEntity&) override { _motion.Idle(); }
    void OnSpeed(GameEntity&, float value) override { _motion.Speed = value; }

    WalkingMotion _motion;
};

} // namespace brindle
