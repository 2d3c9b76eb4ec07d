#pragma once

#include "generated/Contexts.h"

#include <string>

namespace brindle
{

// The player character's name field: what may be typed, how a submitted name is cleaned, and the word screen.
namespace PlayerNameInputValidator
{
// Inserts the character at pos when it is an ASCII letter or digit and pos is below 20; returns the null character
// always, since the insertion is made here.
char Validate(std::string& text, int& pos, char ch);
} // namespace PlayerNameInputValidator

namespace PlayerNameFilter
{
// Blanks trimmed at both ends and runs of spaces made one.
std::string Clean(const std::string& text);
// A rude word, a web address or a run of punctuation anywhere in the text, whatever its case.
bool IsRefused(const std::string& text);
} // namespace PlayerNameFilter

namespace CharacterCustomization
{
// Renames the player's character, or only its record while no character stands in a restaurant, when the cleaned
// name is neither empty nor refused. Returns the name to show: the new one, or the one kept.
std::string SubmitName(GameContext& game, const std::string& text);
// The skin colour of the palette entry, on the player's character when there is one.
void PickSkinColor(GameContext& game, int index);
} // namespace CharacterCustomization

} // namespace brindle
