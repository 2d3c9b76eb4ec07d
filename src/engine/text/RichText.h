#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindle
{

// A stretch of text in one style, or one inline sprite.
struct TextRun
{
    std::string Text;
    std::optional<Color> Tint;
    bool Bold = false;
    int Link = -1;
    int Sprite = -1;
};

// Markup taken apart: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> … </color>, <b> … </b>,
// <link=ID> or <link="ID"> … </link> and <sprite=N>. Tags nest; anything else in angle brackets is shown as written.
struct RichText
{
    std::vector<TextRun> Runs;
    std::vector<std::string> Links;

    // The text as a reader sees it, sprites left out.
    std::string Plain() const;
};

RichText ParseRichText(std::string_view markup);

// "#RGB", "#RRGGBB", "#RRGGBBAA" or a plain colour name such as "yellow".
std::optional<Color> ParseColor(std::string_view text);

} // namespace brindle
