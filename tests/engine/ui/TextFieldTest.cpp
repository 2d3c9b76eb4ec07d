/*
 * Drives a text field through simulated taps, keys and typed text, then checks its value, caret,
 * focus and callbacks. The fixture's callbacks record submitted values and count ended edits.
 * Typing and key presses each run a frame, so a test can read the result straight afterwards. A
 * tap has to come first, as text typed without focus is dropped.
 */
#include "UiFixture.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiImage.h"

#include <regex>

namespace brindle
{
namespace
{

class TextFieldTest : public testing::UiTest
{
protected:
    TextFieldTest() : UiTest({1080, 1920})
    {
        SceneObject& object = Box("Name", {600, 110});
        object.Add<UiImage>();
        _field = &object.Add<TextField>();
        SceneObject& display = Box("Text", {560, 90}, &object);
        _field->Display = display.Add<Text>();
        SceneObject& hint = Box("Hint", {560, 90}, &object);
        _field->Placeholder = hint.Add<Text>();
        _field->Placeholder->SetText("Your name");
        _field->OnSubmit.push_back([this](const std::string& value) { _submitted.push_back(value); });
        _field->OnEndEdit.push_back([this](const std::string&) { ++_ended; });
        Box("Elsewhere", {200, 200}).Require<RectTransform>().SetAnchoredPosition({0, 600});
        Frame();
    }

    // The field lets go of the keyboard as the engine is torn down, after this fixture's own fields are gone.
    ~TextFieldTest() override
    {
        _field->OnSubmit.clear();
        _field->OnEndEdit.clear();
    }

    void Type(const std::string& text)
    {
        Engine().Input().TextInput(text);
        Frame();
    }
    void Press(Key key, unsigned modifiers = NoModifier)
    {
        Engine().Input().KeyDown(key, modifiers);
        Engine().Input().KeyUp(key);
        Frame();
    }

    TextField* _field = nullptr;
    std::vector<std::string> _submitted;
    int _ended = 0;
};

TEST_F(TextFieldTest, AClickTakesTheKeyboardAndTypingEditsAtTheCaret)
{
    Type("ignored");
    EXPECT_EQ(_field->Value(), "");
    Tap({540, 960});
    EXPECT_TRUE(_field->IsFocused());
    EXPECT_TRUE(Engine().Input().WantsTextInput());
    EXPECT_FALSE(_field->Placeholder->Object().ActiveSelf());

    Type("Chef Mo");
    Press(Key::Left);
    Press(Key::Left);
    // Two steps left from 7 put the caret at 5, and the two characters typed here move it back to
    // 7. It counts characters, not bytes: é takes two bytes in UTF-8.
    Type("é ");
    EXPECT_EQ(_field->Value(), "Chef é Mo");
    EXPECT_EQ(_field->Caret(), 7);
    // The backspaces take out the space and the é, End and Backspace the last o, Home and Delete
    // the C. That leaves the caret at 0, so the next text goes in front.
    Press(Key::Backspace);
    Press(Key::Backspace);
    Press(Key::End);
    Press(Key::Backspace);
    Press(Key::Home);
    Press(Key::Delete);
    EXPECT_EQ(_field->Value(), "hef M");
    // What is typed shows as typed, tags and all.
    Type("<b>");
    EXPECT_EQ(_field->Display->PlainText(), "<b>hef M");

    Press(Key::Enter);
    EXPECT_EQ(_submitted, std::vector<std::string>{"<b>hef M"});
    EXPECT_FALSE(_field->IsFocused());
    EXPECT_FALSE(Engine().Input().WantsTextInput());
    EXPECT_EQ(_ended, 1);
}

TEST_F(TextFieldTest, AValidatorAndALimitDecideWhatGoesIn)
{
    // Letters and digits only, and nothing inserted from the twentieth place on.
    _field->Validator = [](std::string& text, int& caret, char32_t c) -> char32_t {
        // The range check comes first because std::isalnum is undefined for values that don't fit
        // an unsigned char.
        const bool plain = c < 128 && std::isalnum(int(c));
        if (plain && caret < 20)
            text.insert(std::size_t(caret++), 1, char(c));
        // The character is already in the text by now, so returning 0 keeps the field from
        // inserting it a second time.
        return 0;
    };
    Tap({540, 960});
    Type("Mo-99 !x");
    EXPECT_EQ(_field->Value(), "Mo99x");
    Type("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(_field->Value().size(), 20u);

    _field->Validator = nullptr;
    _field->SetValueWithoutNotify("");
    _field->CharacterLimit = 4;
    Type("Bistro");
    EXPECT_EQ(_field->Value(), "Bist");
}

TEST_F(TextFieldTest, PasteTurnsLineBreaksIntoSpacesAndAPressElsewhereLetsGo)
{
    Ui().ReadClipboard = [] { return std::string("Noodle\nBar\x01"); };
    Tap({540, 960});
    Press(Key::V, Control);
    // The control character at the end of the clipboard text is dropped, not turned into a space.
    EXPECT_EQ(_field->Value(), "Noodle Bar");

    // The press alone ends the edit, so focus is checked before the pointer is released.
    Engine().Input().PointerDown({540, 960 + 600});
    Frame();
    EXPECT_FALSE(_field->IsFocused());
    EXPECT_EQ(_ended, 1);
    Engine().Input().PointerUp({540, 960 + 600});
    Frame();
    Type("more");
    EXPECT_EQ(_field->Value(), "Noodle Bar");
}

} // namespace
} // namespace brindle
