/*
 * Turns queued raw input into calls on the scene's handlers. The public pointer, key and text
 * methods only append to the queue; Dispatch later takes the whole queue and passes each event to
 * the Handle overload for its type. Pointer events go through HitTest, then to the nearest
 * suitable object at or above the hit, while keys go to the focus and then to the listeners. The
 * press record links a down to its moves and its up, and MakeEvent reads it, so the order in which
 * it is changed decides what handlers see. Handlers may destroy objects, hence the weak handles
 * throughout.
 */
#include "engine/input/Input.h"

#include "engine/core/Console.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>

namespace brindle
{
namespace
{

// One of the three interfaces is enough to take the drag, so an object that only wants the end of
// it still counts.
bool HandlesDrag(Behaviour& behaviour)
{
    return dynamic_cast<IBeginDragHandler*>(&behaviour) || dynamic_cast<IDragHandler*>(&behaviour) ||
           dynamic_cast<IEndDragHandler*>(&behaviour);
}

// The nearest object at or above `from` with an enabled behaviour that passes the test.
template <class Test>
SceneObject* Nearest(SceneObject* from, Test&& test)
{
    // Disabled behaviours are passed over, so an object whose only handler is disabled lets the
    // search go on to its parent. A null start gives null, which callers rely on when nothing was
    // hit.
    for (SceneObject* o = from; o; o = o->Parent())
        for (int i = 0; i < o->BehaviourCount(); ++i)
        {
            Behaviour& behaviour = o->BehaviourAt(i);
            if (behaviour.IsActiveAndEnabled() && test(behaviour))
                return o;
        }
    return nullptr;
}

template <class Handler>
SceneObject* NearestHandler(SceneObject* from)
{
    return Nearest(from, [](Behaviour& b) { return dynamic_cast<Handler*>(&b) != nullptr; });
}

// The object and those above it, nearest first.
std::vector<SceneObject*> Chain(SceneObject* from)
{
    // Null gives an empty chain, which is how UpdateHover handles a pointer that comes from
    // nowhere or goes nowhere.
    std::vector<SceneObject*> chain;
    for (SceneObject* o = from; o; o = o->Parent())
        chain.push_back(o);
    return chain;
}

} // namespace

void Input::PointerDown(Vector2 position, PointerButton button, bool isTouch)
{
    _queue.emplace_back(Down{position, button, isTouch});
}

void Input::PointerMove(Vector2 position, bool isTouch)
{
    _queue.emplace_back(Move{position, isTouch});
}

void Input::PointerUp(Vector2 position, PointerButton button, bool isTouch)
{
    _queue.emplace_back(Up{position, button, isTouch});
}

void Input::Wheel(Vector2 steps, Vector2 position)
{
    _queue.emplace_back(WheelSteps{steps, position});
}

void Input::KeyDown(Key key, unsigned modifiers, bool isRepeat)
{
    _queue.emplace_back(KeyPress{KeyEvent{key, modifiers, isRepeat}});
}

void Input::KeyUp(Key key)
{
    _queue.emplace_back(KeyRelease{key});
}

void Input::TextInput(std::string text)
{
    _queue.emplace_back(Text{std::move(text)});
}

void Input::LoseFocus()
{
    _queue.emplace_back(FocusLost{});
}

void Input::AddHitTester(Weak<IPointerHitTester> tester, int order)
{
    // After the last of the same order, so equal orders keep the order they were added in.
    const auto at = std::find_if(_testers.begin(), _testers.end(), [&](const Tester& t) { return t.Order < order; });
    // With orders 10, 5 and 1 present, another 5 goes just before the 1.
    _testers.insert(at, Tester{std::move(tester), order});
}

void Input::RemoveHitTester(const IPointerHitTester& tester)
{
    std::erase_if(_testers, [&](const Tester& t) { return t.Handle.Get() == &tester; });
}

void Input::AddKeyListener(Weak<IKeyHandler> handler)
{
    _keyListeners.push_back(std::move(handler));
}

void Input::Dispatch()
{
    // The pressed states cover a single Dispatch, while _keysDown carries over until a release or
    // a loss of focus.
    _keysPressed.clear();
    _primaryPressed = false;
    // Events queued by handlers wait for the next frame.
    const auto events = std::exchange(_queue, {});
    for (const auto& event : events)
        std::visit([&](const auto& e) { Handle(e); }, event);
}

PointerHit Input::HitTest(Vector2 position)
{
    std::erase_if(_testers, [](const Tester& t) { return !t.Handle; });
    // Goes through a copy, since a tester may add or remove testers while it is being asked. The
    // handle is checked again for each one because an earlier tester may have destroyed it.
    for (const auto& tester : std::vector(_testers))
    {
        IPointerHitTester* test = tester.Handle.Get();
        if (!test)
            continue;
        try
        {
            // The first tester to give a hit with a living object wins. A hit without an object,
            // or an exception, lets the next tester try.
            if (auto hit = test->HitTest(position); hit && hit->Object)
                return *hit;
        }
        catch (const std::exception& exception)
        {
            _console.LogException("a pointer hit test", exception);
        }
    }
    return {};
}

PointerEvent Input::MakeEvent(Vector2 position, const PointerHit& hit) const
{
    PointerEvent event;
    event.Position = position;
    // For a press at (100, 50), last seen at (110, 50) and now at (115, 50), PressPosition is
    // (100, 50) and Delta is (5, 0). Without a press, the position stands for both ends and Delta
    // is zero.
    event.PressPosition = _press.Active ? _press.PressPosition : position;
    event.Delta = _press.Active ? position - _press.LastPosition : Vector2{};
    event.Button = _press.Button;
    event.IsTouch = _press.IsTouch;
    event.Dragging = _press.Dragging;
    event.Hit = hit.Object;
    event.Pressed = _press.Target;
    event.WorldPosition = hit.WorldPosition;
    return event;
}

template <class Handler, class Call>
bool Input::SendTo(SceneObject& object, Call&& call)
{
    // Handles, since a handler may destroy the others.
    std::vector<std::pair<Weak<Behaviour>, Handler*>> handlers;
    // The handlers are gathered before the first call, because a call may change the object's list
    // of behaviours.
    for (int i = 0; i < object.BehaviourCount(); ++i)
    {
        Behaviour& behaviour = object.BehaviourAt(i);
        if (behaviour.IsActiveAndEnabled())
            if (auto* handler = dynamic_cast<Handler*>(&behaviour))
                handlers.emplace_back(&behaviour, handler);
    }
    for (const auto& [alive, handler] : handlers)
        if (alive)
        {
            try
            {
                call(*handler);
            }
            catch (const std::exception& exception)
            {
                _console.LogException("a pointer handler", exception);
            }
        }
    return !handlers.empty();
}

// Returns the object found, not whether a handler succeeded. The handle is empty if nothing was
// found or if the object was destroyed by its own handler.
template <class Handler, class Call>
Weak<SceneObject> Input::Send(SceneObject* from, Call&& call)
{
    // A handle: the handler may destroy the object it is on.
    Weak<SceneObject> target = NearestHandler<Handler>(from);
    if (SceneObject* object = target.Get())
        SendTo<Handler>(*object, call);
    return target;
}

void Input::UpdateHover(const PointerHit& hit, Vector2 position)
{
    SceneObject* was = _hovered.Get();
    SceneObject* now = hit.Object.Get();
    if (was == now)
        return;
    const PointerEvent event = MakeEvent(position, hit);
    const auto left = Chain(was);
    const auto entered = Chain(now);
    const auto contains = [](const std::vector<SceneObject*>& chain, SceneObject* o) {
        return std::find(chain.begin(), chain.end(), o) != chain.end();
    };
    _hovered = hit.Object;
    // Every object that the pointer is no longer over, nearest first; handles, since exits may destroy.
    std::vector<Weak<SceneObject>> exits, enters;
    // Moving from one button to another inside the same panel sends an exit to the first and an
    // enter to the second. The panel is in both chains, so it gets neither.
    for (SceneObject* o : left)
        if (!contains(entered, o))
            exits.emplace_back(o);
    for (SceneObject* o : entered)
        if (!contains(left, o))
            enters.emplace_back(o);
    for (const auto& o : exits)
        if (SceneObject* object = o.Get())
            SendTo<IPointerExitHandler>(*object, [&](IPointerExitHandler& h) { h.OnPointerExit(event); });
    for (const auto& o : enters)
        if (SceneObject* object = o.Get())
            SendTo<IPointerEnterHandler>(*object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(event); });
}

