/*
 * Passes text between callers and SDL's clipboard, copying what SDL allocates into a std::string
 * before freeing it.
 */
#include "engine/io/Clipboard.h"

#include <SDL.h>

namespace brindle
{

std::string SystemClipboard::Text() const
{
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

void SystemClipboard::SetText(std::string_view text)
{
    SDL_SetClipboardText(std::string(text).c_str());
}

} // namespace brindle
