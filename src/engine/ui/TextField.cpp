/*
 * Edits one line of UTF-8 text held in _value, with a caret counted in characters and turned into
 * a byte offset for each edit. Text input and Ctrl+V go through Insert, while the other editing
 * keys act in OnKeyDown. Changes end in Changed, which refreshes the look before telling the
 * listeners. Being focused takes both the field's own flag and the input system's agreement;
 * OnUpdate compares the two and calls Blur when they part. Refresh copies the state to the
 * display, the placeholder and the caret mark, so it runs after the value, caret or focus has been
 * set.
 */
#include "engine/ui/TextField.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace brindle
{
namespace
{

// Byte offset of a character index.
std::size_t ByteAt(std::string_view text, int characters)
{
    // Walks whole characters, since one may take several bytes: in "éa", character 1 starts at
    // byte 2. A count past the end gives the text's size.
    std::size_t at = 0;
    for (int i = 0; i < characters && at < text.size(); ++i)
        utf8::Next(text, at);
    return at;
}

int Length(std::string_view text)
{
    return int(utf8::Length(text));
}

} // namespace

void TextField::OnCreated()
{
    if (!Object().Has<RectTransform>())
        Object().Add<RectTransform>();
    Refresh();
}

bool TextField::IsFocused() const
{
    // The flag alone is not enough: another handler may have taken the keyboard since, and the
    // flag stays set until OnUpdate notices.
    return _focused && Engine().Input().HasFocus(*this);
}

void TextField::Focus()
{
    if (IsFocused())
        return;
    _focused = true;
    _blink = 0.0f;
    // Focusing puts the caret after the last character, wherever it was before.
    _caret = Length(_value);
    Engine().Input().SetFocus(Weak<IKeyHandler>(this));
    Refresh();
}

void TextField::Blur()
{
    if (!_focused)
        return;
    // Cleared before the listeners run, so a Blur called from one of them returns at once and the
    // end of an edit is told once.
    _focused = false;
    // When another handler already has the keyboard, it must keep it, so only the field's own
    // focus is cleared.
    if (Engine().Input().HasFocus(*this))
        Engine().Input().ClearFocus();
    Refresh();
    // Runs over a copy, because a listener that changes the list would otherwise break the loop.
    const auto listeners = OnEndEdit;
    for (const auto& listener : listeners)
        listener(_value);
}

void TextField::SetValue(std::string value)
{
    if (value == _value)
        return;
    SetValueWithoutNotify(std::move(value));
    Changed();
}

void TextField::SetValueWithoutNotify(std::string value)
{
    _value = std::move(value);
    // A shorter value may leave the caret past its end: caret 5 with the new value "abc" becomes
    // 3. A focused field goes to the end in either case.
    _caret = std::min(_caret, Length(_value));
    if (_focused)
        _caret = Length(_value);
    Refresh();
}

void TextField::Changed()
{
    Refresh();
    const auto listeners = OnValueChanged;
    // Listeners get a reference to _value itself, so if one sets a new value, those after it see
    // the new one.
    for (const auto& listener : listeners)
        listener(_value);
}

void TextField::OnPointerClick(const PointerEvent& event)
{
    if (event.Button == PointerButton::Primary)
        Focus();
}

void TextField::Insert(std::string_view text)
{
    bool changed = false;
    for (std::size_t at = 0; at < text.size();)
    {
        char32_t c = utf8::Next(text, at);
        // One line: breaks in pasted text become spaces, other control characters are dropped.
        if (c == U'\n' || c == U'\r' || c == U'\t')
            c = U' ';
        if (c < 0x20 || c == 0x7F)
            continue;
        // Tested before each character, so a paste fills what room is left: with a limit of 5,
        // "wxyz" pasted after "abc" gives "abcwx".
        if (CharacterLimit > 0 && Length(_value) >= CharacterLimit)
            break;
        // The validator may edit the text itself and return 0, so a change is found by comparing
        // with the text before, not by whether a character was inserted.
        const std::string before = _value;
        if (Validator)
        {
            c = Validator(_value, _caret, c);
            // The validator gets the caret by reference and may leave it out of range for the text
            // it has edited.
            _caret = std::clamp(_caret, 0, Length(_value));
        }
        if (c != 0)
        {
            std::string piece;
            utf8::Append(piece, c);
            _value.insert(ByteAt(_value, _caret), piece);
            ++_caret;
        }
        changed = changed || _value != before;
    }
    // A paste of many characters tells the listeners once, after the last. With no change to the
    // text the caret may still have been moved, so the look is refreshed.
    if (changed)
        Changed();
    else
        Refresh();
}

bool TextField::OnTextInput(std::string_view text)
{
    if (!IsFocused())
        return false;
    Insert(text);
    _blink = 0.0f;
    return true;
}

bool TextField::OnKeyDown(const KeyEvent& event)
{
    // While focused, the remaining paths return true, even for keys that do nothing here.
    if (!IsFocused())
        return false;
    // Restarts the blink, so that the caret stays visible while keys are being pressed.
    _blink = 0.0f;
    const int length = Length(_value);
    switch (event.Code)
    {
    case Key::Backspace:
        if (_caret > 0)
        {
            const std::size_t end = ByteAt(_value, _caret);
            const std::size_t start = utf8::Previous(_value, end);
            _value.erase(start, end - start);
            // The caret steps back before Changed, which places the mark by it and calls listeners
            // that may read it. Delete removes what follows the caret and leaves it where it is.
            --_caret;
            Changed();
        }
        return true;
    case Key::Delete:
        if (_caret < length)
        {
            const std::size_t start = ByteAt(_value, _caret);
            std::size_t end = start;
            utf8::Next(_value, end);
            _value.erase(start, end - start);
            Changed();
        }
        return true;
    case Key::Left: _caret = std::max(0, _caret - 1); break;
    case Key::Right: _caret = std::min(length, _caret + 1); break;
    case Key::Home: _caret = 0; break;
    case Key::End: _caret = length; break;
    case Key::Enter:
    {
        // Submit listeners run while the field is still focused; Blur then tells the end-edit
        // listeners, so submit comes first.
        const auto listeners = OnSubmit;
        for (const auto& listener : listeners)
            listener(_value);
        Blur();
        return true;
    }
    case Key::Escape:
    case Key::Back: Blur(); return true;
    case Key::V:
        if (event.Modifiers & Control)
        {
            auto& ui = UiSystem::Of(Engine());
            if (ui.ReadClipboard)
                Insert(ui.ReadClipboard());
            return true;
        }
        // Typed letters arrive as text input.
        return true;
    default: return true;
    }
    Refresh();
    return true;
}

void TextField::OnUpdate()
{
    if (!_focused)
        return;
    auto& input = Engine().Input();
    // A press anywhere else, or focus taken by another field, lets go.
    SceneObject* pressed = input.PressedObject();
    if (!input.HasFocus(*this) ||
        (input.IsPointerDown() && pressed != &Object() && !(pressed && pressed->IsChildOf(Object()))))
    {
        Blur();
        return;
    }
    // Unscaled time keeps the caret blinking at the same rate whatever the game's time scale.
    _blink += Engine().Time().UnscaledDeltaTime();
    // Shown for the first 0.55 of each cycle of 1: at 2.3 the remainder 0.3 shows it, at 2.7 the
    // remainder 0.7 hides it.
    if (UiImage* mark = _caretMark.Get())
        mark->SetEnabled(std::fmod(_blink, 1.0f) < 0.55f);
}

void TextField::OnDisabled()
{
    // A disabled field gives up the keyboard, and its end-edit listeners are told as for any other
    // Blur.
    Blur();
}

void TextField::Refresh()
{
    if (Text* display = Display.Get())
    {
        display->SetRichText(false);
        display->SetText(_value);
    }
    if (Text* placeholder = Placeholder.Get())
        placeholder->Object().SetActive(_value.empty() && !_focused);
    PlaceCaret();
}

void TextField::PlaceCaret()
{
    Text* display = Display.Get();
    if (!display)
        return;
    // The mark is made on the first focus and then kept, switched on and off with the focus.
    if (!_caretMark && _focused)
    {
        SceneObject& mark = display->Object().CreateChild("Caret");
        mark.Add<RectTransform>();
        auto& image = mark.Add<UiImage>();
        // The mark lies over the text, so it must not take presses meant for what is under it.
        image.SetRaycastTarget(false);
        _caretMark = image;
    }
    UiImage* mark = _caretMark.Get();
    if (!mark)
        return;
    mark->Object().SetActive(_focused);
    if (!_focused)
        return;
    // Measured from the text before the caret, where a one-line, left-aligned text puts it.
    auto& ui = UiSystem::Of(Engine());
    const RectTransform& area = display->Rect();
    TextStyle style = display->Style();
    style.Wrap = false;
    style.AutoSize = false;
    const float scale = area.PixelsPerUnit();
    // The runs are built straight from the value, without parsing, so tags are measured as the
    // typed characters that the display shows.
    const RichText before{{TextRun{_value.substr(0, ByteAt(_value, _caret))}}, {}};
    const RichText whole{{TextRun{_value}}, {}};
    const float prefix = MeasureText(ui.TextFont(), before, style, 0.0f, scale).x;
    const float width = MeasureText(ui.TextFont(), whole, style, 0.0f, scale).x;
    const Rect box = area.LocalRect();
    float start = box.X;
    if (style.Align == TextAlign::Center)
        start = box.Center().x - width * 0.5f;
    else if (style.Align == TextAlign::Right)
        start = box.Max().x - width;
    auto& rect = mark->Rect();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.0f, 0.5f});
    rect.SetSizeDelta({std::max(3.0f, style.Size * 0.08f), style.Size * 1.1f});
    // The anchors are at the middle of the display, so the position is taken from its centre. In a
    // box from -100 to 100 with 30 units before the caret, left alignment gives -70; centred text
    // 80 wide starts at -40 and gives -10.
    rect.SetAnchoredPosition({start + prefix - box.Center().x, 0.0f});
    mark->SetTint(display->Tint());
}

} // namespace brindle
