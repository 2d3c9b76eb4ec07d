#include "world/decorations/SceneryLife.h"

#include "engine/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "model/views/ModelLibrary.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace brindle
{

namespace
{

constexpr float Tau = glm::two_pi<float>();

Quaternion AboutUp(float degrees)
{
    return glm::angleAxis(glm::radians(degrees), Vector3{0.0f, 0.0f, -1.0f});
}

Quaternion AboutAxis(float degrees, Vector3 axis)
{
    return glm::angleAxis(glm::radians(degrees), axis);
}

} // namespace

void SceneryMotionView::Setup(const SceneryMotion& motion, SceneObject& target, float phase)
{
    _motion = motion;
    _target = &target;
    _position = target.LocalPosition();
    _rotation = target.LocalRotation();
    _time = double(phase) * double(motion.Period);
}

void SceneryMotionView::OnUpdate()
{
    SceneObject* target = _target.Get();
    if (!target)
        return;
    auto& engine = Engine();
    _time += engine.Time().DeltaTime();
    // Each motion repeats after 17 periods (a sway's second swing is 1.7 periods long), so the angles stay small.
    const float t = float(std::fmod(_time, 17.0 * double(_motion.Period)));
    const float swing = std::sin(Tau * t / _motion.Period);
    switch (_motion.Kind)
    {
    case SceneryMotion::Kinds::None: return;
    case SceneryMotion::Kinds::Bob:
    {
        const float lag = std::sin(Tau * t / _motion.Period + 1.3f);
        target->SetLocalPosition(_position + Vector3{0.0f, 0.0f, -_motion.Amount * swing});
        target->SetLocalRotation(_rotation * AboutAxis(_motion.Rock * lag, {0.0f, 1.0f, 0.0f}) *
                                 AboutAxis(0.4f * _motion.Rock * swing, {1.0f, 0.0f, 0.0f}));
        return;
    }
    case SceneryMotion::Kinds::Sway:
    {
        const float across = std::sin(Tau * t / (1.7f * _motion.Period));
        target->SetLocalRotation(_rotation * AboutAxis(_motion.Amount * swing, {0.0f, 1.0f, 0.0f}) *
                                 AboutAxis(0.35f * _motion.Amount * across, {1.0f, 0.0f, 0.0f}));
        return;
    }
    case SceneryMotion::Kinds::Swing: target->SetLocalRotation(_rotation * AboutUp(_motion.Amount * swing)); return;
    case SceneryMotion::Kinds::Spin:
    {
        const float angle = float(std::fmod(double(_motion.Amount) * _time, 360.0));
        target->SetLocalRotation(_rotation *
                                 (_motion.AboutFacing ? AboutAxis(angle, {0.0f, 1.0f, 0.0f}) : AboutUp(angle)));
        return;
    }
    }
}

void SceneryMoversView::Setup(const SceneryMover& mover, Vector3 from, Vector3 to)
{
    _mover = mover;
    _from = from;
    _to = to;
    ModelLibrary& models = ModelLibrary::Of(Engine());
    _models.clear();
    for (int i = 0; i < mover.Count; ++i)
    {
        SceneObject& holder = Object().CreateChild("Mover");
        SceneObject& placed = models.Place(holder, mover.Model.Path);
        placed.SetLocalScale(Vector3{mover.Scale});
        // A shadow on the ground would not follow a flier up; one at its feet would slide under it.
        if (mover.Height > 0.05f)
            for (ContactShadow* shadow : placed.GetAllInChildren<ContactShadow>(true))
                shadow->SetEnabled(false);
        _models.emplace_back(&holder);
        holder.SetLocalPosition(PositionAt(i, 0.0));
        holder.SetLocalRotation(AboutUp(FacingAt(i, 0.0)));
    }
}

Vector3 SceneryMoversView::PositionAt(int index, double seconds) const
{
    const double share = double(index) / double(_mover.Count);
    // The same stretch of hop for every mover, out of step by the share.
    const float hop =
        _mover.Hop * float(std::abs(std::sin(std::fmod(seconds / double(_mover.HopSeconds) + 3.7 * share, 2.0) *
                                             glm::pi<double>())));
    const float height = -(_mover.Height + hop);
    if (_mover.Kind == SceneryMover::Kinds::Circle)
    {
        const float angle = float(glm::radians(std::fmod(double(_mover.Speed) * seconds + 360.0 * share, 360.0)));
        return _from + Vector3{_mover.Radius * std::cos(angle), _mover.Radius * std::sin(angle), height};
    }
    const double span = double(_to.x - _from.x);
    double along = std::fmod(double(_mover.Speed) * seconds + span * share, span);
    if (along < 0.0)
        along += span;
    return Vector3{_from.x + float(along), _from.y, _from.z + height};
}

float SceneryMoversView::FacingAt(int index, double seconds) const
{
    if (_mover.Kind == SceneryMover::Kinds::Pass)
        return _mover.Speed >= 0.0f ? 90.0f : -90.0f;
    // Along the circle: a quarter turn on from the way out from the centre.
    const double angle =
        std::fmod(double(_mover.Speed) * seconds + 360.0 * double(index) / double(_mover.Count), 360.0);
    return -float(angle + (_mover.Speed >= 0.0f ? 0.0 : 180.0));
}

void SceneryMoversView::OnUpdate()
{
    auto& engine = Engine();
    _time += engine.Time().DeltaTime();
    for (std::size_t i = 0; i < _models.size(); ++i)
        if (SceneObject* model = _models[i].Get())
        {
            model->SetLocalPosition(PositionAt(int(i), _time));
            if (_mover.Kind == SceneryMover::Kinds::Circle)
                model->SetLocalRotation(AboutUp(FacingAt(int(i), _time)));
        }
}

void AddSceneryDrift(SceneObject& parent, const SceneryDrift& drift, Vector3 at)
{
    SceneObject& emitter = parent.CreateChild("Drift");
    emitter.SetLocalPosition(at + Vector3{0.0f, 0.0f, -drift.Height});
    // A box emits along its up (-z): turn that up into the way the specks go, down (+z) as they fall. The box leans
    // with it, so the wind leans them by 35 degrees at most; specks that neither fall nor rise hang where they
    // start, as mist does.
    const float speed = drift.Fall == 0.0f ? 0.0f : std::hypot(drift.Fall, drift.Wind);
    const float lean = std::clamp(std::atan2(drift.Wind, speed), -0.61f, 0.61f);
    const float way = drift.Fall > 0.0f ? glm::pi<float>() - lean : lean;
    emitter.SetLocalRotation(glm::angleAxis(-way, Vector3{0.0f, 1.0f, 0.0f}));
    auto& specks = emitter.Add<ParticleSystem>();
    specks.Shape = EmitterShape::Box;
    // The box lies flat whichever way the specks go: the turn above only leans it.
    specks.BoxSize = {drift.Area.x, drift.Area.y, 0.5f};
    specks.Rate = drift.Rate;
    specks.Lifetime = {0.8f * drift.Lifetime, drift.Lifetime};
    specks.Speed = {0.8f * speed, 1.2f * speed};
    specks.StartSize = drift.Size;
    specks.Spin = {-90.0f, 90.0f};
    specks.StartColor = drift.Colours.front();
    specks.StartColorB = drift.Colours.back();
    specks.ColorOverLife.Keys = {
        {0.0f, {1, 1, 1, 0}}, {0.12f, {1, 1, 1, 1}}, {0.8f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    // Smoke and steam spread as they rise.
    if (drift.Fall < 0.0f)
        specks.SizeOverLife.Keys = {{0.0f, 0.6f}, {1.0f, 2.2f}};
    specks.MaxParticles = int(drift.Rate * drift.Lifetime) + 16;
    specks.WorldSpace = true;
}

} // namespace brindle
