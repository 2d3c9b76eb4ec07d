/*
 * Gathers facts about the device as labelled text, with a fallback for each source that may be
 * missing, so the list has five entries in every case.
 */
#include "framework/ui/DeviceInfo.h"

#include "engine/Engine.h"
#include "engine/host/Device.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace brindle
{

// Only the leading letters count, in lower case: "de_CH.UTF-8" gives "de" and so German, while "C"
// gives "c", which is in no row and returns "Unknown". The whole code must be equal, so "deu" is
// not taken for German.
std::string DeviceInfo::LanguageName(std::string_view locale)
{
    static constexpr std::pair<std::string_view, std::string_view> Names[] = {
        {"ar", "Arabic"},     {"cs", "Czech"},      {"da", "Danish"},  {"de", "German"},     {"el", "Greek"},
        {"en", "English"},    {"es", "Spanish"},    {"fi", "Finnish"}, {"fr", "French"},     {"he", "Hebrew"},
        {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
        {"nb", "Norwegian"},  {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},
        {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},    {"uk", "Ukrainian"},
        {"vi", "Vietnamese"}, {"zh", "Chinese"},
    };
    std::string code;
    for (char c : locale)
    {
        // The cast keeps bytes above 127 from reaching isalpha as negative values, which it does
        // not accept.
        if (!std::isalpha(static_cast<unsigned char>(c)))
            break;
        code.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    }
    for (const auto& [prefix, name] : Names)
        if (code == prefix)
            return std::string(name);
    return "Unknown";
}

std::vector<std::pair<std::string, std::string>> DeviceInfo::Entries(Engine& engine)
{
    const Device* device = engine.Find<Device>();
    std::string system = "Unknown";
    std::string name = "Unknown";
    // If uname fails, both values stay "Unknown".
    if (utsname machine{}; uname(&machine) == 0)
    {
        system = std::string(machine.sysname) + " " + machine.release;
        name = machine.nodename;
    }
    // An unset LANG counts as "en", so the entry reads English.
    const char* locale = std::getenv("LANG");
    return {
        {"Application Version ", device ? device->AppVersion : std::string()},
        {"Operating System", system},
        {"Device Name", name},
        {"Device Model", device ? device->Platform : std::string("Desktop")},
        {"System Language", LanguageName(locale ? locale : "en")},
    };
}

} // namespace brindle