void Input::Handle(const Down& e)
{
    // Counted before the check below, so a primary press that is ignored because another button is
    // held still shows in WasPrimaryPressed.
    _primaryPressed = _primaryPressed || e.Button == PointerButton::Primary;
    // One pointer at a time: a second finger, or a second button, is ignored while the first is down.
    if (_press.Active)
        return;
    _position = e.Position;
    const PointerHit hit = HitTest(e.Position);
    // Filled in before an event is built, since MakeEvent takes the button, touch flag and
    // positions from here. Target follows only after the down handlers, so Pressed is still empty
    // in their event.
    _press = Press{};
    _press.Active = true;
    _press.Button = e.Button;
    _press.IsTouch = e.IsTouch;
    _press.PressPosition = e.Position;
    _press.LastPosition = e.Position;
    UpdateHover(hit, e.Position);

    const PointerEvent event = MakeEvent(e.Position, hit);
    Weak<SceneObject> target =
        Send<IPointerDownHandler>(hit.Object.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
    // Something that only takes clicks still takes the press; one destroyed by its own down takes nothing.
    if (!target && hit.Object)
        target = NearestHandler<IPointerClickHandler>(hit.Object.Get());
    _press.Target = target;
    // Chosen once, at the down, and kept for the whole press wherever the pointer goes. It may be
    // an object further up than the one that took the press.
    _press.DragTarget = Nearest(hit.Object.Get(), HandlesDrag);
}

void Input::Handle(const Move& e)
{
    if (!_press.Active)
    {
        _position = e.Position;
        // A finger that is not down is nowhere.
        if (!e.IsTouch)
            UpdateHover(HitTest(e.Position), e.Position);
        return;
    }
    _position = e.Position;
    const PointerHit hit = HitTest(e.Position);
    UpdateHover(hit, e.Position);

    // At the default threshold of 10, a press at (100, 100) becomes a drag on reaching (106, 108),
    // which is exactly 10 away.
    if (!_press.Dragging && _press.DragTarget && glm::distance(e.Position, _press.PressPosition) >= _dragThreshold)
    {
        _press.Dragging = true;
        PointerEvent event = MakeEvent(e.Position, hit);
        // The drag starts where the press did, so that nothing of the first stretch is lost.
        event.Position = _press.PressPosition;
        event.Delta = {};
        if (SceneObject* drag = _press.DragTarget.Get())
            SendTo<IBeginDragHandler>(*drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(event); });
        // A drag taken by something else (a scroll view around a button) ends the press without a click.
        if (_press.Target.Get() != _press.DragTarget.Get())
        {
            if (SceneObject* pressed = _press.Target.Get())
            {
                const PointerEvent up = MakeEvent(e.Position, hit);
                SendTo<IPointerUpHandler>(*pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(up); });
            }
            // The up has just been sent, so the target is cleared to keep EndPress from sending
            // another. When one object takes both press and drag, this branch is skipped and a
            // click can still follow.
            _press.Target = nullptr;
            _press.ClickAllowed = false;
        }
    }
    // The move that begins a drag also sends its first OnDrag, this time with the real position.
    if (_press.Dragging)
        if (SceneObject* drag = _press.DragTarget.Get())
        {
            const PointerEvent event = MakeEvent(e.Position, hit);
            SendTo<IDragHandler>(*drag, [&](IDragHandler& h) { h.OnDrag(event); });
        }
    // Must come last: MakeEvent measures Delta from this value, and setting it earlier would make
    // Delta zero.
    _press.LastPosition = e.Position;
}

