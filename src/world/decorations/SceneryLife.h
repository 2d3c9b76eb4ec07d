#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Behaviour.h"
#include "model/config/SceneryConfig.h"

#include <vector>

namespace brindle
{

class SceneObject;

// Keeps one scenery model moving where it stands, as its motion says: a boat's bob, a tree's sway, a windmill's
// sails. Works from the time since it started, so it allocates nothing a frame.
class SceneryMotionView final : public Behaviour
{
public:
    // Moves `target` (the model, or one of its parts) about the pose it has now; `phase` in [0, 1) keeps neighbours
    // out of step.
    void Setup(const SceneryMotion& motion, SceneObject& target, float phase);

private:
    void OnUpdate() override;

    SceneryMotion _motion;
    Weak<SceneObject> _target;
    Vector3 _position{0.0f};
    Quaternion _rotation = NoRotation;
    // In double, so that a restaurant left open for weeks still moves smoothly.
    double _time = 0.0;
};

// A group of street-life models that travel: along a line, each coming round again at the far end, or round a circle.
// The models are this object's children, made by Setup.
class SceneryMoversView final : public Behaviour
{
public:
    // `from` and `to` are the ends of the line in the scenery's space (only x differs), or `from` the centre of the
    // circle.
    void Setup(const SceneryMover& mover, Vector3 from, Vector3 to);

    // Where mover `index` is after `seconds`, and which way it faces, in degrees about the vertical.
    Vector3 PositionAt(int index, double seconds) const;
    float FacingAt(int index, double seconds) const;

private:
    void OnUpdate() override;

    SceneryMover _mover;
    Vector3 _from{0.0f}, _to{0.0f};
    std::vector<Weak<SceneObject>> _models;
    double _time = 0.0;
};

// Makes the specks of a drift under `parent`, standing over `at` on the ground.
void AddSceneryDrift(SceneObject& parent, const SceneryDrift& drift, Vector3 at);

} // namespace brindle
