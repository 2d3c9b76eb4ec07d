#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace brindle
{

class Console;
class IFadable;
class Random;
class SceneObject;

// Makes and runs tweens. One per engine; the engine runs it after the behaviours' OnUpdate.
class Tweens
{
public:
    Tweens(Console& console, Random& random);
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Values through a getter and a setter. The getter is called once, when the tween first runs.
    Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration);
    Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
    Tween To(std::function<Vector4()> get, std::function<void(Vector4)> set, Vector4 end, float duration);
    Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
    // Along the shorter arc.
    Tween To(std::function<Quaternion()> get, std::function<void(Quaternion)> set, Quaternion end, float duration);
    // From one number to another, handing each value to the callback.
    Tween Float(float from, float to, float duration, std::function<void(float)> onValue);

    // Scene objects; each of these dies with its object.
    Tween Move(SceneObject& object, Vector3 to, float duration);
    Tween MoveLocal(SceneObject& object, Vector3 to, float duration);
    // One axis of the local position (0 x, 1 y, 2 z); the others stay free for other tweens.
    Tween MoveLocalAxis(SceneObject& object, int axis, float to, float duration);
    Tween Scale(SceneObject& object, Vector3 to, float duration);
    Tween Scale(SceneObject& object, float to, float duration) { return Scale(object, Vector3{to}, duration); }
    // Euler angles in degrees, each axis the short way round; relative rotations may turn further than 360.
    Tween Rotate(SceneObject& object, Vector3 degrees, float duration);
    Tween RotateLocal(SceneObject& object, Vector3 degrees, float duration);
    Tween RotateLocal(SceneObject& object, Quaternion to, float duration);
    // Images, texts and canvas groups; dies with the behaviour when it is one.
    Tween Fade(IFadable& target, float alpha, float duration);

    // A swing out along `punch` and back, `vibrato` times, ending where it started. Elasticity 0 only swings
    // towards the punch, 1 as far the other way.
    Tween PunchPosition(SceneObject& object, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    Tween PunchScale(SceneObject& object, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    // Degrees.
    Tween PunchRotation(SceneObject& object, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    // Random offsets up to `strength` that fade out, `vibrato` new offsets a second; ends where it started.
    Tween ShakePosition(SceneObject& object, float duration, Vector3 strength, int vibrato = 10);
    Tween ShakeScale(SceneObject& object, float duration, Vector3 strength, int vibrato = 10);
    Tween ShakeRotation(SceneObject& object, float duration, Vector3 strength, int vibrato = 10);

    // Calls back after the delay, in the tween step of a later frame or this one, never inside this call.
    Tween DelayedCall(float seconds, std::function<void()> callback, bool unscaledTime = false);
    brindle::Sequence Sequence();

    // Ends every tween that this object or behaviour owns; returns how many.
    int Kill(const Trackable& owner, bool complete = false);
    int KillAll(bool complete = false);
    // Tweens alive at the top level (those inside sequences count with their sequence).
    int ActiveCount() const;

    // Frame step.
    void Update(float deltaTime, float unscaledDeltaTime);

    // The ease of tweens that set none.
    Ease DefaultEase = Ease::OutQuad;

private:
    friend class detail::TweenCore;

    Tween Add(std::shared_ptr<detail::TweenCore> core);

    Console& _console;
    Random& _random;
    std::vector<std::shared_ptr<detail::TweenCore>> _running;
};

} // namespace brindle
