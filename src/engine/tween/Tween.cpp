/*
 * Runs tweens and sequences of them, and holds the handles through which callers control them.
 * Everything moves through TweenCore::Seek, which turns a point in time into a loop and an eased
 * fraction, hands these to Apply and then runs the callbacks. A SequenceCore is itself a tween
 * whose Apply moves a position along its entries and seeks each child to match. Tween and Sequence
 * share a core and do nothing when it is no longer alive. Callbacks may kill the tween they belong
 * to, so Killed is checked again after them.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenCore.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace brindle
{
namespace detail
{

float TweenCore::LoopsDuration() const
{
    return Loops < 0 ? Endless : LoopDuration() * float(Loops);
}

float TweenCore::FullDuration() const
{
    return Delay + LoopsDuration();
}

// A curve, when set, takes precedence over the named shape.
float TweenCore::Ease(float t) const
{
    if (EaseCurve)
        return EaseCurve->Evaluate(t);
    return brindle::Evaluate(EaseType, t, Overshoot);
}

// One lost owner is enough to stop the tween; with no owners at all it counts as alive.
bool TweenCore::OwnersAlive() const
{
    return std::all_of(Owners.begin(), Owners.end(), [](const Weak<Trackable>& owner) { return bool(owner); });
}

// Time is absolute and includes the delay. With a delay of 1, loops of 2 seconds and three of
// them, time 4.5 is a run of 3.5: loop 1, fraction 0.75. With Yoyo that loop runs backwards, so
// the ease is taken at 0.25.
void TweenCore::Seek(float time)
{
    if (Killed)
        return;
    if (!OwnersAlive())
    {
        // Its object is gone: nothing of it may run any more, callbacks included.
        Killed = true;
        return;
    }
    time = std::clamp(time, 0.0f, FullDuration());
    Time = time;
    if (time < Delay)
    {
        // Sought back into its delay (a sequence running backwards): it shows its start.
        if (_started)
            Apply(Ease(0.0f), 0, true);
        return;
    }
    // Happens on the first seek past the delay, not on creation, so Capture sees the state of that
    // moment. The flag is set first, so a seek from inside OnStart does not start it twice.
    if (!_started)
    {
        _started = true;
        Capture();
        if (OnStartCallback)
            OnStartCallback();
        if (Killed)
            return;
    }

    const float duration = LoopDuration();
    const float run = time - Delay;
    int loop = 0;
    float fraction = 1.0f;
    bool end = false;
    if (duration <= 0.0f)
    {
        // Nothing to run through: a zero-length tween ends at once, whatever its loops.
        loop = std::max(Loops, 1) - 1;
        end = true;
    }
    else if (Loops > 0 && run >= duration * float(Loops))
    {
        loop = Loops - 1;
        end = true;
    }
    else
    {
        loop = int(std::floor(run / duration));
        fraction = (run - float(loop) * duration) / duration;
    }
    // Odd Yoyo loops run back. The fraction is mirrored before easing, so the way back retraces
    // the same values.
    const bool forward = !(Loop == LoopType::Yoyo && loop % 2 == 1);
    Apply(Ease(forward ? fraction : 1.0f - fraction), loop, forward);
    if (Killed)
        return;
    if (OnUpdateCallback)
        OnUpdateCallback();

    // One call for each loop passed, even when a single step crosses several. Seeking back does
    // not lower the count, so those loops are not reported again.
    const int completed = end ? std::max(Loops, 1) : loop;
    while (_completedLoops < completed && !Killed)
    {
        ++_completedLoops;
        if (OnStepCompleteCallback)
            OnStepCompleteCallback();
    }
    if (end && !Complete && !Killed)
    {
        // Set before the callback, so that code inside it already sees the tween as complete.
        Complete = true;
        if (OnCompleteCallback)
            OnCompleteCallback();
    }
}

// Back to time 0 with the loop count cleared. _started is left alone, so the next seek does not
// capture or call OnStart again.
void TweenCore::Rewind()
{
    // Showing the start would write to an object that is gone.
    if (_started && OwnersAlive())
        Reset();
    Time = 0.0f;
    Complete = false;
    _completedLoops = 0;
}

void TweenCore::Finish()
{
    if (Killed || Complete)
        return;
    if (Loops >= 0)
    {
        Seek(FullDuration());
        return;
    }
    // Endless: to the end of the loop it is in.
    const float duration = LoopDuration();
    const int loop = duration > 0.0f ? int(std::floor(std::max(Time - Delay, 0.0f) / duration)) : 0;
    // Made finite for one seek so that FullDuration has an end: at 5 seconds into loops of 2, the
    // loop is 2, Loops becomes 3 and the seek goes to 6. Afterwards it is endless again.
    Loops = loop + 1;
    Seek(FullDuration());
    Loops = -1;
}

void TweenCore::KillNow(bool runCallbacks)
{
    if (Killed)
        return;
    // Set first, so a kill from inside OnKill returns at once.
    Killed = true;
    if (runCallbacks && OnKillCallback && OwnersAlive())
        OnKillCallback();
}

// Adds a child at a time in the sequence, at 0 or later. The entries stay sorted by start, which
// MoveTo relies on, and those with equal starts keep the order they were added in.
void SequenceCore::Place(float at, std::shared_ptr<TweenCore> tween)
{
    at = std::max(at, 0.0f);
    tween->Parent = this;
    if (tween->Loops < 0)
        // An endless tween would make the sequence endless from inside; it runs one loop here.
        tween->Loops = 1;
    // Worked out after the loops are limited and before the tween is moved into its entry.
    const float end = at + tween->FullDuration();
    const auto place =
        std::upper_bound(_entries.begin(), _entries.end(), at, [](float t, const Entry& e) { return t < e.Start; });
    _entries.insert(place, Entry{at, std::move(tween), nullptr});
    _duration = std::max(_duration, end);
    // Where Join puts the next tween. After a 2 second tween at 0, a joined one of 3 seconds also
    // starts at 0, and the next Append goes to 3.
    _lastStart = at;
}

void SequenceCore::PlaceCallback(float at, std::function<void()> callback)
{
    at = std::max(at, 0.0f);
    const auto place =
        std::upper_bound(_entries.begin(), _entries.end(), at, [](float t, const Entry& e) { return t < e.Start; });
    _entries.insert(place, Entry{at, nullptr, std::move(callback)});
    _duration = std::max(_duration, at);
    _lastStart = at;
}

void SequenceCore::Shift(float by)
{
    by = std::max(by, 0.0f);
    // All starts move by the same amount, so the order holds.
    for (Entry& entry : _entries)
        entry.Start += by;
    _duration += by;
    _lastStart += by;
}

// Adds empty time at the end. A Join that follows starts where the interval does, not where it
// ends.
void SequenceCore::Extend(float by)
{
    _lastStart = _duration;
    _duration += std::max(by, 0.0f);
}

// Brings every child to the given position, in order of start when going forward and in reverse
// when going back. An unchanged position counts as forward, so a callback placed at 0 fires on the
// first move.
void SequenceCore::MoveTo(float position)
{
    if (position >= _position)
    {
        for (std::size_t i = 0; i < _entries.size() && !Killed; ++i)
        {
            Entry& entry = _entries[i];
            // The entries are sorted, so nothing after this one has been reached either.
            if (entry.Start > position)
                break;
            if (entry.Tween)
            {
                // Held at the child's own end, so a large step still finishes every child it
                // passes.
                const float target = std::min(position - entry.Start, entry.Tween->FullDuration());
                // One that already shows this moment is left alone, so its callbacks do not run again.
                if (!entry.Tween->HasStarted() || entry.Tween->Time != target)
                    entry.Tween->Seek(target);
            }
            else if (!entry.Fired)
            {
                // Set before the call, so a nested move does not fire it again.
                entry.Fired = true;
                if (entry.Callback)
                    entry.Callback();
            }
        }
    }
    else
    {
        // Later children are undone first, so an earlier one acting on the same value has the last
        // word. With A from 0 to 2 and B from 2 to 4, going from 3 back to 1 seeks B to 0 and then
        // A to 1.
        for (std::size_t i = _entries.size(); i-- > 0 && !Killed;)
        {
            Entry& entry = _entries[i];
            if (entry.Start > _position)
                continue;
            if (entry.Tween)
            {
                // Seeking it now would capture its start values too early.
                if (!entry.Tween->HasStarted())
                    continue;
                const float target = std::max(position - entry.Start, 0.0f);
                // Lets it complete again when the sequence next runs forward.
                if (target < entry.Tween->FullDuration())
                    entry.Tween->Complete = false;
                entry.Tween->Seek(target);
            }
            else if (position < entry.Start)
                // Passed backwards: it fires again when the sequence next runs forward over it.
                entry.Fired = false;
        }
    }
    _position = position;
}

// The direction is not needed, as Seek has already mirrored the eased fraction. Going from 3.5 in
// one 4 second loop to 0.5 in the next moves to 4, resets, then moves to 0.5. A Yoyo sequence
// skips the reset and turns round where it is.
void SequenceCore::Apply(float eased, int loop, bool)
{
    if (loop != _loop)
    {
        // Finish the loop being left in its own direction, so its last stretch and callbacks are not skipped.
        const bool wasForward = !(Loop == LoopType::Yoyo && _loop % 2 == 1);
        MoveTo(wasForward ? _duration : 0.0f);
        if (Loop != LoopType::Yoyo)
            Reset();
        // Must follow Reset, which sets it to 0.
        _loop = loop;
    }
    MoveTo(eased * _duration);
}

// Goes backwards through the children, so that where several act on one value, the start of the
// earliest is written last.
void SequenceCore::Reset()
{
    for (std::size_t i = _entries.size(); i-- > 0;)
    {
        Entry& entry = _entries[i];
        if (entry.Tween)
            entry.Tween->Rewind();
        entry.Fired = false;
    }
    _position = 0.0f;
    _loop = 0;
}

} // namespace detail

// The gate for the calls below: null for an empty handle or a dead core, which makes setters and
// controls quietly do nothing.
detail::TweenCore* Tween::Live() const
{
    return _core && _core->IsAlive() ? _core.get() : nullptr;
}

bool Tween::IsActive() const
{
    return Live() != nullptr;
}

bool Tween::IsPlaying() const
{
    const auto* core = Live();
    return core && !core->Paused && !core->Complete;
}

// Asks the core directly instead of Live, so a tween that completed and was then killed still
// answers true.
bool Tween::IsComplete() const
{
    return _core && _core->Complete;
}

// Leaves out the delay; -1 stands for endless.
float Tween::Duration(bool includeLoops) const
{
    if (!_core)
        return 0.0f;
    if (!includeLoops)
        return _core->LoopDuration();
    return _core->Loops < 0 ? -1.0f : _core->LoopsDuration();
}

float Tween::Elapsed(bool includeLoops) const
{
    if (!_core)
        return 0.0f;
    const float run = std::max(_core->Time - _core->Delay, 0.0f);
    const float loop = _core->LoopDuration();
    if (includeLoops || loop <= 0.0f)
        return run;
    // At the end the remainder would be 0: three loops of 2 seconds give fmod(6, 2). A complete
    // tween reports a full loop instead.
    return _core->Complete ? loop : std::fmod(run, loop);
}

int Tween::CompletedLoops() const
{
    return _core ? _core->CompletedLoops() : 0;
}

Tween& Tween::SetEase(Ease ease, float overshoot)
{
    if (auto* core = Live())
    {
        core->EaseType = ease;
        core->Overshoot = overshoot;
        // Needed because a curve left in place would win over the named shape.
        core->EaseCurve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(Curve curve)
{
    if (auto* core = Live())
        core->EaseCurve = std::move(curve);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    if (auto* core = Live())
    {
        // Any negative count becomes -1 for endless, and 0 becomes 1, so the count is never 0.
        core->Loops = loops < 0 ? -1 : std::max(loops, 1);
        core->Loop = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    if (auto* core = Live())
        core->Delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled)
{
    if (auto* core = Live())
        core->Unscaled = unscaled;
    return *this;
}

Tween& Tween::SetRelative(bool relative)
{
    if (auto* core = Live())
        core->Relative = relative;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill)
{
    if (auto* core = Live())
        core->AutoKill = autoKill;
    return *this;
}

Tween& Tween::SetOwnerHandle(Weak<Trackable> owner)
{
    // Added to the owners already there, not put in their place; the tween needs all of them.
    if (auto* core = Live())
        core->Owners.push_back(std::move(owner));
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback)
{
    if (auto* core = Live())
        core->OnStartCallback = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
    if (auto* core = Live())
        core->OnUpdateCallback = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback)
{
    if (auto* core = Live())
        core->OnStepCompleteCallback = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    if (auto* core = Live())
        core->OnCompleteCallback = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback)
{
    if (auto* core = Live())
        core->OnKillCallback = std::move(callback);
    return *this;
}

// A tween inside a sequence is run by the sequence alone, so these leave it be.

void Tween::Pause()
{
    if (auto* core = Live(); core && !core->Parent)
        core->Paused = true;
}

void Tween::Play()
{
    if (auto* core = Live(); core && !core->Parent)
        core->Paused = false;
}

void Tween::TogglePause()
{
    if (auto* core = Live(); core && !core->Parent)
        core->Paused = !core->Paused;
}

void Tween::Restart(bool includeDelay)
{
    auto* core = Live();
    if (!core || core->Parent)
        return;
    core->Rewind();
    core->Paused = false;
    // Starts just past the delay; the seek below then shows the first moment at once. With a delay
    // still to run, nothing is sought here.
    if (!includeDelay)
        core->Time = core->Delay;
    if (core->Time >= core->Delay)
        core->Seek(core->Time);
}

void Tween::Kill(bool complete)
{
    auto* core = Live();
    if (!core || core->Parent)
        return;
    // Must come before the kill, since Seek does nothing on a killed tween.
    if (complete)
        core->Finish();
    core->KillNow(true);
}

void Tween::Complete()
{
    auto* core = Live();
    if (!core || core->Parent)
        return;
    core->Finish();
    // Without AutoKill the finished tween stays alive and can be restarted. If an owner was gone,
    // Finish did not complete it and nothing more happens.
    if (core->Complete && core->AutoKill)
        core->KillNow(true);
}

Sequence& Sequence::Append(Tween tween)
{
    // An empty handle gives 0 here, and Insert then returns without doing anything.
    return Insert(_core ? static_cast<detail::SequenceCore&>(*_core).End() : 0.0f, std::move(tween));
}

Sequence& Sequence::Join(Tween tween)
{
    return Insert(_core ? static_cast<detail::SequenceCore&>(*_core).LastStart() : 0.0f, std::move(tween));
}

Sequence& Sequence::Insert(float at, Tween tween)
{
    auto* self = static_cast<detail::SequenceCore*>(Live());
    auto* child = tween.Live();
    // A tween runs in one place only, and a sequence cannot hold itself.
    if (!self || !child || child->Parent || child == self)
        return *this;
    // Refuses a tween that already contains this sequence, at any depth: the two would hold each
    // other and seek each other without end.
    for (const detail::SequenceCore* up = self->Parent; up; up = up->Parent)
        if (up == child)
            return *this;
    self->Place(at, tween._core);
    return *this;
}

Sequence& Sequence::Prepend(Tween tween)
{
    auto* self = static_cast<detail::SequenceCore*>(Live());
    auto* child = tween.Live();
    if (!self || !child || child->Parent || child == self)
        return *this;
    // Makes room before placing, or the new tween would be shifted as well. An endless one counts
    // as a single loop, since that is what Place turns it into.
    self->Shift(child->Loops < 0 ? child->Delay + child->LoopDuration() : child->FullDuration());
    self->Place(0.0f, tween._core);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (auto* self = static_cast<detail::SequenceCore*>(Live()))
        self->Extend(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    if (auto* self = static_cast<detail::SequenceCore*>(Live()))
        self->Shift(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    // Fires when the sequence reaches its present end; anything appended later starts at that same
    // time, after it.
    if (auto* self = static_cast<detail::SequenceCore*>(Live()))
        self->PlaceCallback(self->End(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback)
{
    if (auto* self = static_cast<detail::SequenceCore*>(Live()))
        self->PlaceCallback(at, std::move(callback));
    return *this;
}

} // namespace brindle
