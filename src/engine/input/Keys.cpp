/*
 * Translates between keys and their names through one table, which both directions search from the
 * top. KeyName takes the first entry for a key, and KeyFromName accepts every spelling listed, in
 * upper or lower case, so a name from KeyName leads back to the same key.
 */
#include "engine/input/Keys.h"

#include <array>
#include <cctype>
#include <utility>

namespace brindle
{
namespace
{

// Order matters: a key's main name must stand above its other spellings. "Return" is read as
// Key::Enter, but KeyName gives "Enter" for it, as that entry comes first.
constexpr std::pair<Key, std::string_view> Names[] = {
    {Key::Unknown, "Unknown"},
    {Key::Backspace, "Backspace"},
    {Key::Delete, "Delete"},
    {Key::Enter, "Enter"},
    {Key::Escape, "Escape"},
    {Key::Tab, "Tab"},
    {Key::Space, "Space"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Home, "Home"},
    {Key::End, "End"},
    {Key::PageUp, "PageUp"},
    {Key::PageDown, "PageDown"},
    {Key::A, "A"},
    {Key::B, "B"},
    {Key::C, "C"},
    {Key::D, "D"},
    {Key::E, "E"},
    {Key::F, "F"},
    {Key::G, "G"},
    {Key::H, "H"},
    {Key::I, "I"},
    {Key::J, "J"},
    {Key::K, "K"},
    {Key::L, "L"},
    {Key::M, "M"},
    {Key::N, "N"},
    {Key::O, "O"},
    {Key::P, "P"},
    {Key::Q, "Q"},
    {Key::R, "R"},
    {Key::S, "S"},
    {Key::T, "T"},
    {Key::U, "U"},
    {Key::V, "V"},
    {Key::W, "W"},
    {Key::X, "X"},
    {Key::Y, "Y"},
    {Key::Z, "Z"},
    {Key::Digit0, "0"},
    {Key::Digit1, "1"},
    {Key::Digit2, "2"},
    {Key::Digit3, "3"},
    {Key::Digit4, "4"},
    {Key::Digit5, "5"},
    {Key::Digit6, "6"},
    {Key::Digit7, "7"},
    {Key::Digit8, "8"},
    {Key::Digit9, "9"},
    {Key::F1, "F1"},
    {Key::F2, "F2"},
    {Key::F3, "F3"},
    {Key::F4, "F4"},
    {Key::F5, "F5"},
    {Key::F6, "F6"},
    {Key::F7, "F7"},
    {Key::F8, "F8"},
    {Key::F9, "F9"},
    {Key::F10, "F10"},
    {Key::F11, "F11"},
    {Key::F12, "F12"},
    {Key::LeftShift, "LeftShift"},
    {Key::RightShift, "RightShift"},
    {Key::LeftControl, "LeftControl"},
    {Key::RightControl, "RightControl"},
    {Key::LeftAlt, "LeftAlt"},
    {Key::RightAlt, "RightAlt"},
    {Key::Back, "Back"},
    {Key::Enter, "Return"},
    {Key::Escape, "Esc"},
    {Key::Delete, "Del"},
    {Key::Left, "ArrowLeft"},
    {Key::Right, "ArrowRight"},
    {Key::Up, "ArrowUp"},
    {Key::Down, "ArrowDown"},
};

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    // Whole names only: "esc" does not match "Escape", but it does match the later entry "Esc".
    // Equal lengths also keep the index within both views.
    if (a.size() != b.size())
        return false;
    // The casts are needed because std::tolower is undefined for negative values, which a plain
    // char can hold for bytes outside ASCII.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::string_view KeyName(Key key)
{
    // The first entry of a key is its own name; later ones are other spellings.
    for (const auto& [k, name] : Names)
        if (k == key)
            return name;
    // Reached only by a key that has no entry in the table.
    return "Unknown";
}

Key KeyFromName(std::string_view name)
{
    for (const auto& [key, spelling] : Names)
        if (SameIgnoringCase(spelling, name))
            return key;
    // Also the result for the name "Unknown" itself, so a caller cannot tell that from a misspelt
    // name.
    return Key::Unknown;
}

} // namespace brindle
