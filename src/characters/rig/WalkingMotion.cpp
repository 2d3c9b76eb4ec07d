/*
 * Moves a visual by a looping idle tween, a short turn tween and direct writes for each step
 * walked. Prepare comes first, since it sets the engine and the visual that the rest use. The
 * wobble and Walked both write the visual's scale, so the wobble has to be paused while a walk
 * runs.
 */
#include "characters/rig/WalkingMotion.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "model/paths/EvalPoint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brindle
{

namespace
{

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

} // namespace

Quaternion Nlerp(Quaternion from, Quaternion to, float t)
{
    // A quaternion and its negative are the same rotation; a negative dot product means the blend
    // would take the long way.
    if (glm::dot(from, to) < 0.0f)
        to = -to;
    return glm::normalize(Quaternion(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                                     from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t));
}

void WalkingMotion::Prepare(Engine& engine, Trackable& owner, SceneObject& visual)
{
    _engine = &engine;
    _visual = &visual;
    if (_idleTween.IsActive())
        return;
    // A pooled view that was released had its tweens killed: it needs a wobble of its own again.
    _idleTween = engine.Tweens().Float(0.0f, 1.0f, 1.0f, [this](float t) {
        SceneObject* v = _visual.Get();
        if (!v)
            return;
        // At t = 0.25 the scale is 1.02, 1.02, 0.98. When bouncy, the offset left by a hop shrinks
        // too and is zero from t = 0.2 on.
        const float s = 0.02f * std::sin(Tau * t);
        v->SetLocalScale({1 + s, 1 + s, 1 - s});
        if (Bouncy)
            v->SetLocalPosition(v->LocalPosition() * (1.0f - std::clamp(5.0f * t, 0.0f, 1.0f)));
    });
    // Loops without end and is not killed automatically, so Idle can restart the same tween after
    // every walk.
    _idleTween.SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart).SetAutoKill(false).SetOwner(owner);
    _idleTween.Pause();
}

void WalkingMotion::Idle()
{
    if (SceneObject* v = _visual.Get())
        v->SetLocalScale(Vector3{1.0f});
    _idleTween.Restart();
}

void WalkingMotion::PauseIdle()
{
    _idleTween.Pause();
}

void WalkingMotion::Stop()
{
    _idleTween.Kill();
    _rotateTween.Kill();
}

// On the way, the share turned per frame is deltaTime * Speed * 10, at most 1: speed 2 and 0.016 s
// give 0.32.
void WalkingMotion::Follow(SceneObject& body, const EvalPoint& point, bool arrived, float deltaTime)
{
    if (SceneObject* v = _visual.Get())
    {
        if (arrived)
        {
            _rotateTween.Kill();
            Quaternion to = point.Rotation;
            // Turns in world space through the parent's rotation, which stays put while it turns.
            if (SceneObject* parent = v->Parent())
                to = glm::inverse(parent->Rotation()) * to;
            _rotateTween = _engine->Tweens().RotateLocal(*v, to, 0.1f);
        }
        else
            v->SetRotation(Nlerp(v->Rotation(), point.Rotation, std::min(1.0f, deltaTime * Speed * 10.0f)));
    }
    body.SetPosition(point.Position);
}

void WalkingMotion::Walked(float distance)
{
    SceneObject* v = _visual.Get();
    if (!v)
        return;
    const float x = Tau * distance;
    if (Bouncy)
    {
        // At distance 1, x / 4 is a quarter turn and h is 1: lifted by 0.5, scaled 1.1, 1.1, 0.9.
        // At distance 2 it is down again.
        const float h = std::abs(std::sin(x / 4.0f));
        const float a = 0.1f * h;
        v->SetLocalScale({1 + a, 1 + a, 1 - a});
        v->SetLocalPosition({0.0f, 0.0f, -0.5f * h});
    }
    else
    {
        // One full wave per unit: widest at 0.25, narrowest at 0.75.
        const float a = 0.1f * std::sin(x);
        v->SetLocalScale({1 + a, 1 + a, 1 - a});
    }
}

} // namespace brindle
