#pragma once

#include <string_view>

namespace brindle
{

class Engine;

// Opens a link of a text: "page:NAME" shows the page assets/pages/NAME.txt inside the game; a web or mail address
// goes to the player's own programs. False when nothing was opened.
bool OpenLink(Engine& engine, std::string_view address);

// Shows a page that ships with the game above everything else, with a button that closes it. The file's first line,
// after "# ", is the title; blank lines part the paragraphs. False when there is no such page.
bool ShowPage(Engine& engine, std::string_view name);

} // namespace brindle
