#pragma once

#include <string>
#include <string_view>

namespace brindle
{

enum class Key
{
    Unknown,
    Backspace,
    Delete,
    Enter,
    Escape,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    // The phone's back button.
    Back,
};

enum KeyModifier : unsigned
{
    NoModifier = 0,
    Shift = 1,
    Control = 2,
    Alt = 4,
};

struct KeyEvent
{
    Key Code = Key::Unknown;
    unsigned Modifiers = NoModifier;
    bool IsRepeat = false;
};

// "Enter", "A", "F1", "Backspace"... as the headless driver's `key NAME` spells them.
std::string_view KeyName(Key key);
// Case-insensitive; Key::Unknown when there is no such key.
Key KeyFromName(std::string_view name);

// Takes keys and typed text. The object with keyboard focus is asked first, then the listeners in order;
// the first that returns true has used the key.
class IKeyHandler
{
public:
    virtual ~IKeyHandler() = default;
    virtual bool OnKeyDown(const KeyEvent& event) = 0;
    // Typed text, in UTF-8, after the keyboard layout and input method have done their work.
    virtual bool OnTextInput(std::string_view text)
    {
        (void)text;
        return false;
    }
};

} // namespace brindle
