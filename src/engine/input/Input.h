#pragma once

#include "engine/core/Weak.h"
#include "engine/input/Keys.h"
#include "engine/input/Pointer.h"
#include "engine/math/Vectors.h"

#include <set>
#include <string>
#include <variant>
#include <vector>

namespace brindle
{

class Console;
class SceneObject;

// Pointer, keys and text: the host queues what happened, and the engine hands it out at the start of the next frame.
// One pointer at a time: mouse and touch give the same events, and a second finger is ignored while one is down.
class Input
{
public:
    explicit Input(Console& console) : _console(console) {}

    // Queued by the host or the headless driver. Screen pixels, origin bottom left.
    void PointerDown(Vector2 position, PointerButton button = PointerButton::Primary, bool isTouch = false);
    void PointerMove(Vector2 position, bool isTouch = false);
    void PointerUp(Vector2 position, PointerButton button = PointerButton::Primary, bool isTouch = false);
    // Wheel steps at the pointer's position.
    void Wheel(Vector2 steps, Vector2 position);
    void KeyDown(Key key, unsigned modifiers = NoModifier, bool isRepeat = false);
    void KeyUp(Key key);
    void TextInput(std::string text);
    // The window lost focus (or the app went away): a held press is released without a click.
    void LoseFocus();

    // Testers are asked in falling order (the interface above the world); equal orders in the order they were added.
    void AddHitTester(Weak<IPointerHitTester> tester, int order);
    void RemoveHitTester(const IPointerHitTester& tester);

    // Distance in pixels that a pressed pointer must move before a drag begins.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    // Keyboard focus (a text field). Text input is wanted while something has it.
    void SetFocus(Weak<IKeyHandler> handler) { _focus = std::move(handler); }
    void ClearFocus() { _focus = nullptr; }
    bool HasFocus(const IKeyHandler& handler) const { return _focus.Get() == &handler; }
    bool WantsTextInput() const { return bool(_focus); }
    // Keys nobody with focus used go to these, in order.
    void AddKeyListener(Weak<IKeyHandler> handler);

    // State as of the events handed out so far.
    bool IsPointerDown() const { return _press.Active; }
    Vector2 PointerPosition() const { return _position; }
    bool IsKeyDown(Key key) const { return _keysDown.contains(key); }
    // Went down during this frame's events.
    bool WasKeyPressed(Key key) const { return _keysPressed.contains(key); }
    // The primary button or a finger went down during this frame's events, whoever took the press.
    bool WasPrimaryPressed() const { return _primaryPressed; }
    // What the press was taken by, if anything.
    SceneObject* PressedObject() const { return _press.Target.Get(); }
    // Whether anything is queued for the next frame.
    bool HasQueuedEvents() const { return !_queue.empty(); }

    // Frame step: hands out every queued event in order.
    void Dispatch();

private:
    struct Down
    {
        Vector2 Position;
        PointerButton Button;
        bool IsTouch;
    };
    struct Move
    {
        Vector2 Position;
        bool IsTouch;
    };
    struct Up
    {
        Vector2 Position;
        PointerButton Button;
        bool IsTouch;
    };
    struct WheelSteps
    {
        Vector2 Steps;
        Vector2 Position;
    };
    struct KeyPress
    {
        KeyEvent Event;
    };
    struct KeyRelease
    {
        Key Code;
    };
    struct Text
    {
        std::string Value;
    };
    struct FocusLost
    {};
    using Event = std::variant<Down, Move, Up, WheelSteps, KeyPress, KeyRelease, Text, FocusLost>;

    struct Tester
    {
        Weak<IPointerHitTester> Handle;
        int Order = 0;
    };

    struct Press
    {
        bool Active = false;
        PointerButton Button = PointerButton::Primary;
        bool IsTouch = false;
        Vector2 PressPosition{};
        Vector2 LastPosition{};
        // The object that took the press, and the one that takes the drag.
        Weak<SceneObject> Target;
        Weak<SceneObject> DragTarget;
        bool Dragging = false;
        bool ClickAllowed = true;
    };

    void Handle(const Down& e);
    void Handle(const Move& e);
    void Handle(const Up& e);
    void Handle(const WheelSteps& e);
    void Handle(const KeyPress& e);
    void Handle(const KeyRelease& e);
    void Handle(const Text& e);
    void Handle(const FocusLost& e);
    void EndPress(Vector2 position, const PointerHit& hit, bool allowClick);
    PointerHit HitTest(Vector2 position);
    void UpdateHover(const PointerHit& hit, Vector2 position);
    PointerEvent MakeEvent(Vector2 position, const PointerHit& hit) const;
    template <class Handler, class Call>
    Weak<SceneObject> Send(SceneObject* from, Call&& call);
    template <class Handler, class Call>
    bool SendTo(SceneObject& object, Call&& call);
    template <class Call>
    bool SendKey(Call&& call);

    Console& _console;
    std::vector<Event> _queue;
    std::vector<Tester> _testers;
    std::vector<Weak<IKeyHandler>> _keyListeners;
    Weak<IKeyHandler> _focus;
    Press _press;
    Weak<SceneObject> _hovered;
    Vector2 _position{};
    float _dragThreshold = 10.0f;
    std::set<Key> _keysDown;
    bool _primaryPressed = false;
    std::set<Key> _keysPressed;
};

} // namespace brindle
