#pragma once

// The inside of a tween, shared by its handles. Only the tween sources include this.

#include "engine/core/Weak.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace brindle
{

class Tweens;

namespace detail
{

class SequenceCore;

class TweenCore
{
public:
    static constexpr float Endless = std::numeric_limits<float>::infinity();

    explicit TweenCore(Tweens& manager) : Manager(&manager) {}
    virtual ~TweenCore() = default;

    // One loop's length.
    virtual float LoopDuration() const = 0;
    bool IsSequence() const { return _isSequence; }

    // Delay plus every loop; Endless for endless loops.
    float FullDuration() const;
    float LoopsDuration() const;
    float Ease(float t) const;

    bool OwnersAlive() const;
    bool IsAlive() const { return !Killed && OwnersAlive(); }

    // Moves to `time` since the tween began (its delay included), running callbacks on the way.
    void Seek(float time);
    // Back to the start values, if it ever ran, and its state as if new.
    void Rewind();
    // Jumps to the end (of the current loop when endless) and marks it complete.
    void Finish();
    void KillNow(bool runCallbacks);

    Tweens* Manager;
    SequenceCore* Parent = nullptr;

    float Delay = 0.0f;
    int Loops = 1;
    LoopType Loop = LoopType::Restart;
    bool Unscaled = false;
    bool Relative = false;
    bool AutoKill = true;
    brindle::Ease EaseType = brindle::Ease::OutQuad;
    float Overshoot = DefaultOvershoot;
    std::optional<Curve> EaseCurve;
    std::vector<Weak<Trackable>> Owners;

    std::function<void()> OnStartCallback;
    std::function<void()> OnUpdateCallback;
    std::function<void()> OnStepCompleteCallback;
    std::function<void()> OnCompleteCallback;
    std::function<void()> OnKillCallback;

    bool Killed = false;
    bool Paused = false;
    bool Complete = false;
    // Built in this frame: its first step reads its start and does not move it on.
    bool Fresh = true;
    // Time since it began, delay included.
    float Time = 0.0f;

    int CompletedLoops() const { return _completedLoops; }
    bool HasStarted() const { return _started; }

protected:
    // Reads the start value, once.
    virtual void Capture() {}
    // Shows the eased fraction of loop number `loop`; `forward` is false while a yoyo runs back.
    virtual void Apply(float eased, int loop, bool forward) = 0;
    // Back to the start, undoing what it showed.
    virtual void Reset() { Apply(0.0f, 0, false); }

    bool _isSequence = false;
    bool _started = false;
    int _completedLoops = 0;
};

// A value between a start read when the tween first runs and an end.
template <class T>
class ValueCore final : public TweenCore
{
public:
    using Mix = T (*)(const T& from, const T& to, float t, int loop, bool incremental);
    // The end proper, from the start and the end as given.
    using Target = T (*)(const T& start, const T& end, bool relative);

    ValueCore(Tweens& manager, std::function<T()> get, std::function<void(T)> set, T end, float duration, Mix mix,
              Target target)
        : TweenCore(manager),
          _get(std::move(get)),
          _set(std::move(set)),
          _end(end),
          _duration(duration),
          _mix(mix),
          _target(target)
    {}

    float LoopDuration() const override { return _duration; }

private:
    void Capture() override
    {
        _start = _get ? _get() : T{};
        _to = _target(_start, _end, Relative);
    }
    void Apply(float eased, int loop, bool) override
    {
        if (_set)
            _set(_mix(_start, _to, eased, loop, Loop == LoopType::Incremental));
    }

    std::function<T()> _get;
    std::function<void(T)> _set;
    T _end;
    T _start{};
    T _to{};
    float _duration;
    Mix _mix;
    Target _target;
};

// A value worked out from the start and the raw fraction by a function: punches and shakes.
template <class T>
class ShapeCore final : public TweenCore
{
public:
    using Shape = std::function<T(const T& start, float t)>;

    ShapeCore(Tweens& manager, std::function<T()> get, std::function<void(T)> set, float duration,
              std::function<Shape()> makeShape)
        : TweenCore(manager),
          _get(std::move(get)),
          _set(std::move(set)),
          _duration(duration),
          _makeShape(std::move(makeShape))
    {}

    float LoopDuration() const override { return _duration; }

private:
    void Capture() override
    {
        _start = _get();
        _shape = _makeShape();
    }
    void Apply(float eased, int, bool) override { _set(_shape(_start, eased)); }

    std::function<T()> _get;
    std::function<void(T)> _set;
    float _duration;
    std::function<Shape()> _makeShape;
    Shape _shape;
    T _start{};
};

// Waits, then calls back.
class CallCore final : public TweenCore
{
public:
    using TweenCore::TweenCore;
    float LoopDuration() const override { return 0.0f; }

private:
    void Apply(float, int, bool) override {}
};

class SequenceCore final : public TweenCore
{
public:
    explicit SequenceCore(Tweens& manager) : TweenCore(manager)
    {
        _isSequence = true;
        EaseType = brindle::Ease::Linear;
    }

    float LoopDuration() const override { return _duration; }

    void Place(float at, std::shared_ptr<TweenCore> tween);
    void PlaceCallback(float at, std::function<void()> callback);
    // Moves everything placed so far later.
    void Shift(float by);
    // Adds an empty stretch at the end.
    void Extend(float by);

    float End() const { return _duration; }
    float LastStart() const { return _lastStart; }

private:
    struct Entry
    {
        float Start = 0.0f;
        std::shared_ptr<TweenCore> Tween;
        std::function<void()> Callback;
        bool Fired = false;
    };

    void Capture() override {}
    void Apply(float eased, int loop, bool forward) override;
    void Reset() override;
    void MoveTo(float position);

    std::vector<Entry> _entries;
    float _duration = 0.0f;
    float _lastStart = 0.0f;
    // The place on its own time line shown last.
    float _position = 0.0f;
    int _loop = 0;
};

} // namespace detail
} // namespace brindle
