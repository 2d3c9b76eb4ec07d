/*
 * Connects an entity's path events to the motion. StartWalking adds five listeners and StopWalking
 * takes the same five off, so a listener added to one must be added to the other.
 */
#include "characters/rig/WalkingView.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "generated/Contexts.h"

namespace brindle
{

void WalkingView::StartWalking(SceneObject* visual)
{
    GameEntity& e = Entity();
    e.AddEvalPointListener(Weak<IEvalPointListener>(this));
    e.AddPathListener(Weak<IPathListener>(this));
    e.AddPathDistanceListener(Weak<IPathDistanceListener>(this));
    e.AddPathCompleteListener(Weak<IPathCompleteListener>(this));
    e.AddSpeedListener(Weak<ISpeedListener>(this));
    if (visual)
    {
        visual->SetLocalPosition(Vector3{0.0f});
        // The idle wobble died with the last clean-up when this view came back from its pool.
        auto& engine = Engine();
        _motion.Prepare(engine, *this, *visual);
    }
    // Comes after Prepare, which may only just have made the wobble that this restarts.
    _motion.Idle();
    // Takes over a speed the entity already has, without waiting for a change.
    if (e.hasSpeed())
        _motion.Speed = e.speed().Value;
}

void WalkingView::StopWalking()
{
    GameEntity& e = Entity();
    if (e.IsEnabled())
    {
        e.RemoveEvalPointListener(*this);
        e.RemovePathListener(*this);
        e.RemovePathDistanceListener(*this);
        e.RemovePathCompleteListener(*this);
        e.RemoveSpeedListener(*this);
    }
    // Runs for a disabled entity too, since the tweens act on the visual.
    _motion.Stop();
}

void WalkingView::OnEvalPoint(GameEntity& e, const EvalPoint& value)
{
    auto& engine = Engine();
    _motion.Follow(Object(), value, e.isPathComplete(), engine.Time().DeltaTime());
}

} // namespace brindle
