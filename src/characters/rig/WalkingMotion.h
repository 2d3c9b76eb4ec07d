#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Vectors.h"
#include "engine/tween/Tween.h"

namespace brindle
{

class Engine;
class SceneObject;
class Trackable;
struct EvalPoint;

// How something that walks paths moves its visual: an idle wobble while it stands, a squash or a hop with every unit
// walked, and a turn towards where it is heading. Characters and animals on foot share it.
class WalkingMotion
{
public:
    // Hopping: one hop every two units walked, and the idle wobble brings the visual back down.
    bool Bouncy = false;
    float Speed = 0.0f;

    // Makes the paused idle wobble, owned by owner; again whenever the last one died.
    void Prepare(Engine& engine, Trackable& owner, SceneObject& visual);
    // The idle wobble from its start, the visual at its rest scale.
    void Idle();
    void PauseIdle();
    // Kills both tweens.
    void Stop();

    // The path's pose of this frame: faces it within a tenth of a second when the walk has ended, else eases towards
    // it with the speed, and puts body at its position.
    void Follow(SceneObject& body, const EvalPoint& point, bool arrived, float deltaTime);
    // The distance walked along the current path.
    void Walked(float distance);
    void StopTurning() { _rotateTween.Kill(); }

    const Tween& IdleTween() const { return _idleTween; }

private:
    Engine* _engine = nullptr;
    Weak<SceneObject> _visual;
    Tween _idleTween;
    Tween _rotateTween;
};

// The normalised linear blend of two rotations, the short way round.
Quaternion Nlerp(Quaternion from, Quaternion to, float t);

} // namespace brindle
