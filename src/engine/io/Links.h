#pragma once

#include "engine/Engine.h"

#include <string>
#include <string_view>
#include <vector>

namespace brindle
{

// True for http, https and mailto addresses with no blanks or control characters: the only kinds the game opens.
bool IsOpenableUrl(std::string_view url);
// A mailto address with the subject and body encoded, ready for ILinks::Open.
std::string MailUrl(std::string_view address, std::string_view subject, std::string_view body);

// Opens web pages and mail in the player's own programs.
class ILinks : public IEngineService
{
public:
    // False when the address is refused (see IsOpenableUrl) or the system could not open it.
    virtual bool Open(std::string_view url) = 0;
};

// Hands the address to the desktop's handler directly, with no command line in between.
class SystemLinks final : public ILinks
{
public:
    bool Open(std::string_view url) override;
};

// Opens nothing and remembers what it was asked, for headless runs.
class LinkLog final : public ILinks
{
public:
    bool Open(std::string_view url) override;
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

} // namespace brindle
