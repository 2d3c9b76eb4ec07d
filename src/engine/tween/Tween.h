#pragma once

#include "engine/core/Weak.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

#include <concepts>
#include <functional>
#include <memory>

namespace brindle
{

namespace detail
{
class TweenCore;
}

enum class LoopType
{
    // Each loop starts again from the start value.
    Restart,
    // Every other loop runs backwards.
    Yoyo,
    // Each loop goes on from where the last one ended, by the same change.
    Incremental,
};

// A handle to a running animation, made by Tweens. Copies share the animation. Every call on an empty or dead
// handle does nothing (and the queries answer as for a finished tween), so a view may keep one without care.
//
// A tween reads its start value when it first runs (once its delay is over), not when it is built. It runs from the
// tween step of the frame it was built in, and dies when it completes (unless auto-kill is off), when it is killed,
// or when its owner is destroyed; a tween that dies with its owner calls none of its callbacks.
class Tween
{
public:
    Tween() = default;

    // Alive: not killed, not completed and removed, and its owner not destroyed.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // One loop's length, or all loops' (-1 for endless loops); the delay is not included.
    float Duration(bool includeLoops = true) const;
    // Time run since the start, delay excluded.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;

    Tween& SetEase(Ease ease, float overshoot = DefaultOvershoot);
    Tween& SetEase(Curve curve);
    // -1 loops for ever. A sequence loops as a whole.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // Runs on real time, unaffected by the time scale.
    Tween& SetUnscaledTime(bool unscaled = true);
    // The end value is taken as a change from the start value.
    Tween& SetRelative(bool relative = true);
    // When off, a completed tween stays alive so that it can be restarted.
    Tween& SetAutoKill(bool autoKill);
    // The tween dies with this object or behaviour. The helpers that animate an object set it themselves.
    template <std::derived_from<Trackable> T>
    Tween& SetOwner(T& owner)
    {
        return SetOwnerHandle(Weak<Trackable>(&owner));
    }

    // When it first runs, after its delay.
    Tween& OnStart(std::function<void()> callback);
    // After every step that changed its value.
    Tween& OnUpdate(std::function<void()> callback);
    // At the end of each loop.
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // When it dies by Kill() or completion, after OnComplete.
    Tween& OnKill(std::function<void()> callback);

    void Pause();
    void Play();
    void TogglePause();
    // Back to the start values read when it first ran, and playing; the delay runs again when asked.
    void Restart(bool includeDelay = true);
    // Stops it for good, where it is, or first jumps to its end and calls OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end (of the current loop, for endless loops) and calls OnComplete.
    void Complete();

    bool operator==(const Tween& other) const { return _core == other._core; }

protected:
    friend class Tweens;
    friend class Sequence;

    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}
    Tween& SetOwnerHandle(Weak<Trackable> owner);
    detail::TweenCore* Live() const;

    std::shared_ptr<detail::TweenCore> _core;
};

// Tweens and callbacks laid out on one time line. A tween placed in a sequence is run by it alone; its own delay,
// loops and ease still apply inside the sequence. A sequence eases linearly unless it is given an ease.
class Sequence : public Tween
{
public:
    Sequence() = default;

    // After everything so far.
    Sequence& Append(Tween tween);
    // At the same time as the last tween appended or joined.
    Sequence& Join(Tween tween);
    // At a moment from the sequence's start.
    Sequence& Insert(float at, Tween tween);
    // Before everything so far, which moves later.
    Sequence& Prepend(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    friend class Tweens;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
};

} // namespace brindle
