/*
 * Decides by scheme and characters which addresses may be opened, and builds mail addresses from
 * percent-encoded parts. Both Open methods ask IsOpenableUrl first, so a headless run refuses the
 * same addresses as the desktop.
 */
#include "engine/io/Links.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace brindle
{

namespace
{

bool HasScheme(std::string_view url, std::string_view scheme)
{
    return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(),
                                                    [](char a, char b) { return a == std::tolower((unsigned char)b); });
}

// Works on bytes, so a space becomes %20 and "é" in UTF-8 becomes %C3%A9. An "&" in a subject
// becomes %26 and cannot start another field.
std::string Encode(std::string_view text, std::string_view keep)
{
    std::string encoded;
    for (const char c : text)
    {
        const auto byte = (unsigned char)c;
        if (std::isalnum(byte) || std::string_view("-._~").find(c) != std::string_view::npos ||
            keep.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

} // namespace

bool IsOpenableUrl(std::string_view url)
{
    if (!HasScheme(url, "http://") && !HasScheme(url, "https://") && !HasScheme(url, "mailto:"))
        return false;
    return std::none_of(url.begin(), url.end(), [](char c) { return (unsigned char)c <= 0x20 || c == 0x7F; });
}

std::string MailUrl(std::string_view address, std::string_view subject, std::string_view body)
{
    return "mailto:" + Encode(address, "@+") + "?subject=" + Encode(subject, "") + "&body=" + Encode(body, "");
}

bool SystemLinks::Open(std::string_view url)
{
    if (!IsOpenableUrl(url))
        return false;
    return SDL_OpenURL(std::string(url).c_str()) == 0;
}

bool LinkLog::Open(std::string_view url)
{
    if (!IsOpenableUrl(url))
        return false;
    _opened.emplace_back(url);
    return true;
}

} // namespace brindle
