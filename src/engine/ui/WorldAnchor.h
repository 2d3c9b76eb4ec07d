#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Behaviour.h"

namespace brindle
{

class Camera;
class SceneObject;

// Keeps an interface object over a point of the world as a camera sees it: a label over a model, a bubble over a
// character, a button on a machine. It is placed during the layout pass, after everything has moved for the frame.
class WorldAnchor final : public Behaviour
{
public:
    // The point followed: the target's position plus Offset, or Offset alone without a target. When the target is
    // destroyed the object stays where it was last placed.
    SceneObject* Target() const { return _target.Get(); }
    void SetTarget(SceneObject* target);
    Vector3 Offset{0.0f};
    // Moves on the screen after projecting, in the interface's units (above the point, say).
    Vector2 ScreenOffset{0.0f};
    // Null takes the first camera that draws onto the screen.
    Weak<brindle::Camera> Camera;
    // Hides the object while the point is behind the camera.
    bool HideBehind = true;

    // Where the point is on the screen now; false when there is no camera or the point is behind it.
    bool ScreenPoint(Vector2& screen) const;
    // Places the object now.
    void Follow();
    // Neither drawn nor hit: the point is behind the camera.
    bool IsHidden() const { return _hidden && Enabled(); }

private:
    Weak<SceneObject> _target;
    bool _hasTarget = false;
    bool _hidden = false;
    brindle::Camera* ViewCamera() const;
};

} // namespace brindle
