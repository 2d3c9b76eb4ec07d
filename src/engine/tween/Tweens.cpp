/*
 * Builds the tweens handed out by the manager and steps them once a frame. A factory wraps a
 * getter, a setter and an end value, or a shape function, in a core; Add puts it on the running
 * list and returns a handle sharing it. Update then seeks each live, unpaused, top-level core,
 * which reads its start value on first run and writes through the setter. Cores placed in a
 * sequence have a Parent, so the loops here skip them and leave them to it. Dead cores stay listed
 * until the sweep at the end of Update, so other walks over the list test IsAlive.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/ScratchList.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Fade.h"
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brindle
{
namespace
{

using detail::CallCore;
using detail::SequenceCore;
using detail::ShapeCore;
using detail::TweenCore;
using detail::ValueCore;

template <class T>
T MixLinear(const T& from, const T& to, float t, int loop, bool incremental)
{
    // The change is scaled by finished loops plus the current fraction when incremental. From 10
    // to 14, halfway through loop 2, this gives 10 + 4 * 2.5 = 20; any other loop type gives 12.
    const T change = to - from;
    return from + change * (incremental ? t + float(loop) : t);
}

Color MixColor(const Color& from, const Color& to, float t, int loop, bool incremental)
{
    // The factor is not clamped, so incremental loops, or an ease that overshoots, can carry a
    // channel past either end colour.
    const float k = incremental ? t + float(loop) : t;
    return {from.R + (to.R - from.R) * k, from.G + (to.G - from.G) * k, from.B + (to.B - from.B) * k,
            from.A + (to.A - from.A) * k};
}

Quaternion MixRotation(const Quaternion& from, const Quaternion& to, float t, int loop, bool incremental)
{
    // Slerp takes the shorter arc, so one loop never turns by more than 180 degrees, however the
    // end was reached.
    Quaternion result = glm::slerp(from, to, t);
    if (incremental)
    {
        // Each finished loop has turned by the whole change once more.
        const Quaternion step = to * glm::inverse(from);
        // Whole turns are multiplied on one at a time, because slerp covers only the current loop.
        // With a 90 degree change, halfway through loop 2, the result is 45 + 2 * 90 = 225 degrees
        // from the start.
        for (int i = 0; i < loop; ++i)
            result = step * result;
    }
    return glm::normalize(result);
}

template <class T>
T TargetPlain(const T& start, const T& end, bool relative)
{
    // Called when the tween captures its start, so a relative end counts from the value at that
    // moment and not from the one at build time.
    return relative ? start + end : end;
}

Color TargetColor(const Color& start, const Color& end, bool relative)
{
    return relative ? Color{start.R + end.R, start.G + end.G, start.B + end.B, start.A + end.A} : end;
}

Quaternion TargetRotation(const Quaternion& start, const Quaternion& end, bool relative)
{
    // The change goes on the right, so it turns about the start rotation's own axes. Swapping the
    // operands would turn about the parent's axes instead.
    return relative ? start * end : end;
}

// Euler angles the short way round on each axis, unless relative, which turns by exactly what was asked.
Vector3 TargetEuler(const Vector3& start, const Vector3& end, bool relative)
{
    if (relative)
        return start + end;
    Vector3 result;
    for (int axis = 0; axis < 3; ++axis)
    {
        // fmod keeps the sign of the difference and leaves it within one turn, so a single
        // correction is enough. From 350 to 10 the change is -340, which becomes 20.
        float change = std::fmod(end[axis] - start[axis], 360.0f);
        if (change > 180.0f)
            change -= 360.0f;
        else if (change < -180.0f)
            change += 360.0f;
        // The target may lie outside 0 to 360, as 370 does for a start of 350 and an end of 10.
        // That is what lets the linear mix run straight through the wrap.
        result[axis] = start[axis] + change;
    }
    return result;
}

// A swing that decays to nothing: `vibrato` half waves, those away from the punch scaled by the elasticity.
float Swing(float t, int vibrato, float elasticity)
{
    // Exactly zero at both ends, so a punch finishes on its start value with no rounding left over
    // from the sine.
    if (t <= 0.0f || t >= 1.0f)
        return 0.0f;
    // With a vibrato of 10 and an elasticity of 0.5, the first peak at t = 0.05 gives 0.95, and
    // the swing back at t = 0.15 gives -1 * 0.5 * 0.85 = -0.425.
    float wave = std::sin(std::numbers::pi_v<float> * float(std::max(vibrato, 1)) * t);
    if (wave < 0.0f)
        wave *= std::clamp(elasticity, 0.0f, 1.0f);
    return wave * (1.0f - t);
}

// Random points that a shake runs through, one per step, fading towards the end.
std::vector<Vector3> ShakePoints(Random& random, float duration, Vector3 strength, int vibrato)
{
    // The vibrato counts steps per second: 10 over half a second makes 5 steps and so 6 points. At
    // least one step is kept, so there are always two points for ShakeAt to mix.
    const int steps = std::max(1, int(std::round(float(std::max(vibrato, 1)) * duration)));
    std::vector<Vector3> points{Vector3{0.0f}};
    for (int i = 1; i < steps; ++i)
        points.push_back(random.InsideUnitSphere() * strength);
    // The zero first and last points make the shake leave from and come back to the start value.
    points.emplace_back(0.0f);
    return points;
}

Vector3 ShakeAt(const std::vector<Vector3>& points, float t)
{
    const float at = std::clamp(t, 0.0f, 1.0f) * float(points.size() - 1);
    // The index stops at the last but one point because the next one is read as well. With 6
    // points, t = 1 gives i = 4 and f = 1, which lands on the last point.
    const std::size_t i = std::min(std::size_t(at), points.size() - 2);
    const float f = at - float(i);
    return (points[i] + (points[i + 1] - points[i]) * f) * (1.0f - t);
}

} // namespace

// Cores keep a plain pointer to this object, and shakes also keep the address of the random
// source, so both must stay in place while tweens run.
Tweens::Tweens(Console& console, Random& random) : _console(console), _random(random) {}

Tweens::~Tweens() = default;

Tween Tweens::Add(std::shared_ptr<TweenCore> core)
{
    // Overwrites any ease already on the core, so a factory that needs another one must call
    // SetEase on the returned handle, as the punches and shakes do.
    core->EaseType = core->IsSequence() ? Ease::Linear : DefaultEase;
    _running.push_back(core);
    return Tween(std::move(core));
}

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration)
{
    // An empty getter makes the tween start from a zero value, and an empty setter is skipped.
    return Add(std::make_shared<ValueCore<float>>(*this, std::move(get), std::move(set), end, duration,
                                                  MixLinear<float>, TargetPlain<float>));
}

Tween Tweens::To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration)
{
    return Add(std::make_shared<ValueCore<Vector2>>(*this, std::move(get), std::move(set), end, duration,
                                                    MixLinear<Vector2>, TargetPlain<Vector2>));
}

Tween Tweens::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration)
{
    return Add(std::make_shared<ValueCore<Vector3>>(*this, std::move(get), std::move(set), end, duration,
                                                    MixLinear<Vector3>, TargetPlain<Vector3>));
}

Tween Tweens::To(std::function<Vector4()> get, std::function<void(Vector4)> set, Vector4 end, float duration)
{
    return Add(std::make_shared<ValueCore<Vector4>>(*this, std::move(get), std::move(set), end, duration,
                                                    MixLinear<Vector4>, TargetPlain<Vector4>));
}

Tween Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration)
{
    return Add(std::make_shared<ValueCore<Color>>(*this, std::move(get), std::move(set), end, duration, MixColor,
                                                  TargetColor));
}

Tween Tweens::To(std::function<Quaternion()> get, std::function<void(Quaternion)> set, Quaternion end, float duration)
{
    return Add(std::make_shared<ValueCore<Quaternion>>(*this, std::move(get), std::move(set), end, duration,
                                                       MixRotation, TargetRotation));
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue)
{
    return To([from] { return from; }, std::move(onValue), to, duration);
}

Tween Tweens::Move(SceneObject& object, Vector3 to, float duration)
{
    // The lambdas hold a plain pointer. Setting the object as owner is what stops Update from
    // seeking the tween once the object is gone.
    SceneObject* o = &object;
    return To([o] { return o->Position(); }, [o](Vector3 v) { o->SetPosition(v); }, to, duration).SetOwner(object);
}

Tween Tweens::MoveLocal(SceneObject& object, Vector3 to, float duration)
{
    SceneObject* o = &object;
    return To([o] { return o->LocalPosition(); }, [o](Vector3 v) { o->SetLocalPosition(v); }, to, duration)
        .SetOwner(object);
}

Tween Tweens::MoveLocalAxis(SceneObject& object, int axis, float to, float duration)
{
    if (axis < 0 || axis > 2)
        throw std::out_of_range("A position has axes 0, 1 and 2");
    SceneObject* o = &object;
    return To([o, axis] { return o->LocalPosition()[axis]; },
              [o, axis](float v) {
                  // The position is read afresh on each step and only one component replaced, so
                  // tweens on the other axes can run at the same time.
                  Vector3 p = o->LocalPosition();
                  p[axis] = v;
                  o->SetLocalPosition(p);
              },
              to, duration)
        .SetOwner(object);
}

Tween Tweens::Scale(SceneObject& object, Vector3 to, float duration)
{
    SceneObject* o = &object;
    return To([o] { return o->LocalScale(); }, [o](Vector3 v) { o->SetLocalScale(v); }, to, duration).SetOwner(object);
}

Tween Tweens::Rotate(SceneObject& object, Vector3 degrees, float duration)
{
    SceneObject* o = &object;
    // Built directly rather than through To, which would use TargetPlain. Since TargetEuler drops
    // whole turns, going from 0 to 360 does not move at all unless the tween is relative.
    return Add(std::make_shared<ValueCore<Vector3>>(
                   *this, [o] { return o->EulerAngles(); }, [o](Vector3 v) { o->SetRotation(Euler(v)); }, degrees,
                   duration, MixLinear<Vector3>, TargetEuler))
        .SetOwner(object);
}

Tween Tweens::RotateLocal(SceneObject& object, Vector3 degrees, float duration)
{
    SceneObject* o = &object;
    return Add(std::make_shared<ValueCore<Vector3>>(
                   *this, [o] { return o->LocalEulerAngles(); }, [o](Vector3 v) { o->SetLocalRotation(Euler(v)); },
                   degrees, duration, MixLinear<Vector3>, TargetEuler))
        .SetOwner(object);
}

Tween Tweens::RotateLocal(SceneObject& object, Quaternion to, float duration)
{
    SceneObject* o = &object;
    return To([o] { return o->LocalRotation(); }, [o](Quaternion q) { o->SetLocalRotation(q); }, to, duration)
        .SetOwner(object);
}

Tween Tweens::Fade(IFadable& target, float alpha, float duration)
{
    IFadable* t = &target;
    Tween tween = To([t] { return t->Alpha(); }, [t](float a) { t->SetAlpha(a); }, alpha, duration);
    // Only a target that is also a Behaviour gets an owner. For any other target the caller has to
    // set one, or kill the tween before the target goes.
    if (auto* behaviour = dynamic_cast<Behaviour*>(&target))
        tween.SetOwner(*behaviour);
    return tween;
}

Tween Tweens::PunchPosition(SceneObject& object, Vector3 punch, float duration, int vibrato, float elasticity)
{
    SceneObject* o = &object;
    // The outer lambda runs when the start is captured and returns the shape, which then runs on
    // every step. The punch is added to the captured start and not to the current position, so
    // steps do not build up.
    auto core = std::make_shared<ShapeCore<Vector3>>(
        *this, [o] { return o->LocalPosition(); }, [o](Vector3 v) { o->SetLocalPosition(v); }, duration,
        [=] { return [=](const Vector3& start, float t) { return start + punch * Swing(t, vibrato, elasticity); }; });
    return Add(core).SetEase(Ease::Linear).SetOwner(object);
}

Tween Tweens::PunchScale(SceneObject& object, Vector3 punch, float duration, int vibrato, float elasticity)
{
    SceneObject* o = &object;
    auto core = std::make_shared<ShapeCore<Vector3>>(
        *this, [o] { return o->LocalScale(); }, [o](Vector3 v) { o->SetLocalScale(v); }, duration,
        [=] { return [=](const Vector3& start, float t) { return start + punch * Swing(t, vibrato, elasticity); }; });
    return Add(core).SetEase(Ease::Linear).SetOwner(object);
}

Tween Tweens::PunchRotation(SceneObject& object, Vector3 punch, float duration, int vibrato, float elasticity)
{
    SceneObject* o = &object;
    auto core = std::make_shared<ShapeCore<Quaternion>>(
        *this, [o] { return o->LocalRotation(); }, [o](Quaternion q) { o->SetLocalRotation(q); }, duration,
        [=] {
            return [=](const Quaternion& start, float t) {
                // The swing scales the Euler angles before they become a rotation, and multiplying
                // on the right turns about the object's own axes.
                return glm::normalize(start * Euler(punch * Swing(t, vibrato, elasticity)));
            };
        });
    return Add(core).SetEase(Ease::Linear).SetOwner(object);
}

Tween Tweens::ShakePosition(SceneObject& object, float duration, Vector3 strength, int vibrato)
{
    SceneObject* o = &object;
    Random* random = &_random;
    auto core = std::make_shared<ShapeCore<Vector3>>(
        *this, [o] { return o->LocalPosition(); }, [o](Vector3 v) { o->SetLocalPosition(v); }, duration,
        [=] {
            // The points are drawn when the tween first runs, not when it is built, and the shape
            // keeps its own copy. All loops therefore follow the same path.
            auto points = ShakePoints(*random, duration, strength, vibrato);
            return [points](const Vector3& start, float t) { return start + ShakeAt(points, t); };
        });
    return Add(core).SetEase(Ease::Linear).SetOwner(object);
}

Tween Tweens::ShakeScale(SceneObject& object, float duration, Vector3 strength, int vibrato)
{
    SceneObject* o = &object;
    Random* random = &_random;
    auto core = std::make_shared<ShapeCore<Vector3>>(
        *this, [o] { return o->LocalScale(); }, [o](Vector3 v) { o->SetLocalScale(v); }, duration,
        [=] {
            auto points = ShakePoints(*random, duration, strength, vibrato);
            return [points](const Vector3& start, float t) { return start + ShakeAt(points, t); };
        });
    return Add(core).SetEase(Ease::Linear).SetOwner(object);
}

Tween Tweens::ShakeRotation(SceneObject& object, float duration, Vector3 strength, int vibrato)
{
    SceneObject* o = &object;
    Random* random = &_random;
    auto core = std::make_shared<ShapeCore<Quaternion>>(
        *this, [o] { return o->LocalRotation(); }, [o](Quaternion q) { o->SetLocalRotation(q); }, duration,
        [=] {
            auto points = ShakePoints(*random, duration, strength, vibrato);
            return [points](const Quaternion& start, float t) {
                return glm::normalize(start * Euler(ShakeAt(points, t)));
            };
        });
    return Add(core).SetEase(Ease::Linear).SetOwner(object);
}

Tween Tweens::DelayedCall(float seconds, std::function<void()> callback, bool unscaledTime)
{
    auto core = std::make_shared<CallCore>(*this);
    // A CallCore loop has no length, so the delay is the whole wait. Killing the handle before
    // then drops the callback, while killing it with complete set calls it early.
    core->Delay = std::max(seconds, 0.0f);
    core->Unscaled = unscaledTime;
    core->OnCompleteCallback = std::move(callback);
    return Add(std::move(core));
}

Sequence Tweens::Sequence()
{
    auto core = std::make_shared<SequenceCore>(*this);
    Add(core);
    // The type needs its namespace here because this method's name hides it. The handle and the
    // running list share one core, so items placed later through the handle are what Update runs.
    return brindle::Sequence(std::move(core));
}

int Tweens::Kill(const Trackable& owner, bool complete)
{
    int killed = 0;
    // Walks a copy because callbacks run by Kill may add tweens, which would invalidate iterators
    // into the list. IsAlive is tested at each turn since an earlier callback may have killed a
    // later tween.
    for (const auto& core : std::vector(_running))
    {
        if (core->Parent || !core->IsAlive())
            continue;
        // For a sequence, only its own owner list is compared; tweens inside it are not looked at
        // separately, and the sequence counts as one.
        const bool owned = std::any_of(core->Owners.begin(), core->Owners.end(),
                                       [&](const Weak<Trackable>& o) { return o.Get() == &owner; });
        if (!owned)
            continue;
        Tween(core).Kill(complete);
        ++killed;
    }
    return killed;
}

int Tweens::KillAll(bool complete)
{
    int killed = 0;
    for (const auto& core : std::vector(_running))
        if (!core->Parent && core->IsAlive())
        {
            Tween(core).Kill(complete);
            ++killed;
        }
    return killed;
}

int Tweens::ActiveCount() const
{
    // Paused tweens count, and so do completed ones kept alive with auto-kill off.
    return int(std::count_if(_running.begin(), _running.end(),
                             [](const auto& core) { return !core->Parent && core->IsAlive(); }));
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime)
{
    // Tweens made during this step wait for the next frame; the copy keeps them out of this one.
    ScratchList<std::shared_ptr<detail::TweenCore>> running;
    running->assign(_running.begin(), _running.end());
    for (const auto& core : *running)
    {
        if (core->Parent || !core->IsAlive() || core->Paused)
            continue;
        // The first step has length zero, so the tween shows its start before time moves it on. A
        // paused tween is skipped above and stays fresh until it is played.
        const float step = core->Fresh ? 0.0f : core->Unscaled ? unscaledDeltaTime : deltaTime;
        core->Fresh = false;
        try
        {
            core->Seek(core->Time + step);
            // Completion is checked only after Seek returns, so a step that throws leaves the
            // tween listed and it is tried again next frame.
            if (core->Complete && core->AutoKill)
                core->KillNow(true);
        }
        catch (const std::exception& exception)
        {
            _console.LogException("a tween", exception);
        }
    }
    // Tweens placed in a sequence since the last sweep leave the list here too, as the sequence
    // holds them from then on.
    std::erase_if(_running, [](const auto& core) { return core->Parent || !core->IsAlive(); });
}

} // namespace brindle
