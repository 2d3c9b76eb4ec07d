#pragma once

#include "engine/core/Weak.h"
#include "engine/input/Keys.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace brindle
{

class Text;
class UiImage;

// A one-line box the player types into. A click gives it the keyboard; Enter submits and lets go, Escape or a press
// elsewhere lets go. Backspace, Delete, the arrows, Home and End edit; Ctrl+V pastes. What is typed is shown as
// written, tags included.
class TextField final : public Behaviour, public IPointerClickHandler, public IKeyHandler
{
public:
    // Shows the value; its rich text is turned off.
    Weak<brindle::Text> Display;
    // Shown while the value is empty.
    Weak<brindle::Text> Placeholder;
    // At most this many characters; 0 for no limit.
    int CharacterLimit = 0;
    // Asked for each character typed or pasted, with the text and the caret (in characters): returns the character
    // to insert, or 0 when it has dealt with it itself (inserting it or refusing it).
    std::function<char32_t(std::string& text, int& caret, char32_t character)> Validator;

    std::vector<std::function<void(const std::string&)>> OnValueChanged;
    std::vector<std::function<void(const std::string&)>> OnSubmit;
    // When the field lets go of the keyboard, however that came about.
    std::vector<std::function<void(const std::string&)>> OnEndEdit;

    const std::string& Value() const { return _value; }
    // Tells the value-changed listeners when it differs.
    void SetValue(std::string value);
    void SetValueWithoutNotify(std::string value);
    // In characters from the start.
    int Caret() const { return _caret; }

    bool IsFocused() const;
    void Focus();
    void Blur();

    void OnPointerClick(const PointerEvent& event) override;
    bool OnKeyDown(const KeyEvent& event) override;
    bool OnTextInput(std::string_view text) override;

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    void Insert(std::string_view text);
    void Changed();
    void Refresh();
    void PlaceCaret();

    std::string _value;
    int _caret = 0;
    bool _focused = false;
    float _blink = 0.0f;
    Weak<UiImage> _caretMark;
};

} // namespace brindle