// Sends the up, then the click, then the end of the drag. A click needs the nearest click handler
// under the release to be the pressed object, so letting go over a label inside a button still
// clicks the button, but letting go beside it does not.
void Input::EndPress(Vector2 position, const PointerHit& hit, bool allowClick)
{
    const PointerEvent event = MakeEvent(position, hit);
    if (SceneObject* pressed = _press.Target.Get())
    {
        SendTo<IPointerUpHandler>(*pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
        // Read again: the up may have destroyed it.
        SceneObject* still = _press.Target.Get();
        if (allowClick && _press.ClickAllowed && still &&
            NearestHandler<IPointerClickHandler>(hit.Object.Get()) == still)
            SendTo<IPointerClickHandler>(*still, [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
    }
    if (_press.Dragging)
        if (SceneObject* drag = _press.DragTarget.Get())
            SendTo<IEndDragHandler>(*drag, [&](IEndDragHandler& h) { h.OnEndDrag(event); });
    const bool wasTouch = _press.IsTouch;
    // Cleared after the last event that describes the press, and before the hover update, whose
    // exits then show no press.
    _press = Press{};
    // A lifted finger leaves whatever it was on; a mouse stays over it.
    if (wasTouch || !allowClick)
        UpdateHover({}, position);
}

void Input::Handle(const Up& e)
{
    // Only the button that began the press can end it.
    if (!_press.Active || e.Button != _press.Button)
        return;
    _position = e.Position;
    const PointerHit hit = HitTest(e.Position);
    // For a mouse, enters and exits at the release point come before the up. A finger's exits come
    // at the end of EndPress instead.
    if (!_press.IsTouch)
        UpdateHover(hit, e.Position);
    EndPress(e.Position, hit, true);
}

void Input::Handle(const WheelSteps& e)
{
    const PointerHit hit = HitTest(e.Position);
    PointerEvent event = MakeEvent(e.Position, hit);
    event.Scroll = e.Steps;
    // Climbs from the hit object, so the wheel over a button in a list scrolls the list if the
    // button has no scroll handler.
    Send<IScrollHandler>(hit.Object.Get(), [&](IScrollHandler& h) { h.OnScroll(event); });
}

template <class Call>
bool Input::SendKey(Call&& call)
{
    try
    {
        // A handler that returns true uses up the event, and nobody after it is asked. An
        // exception is logged and ends the search for this event.
        if (IKeyHandler* focus = _focus.Get(); focus && call(*focus))
            return true;
        std::erase_if(_keyListeners, [](const auto& l) { return !l; });
        // A copy, since a handler may add a listener while this runs.
        for (const auto& listener : std::vector(_keyListeners))
            if (IKeyHandler* handler = listener.Get(); handler && call(*handler))
                return true;
    }
    catch (const std::exception& exception)
    {
        _console.LogException("a key handler", exception);
    }
    return false;
}

void Input::Handle(const KeyPress& e)
{
    // Recorded before the handlers run, so they already see the key as down.
    _keysDown.insert(e.Event.Code);
    _keysPressed.insert(e.Event.Code);
    SendKey([&](IKeyHandler& h) { return h.OnKeyDown(e.Event); });
}

void Input::Handle(const KeyRelease& e)
{
    // A release only changes the state; no handler is told.
    _keysDown.erase(e.Code);
}

void Input::Handle(const Text& e)
{
    SendKey([&](IKeyHandler& h) { return h.OnTextInput(e.Value); });
}

void Input::Handle(const FocusLost&)
{
    // Releases may go to another window from now on, and keys held at this moment would otherwise
    // seem to stay down.
    _keysDown.clear();
    if (_press.Active)
        EndPress(_position, {}, false);
    else
        UpdateHover({}, _position);
}

} // namespace brindle
