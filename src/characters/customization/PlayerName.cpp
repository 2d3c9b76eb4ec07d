#include "characters/customization/PlayerName.h"

#include "characters/equipment/EquipmentExtensions.h"
#include "model/config/IEquipmentConfig.h"
#include "model/config/equipment/EquipmentProxyConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/savegame/CharacterSavegame.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <regex>
#include <string_view>
#include <utility>
#include <vector>

namespace brindle
{

namespace
{

// Our own short lists. These are refused wherever they stand, so that letters or digits around one do not hide it;
// no ordinary name holds them.
constexpr std::array<std::string_view, 11> RudeAnywhere = {"bastard", "bitch", "cunt", "dildo",  "fuck", "nigg",
                                                           "porn",    "pussy", "slut", "vagina", "whore"};
// These hide inside ordinary names ("Draper", "Swanky", "Marsel", "Scrapper"), so they are refused only where a word
// begins with them; a word starts after anything that is no letter, and at a capital after a small letter.
constexpr std::array<std::string_view, 13> RudeWordStarts = {"arse", "bollock", "boob", "crap", "dick", "nazi", "penis",
                                                             "piss", "rape",    "shit", "tits", "twat", "wank"};

// The words of a name in small letters: "BigChefWanker99" gives "big", "chef", "wanker".
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    char previous = '\0';
    for (const char c : text)
    {
        const bool letter = std::isalpha(static_cast<unsigned char>(c));
        const bool capitalAfterSmall =
            std::isupper(static_cast<unsigned char>(c)) && std::islower(static_cast<unsigned char>(previous));
        if ((!letter || capitalAfterSmall) && !word.empty())
            words.push_back(std::exchange(word, {}));
        if (letter)
            word += char(std::tolower(static_cast<unsigned char>(c)));
        previous = c;
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

// Endings that turn a name into an address: "cheapgems.com", "shop.net".
constexpr std::array<std::string_view, 10> Domains = {".com", ".net", ".org",  ".io",  ".gg",
                                                      ".xyz", ".ru",  ".info", ".app", ".co"};

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

char PlayerNameInputValidator::Validate(std::string& text, int& pos, char ch)
{
    const bool allowed = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
    if (pos >= 0 && pos < 20 && std::size_t(pos) <= text.size() && allowed)
    {
        text.insert(std::size_t(pos), 1, ch);
        ++pos;
    }
    return '\0';
}

std::string PlayerNameFilter::Clean(const std::string& text)
{
    static const std::regex ends("^\\s+|\\s+$");
    static const std::regex spaces(" +");
    return std::regex_replace(std::regex_replace(text, ends, ""), spaces, " ");
}

bool PlayerNameFilter::IsRefused(const std::string& text)
{
    const std::string lower = Lower(text);
    for (std::string_view word : RudeAnywhere)
        if (lower.find(word) != std::string::npos)
            return true;
    for (const std::string& word : Words(text))
        for (std::string_view rude : RudeWordStarts)
            if (word.starts_with(rude))
                return true;
    if (lower.find("www") != std::string::npos || lower.find("http") != std::string::npos)
        return true;
    for (std::string_view domain : Domains)
        if (const auto at = lower.find(domain); at != std::string::npos && at > 0)
            return true;
    // Three marks in a row, or any mark repeated: "!!", "??", "...".
    static const std::regex punctuation("[[:punct:]]{3,}|([[:punct:]])\\1");
    return std::regex_search(lower, punctuation);
}

std::string CharacterCustomization::SubmitName(GameContext& game, const std::string& text)
{
    std::string& saved = game.gameSavegame().Value->CharacterSavegame->PlayerCharacterName;
    GameEntity* player = game.playerCharacterEntity();
    const std::string cleaned = PlayerNameFilter::Clean(text);
    if (!cleaned.empty() && !PlayerNameFilter::IsRefused(cleaned))
    {
        if (player)
            player->ReplaceName(cleaned);
        else
            saved = cleaned;
    }
    return player && player->hasName() ? player->name().Value : saved;
}

void CharacterCustomization::PickSkinColor(GameContext& game, int index)
{
    const auto& colours = EquipmentConfigExtensions::Get(game).CharacterColorPalette().SkinColors;
    GameEntity* player = game.playerCharacterEntity();
    if (player && index >= 0 && std::size_t(index) < colours.size())
        player->ReplaceCharacterSkinColor(colours[std::size_t(index)]);
}

} // namespace brindle
