/*
 * Turns markup into runs of evenly styled text, and colour words into colours. ParseRichText goes
 * through the markup once: tags change the open colours, open links and bold depth, and each new
 * run copies that state as it stands. A tag that is not understood goes back into the text as
 * written, so bad markup raises no error.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace brindle
{
namespace
{

struct NamedColor
{
    std::string_view Name;
    std::uint32_t Rgb;
};

constexpr std::array<NamedColor, 14> Names{{
    {"black", 0x000000},
    {"blue", 0x0000FF},
    {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},
    {"green", 0x00FF00},
    {"grey", 0x808080},
    {"gray", 0x808080},
    {"lightblue", 0xADD8E6},
    {"magenta", 0xFF00FF},
    {"orange", 0xFFA500},
    {"purple", 0xA020F0},
    {"red", 0xFF0000},
    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
}};

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // The unsigned parameter matters: std::tolower is undefined for negative values, which bytes
    // of UTF-8 text can be as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

std::string_view Unquote(std::string_view value)
{
    // Only a matching pair is removed; the size check stops a lone quote from counting as both
    // ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<int> Hex(std::string_view digits)
{
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // The end check refuses leftovers: for "1G" from_chars alone would succeed with 1.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<Color> ParseColor(std::string_view text)
{
    text = Unquote(text);
    if (!text.empty() && text.front() == '#')
    {
        const std::string_view digits = text.substr(1);
        if (digits.size() == 3)
        {
            const auto value = Hex(digits);
            if (!value)
                return std::nullopt;
            // Multiplying by 17 doubles the digit, so #F80 gives 255, 136 and 0, the same as
            // #FF8800.
            const auto channel = [&](int shift) { return float(((*value >> shift) & 0xF) * 17) / 255.0f; };
            return Color{channel(8), channel(4), channel(0), 1.0f};
        }
        if (digits.size() == 6 || digits.size() == 8)
        {
            // Colour and alpha are read apart because eight digits such as FF000080 overflow an
            // int.
            const auto rgb = Hex(digits.substr(0, 6));
            const auto alpha = digits.size() == 8 ? Hex(digits.substr(6)) : std::optional<int>(255);
            if (!rgb || !alpha)
                return std::nullopt;
            return Color::Hex(std::uint32_t(*rgb), float(*alpha) / 255.0f);
        }
        return std::nullopt;
    }
    const std::string name = Lower(text);
    for (const auto& named : Names)
        if (named.Name == name)
            return Color::Hex(named.Rgb);
    return std::nullopt;
}

std::string RichText::Plain() const
{
    std::string plain;
    for (const auto& run : Runs)
        plain += run.Text;
    return plain;
}

RichText ParseRichText(std::string_view markup)
{
    RichText result;
    std::vector<Color> colors;
    std::vector<int> links;
    int bold = 0;

    const auto style = [&] {
        TextRun run;
        // The innermost open colour wins; with none open the tint stays unset.
        if (!colors.empty())
            run.Tint = colors.back();
        run.Bold = bold > 0;
        run.Link = links.empty() ? -1 : links.back();
        return run;
    };
    const auto text = [&](std::string_view piece) {
        if (piece.empty())
            return;
        TextRun run = style();
        TextRun* last = result.Runs.empty() ? nullptr : &result.Runs.back();
        // Text in an unchanged style joins the previous run, so "a < b" stays one run although it
        // arrives in three pieces. A sprite run never takes text.
        if (last && last->Sprite < 0 && last->Tint == run.Tint && last->Bold == run.Bold && last->Link == run.Link)
            last->Text += piece;
        else
        {
            run.Text = piece;
            result.Runs.push_back(std::move(run));
        }
    };

    // Reads one tag; false when it is not one of ours, so that it stays in the text.
    const auto tag = [&](std::string_view body) {
        // Only the first '=' splits, so link=a=b has the value a=b.
        const std::size_t equals = body.find('=');
        const std::string name = Lower(body.substr(0, equals));
        const std::string_view value = equals == std::string_view::npos ? std::string_view() : body.substr(equals + 1);
        const bool hasValue = equals != std::string_view::npos;
        if (name == "b" && !hasValue)
            ++bold;
        else if (name == "/b" && !hasValue)
            bold = std::max(0, bold - 1);
        else if (name == "color" && hasValue)
        {
            const auto color = ParseColor(value);
            // Refused before anything is pushed, so an unknown colour leaves the state as it was.
            if (!color)
                return false;
            colors.push_back(*color);
        }
        else if (name == "/color" && !hasValue)
        {
            if (!colors.empty())
                colors.pop_back();
        }
        else if (name == "link" && hasValue)
        {
            // The size before the append is the index the new ID will have. Closing a link pops
            // only this stack; the ID stays in Links for the runs that refer to it.
            links.push_back(int(result.Links.size()));
            result.Links.emplace_back(Unquote(value));
        }
        else if (name == "/link" && !hasValue)
        {
            if (!links.empty())
                links.pop_back();
        }
        else if (name == "sprite" && hasValue)
        {
            int index = -1;
            const std::string_view digits = Unquote(value);
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            // Values such as 3a or -1 are refused and the tag shows as text.
            if (error != std::errc() || end != digits.data() + digits.size() || index < 0)
                return false;
            TextRun run = style();
            run.Sprite = index;
            result.Runs.push_back(std::move(run));
        }
        else
            return false;
        return true;
    };

    std::size_t at = 0;
    while (at < markup.size())
    {
        const std::size_t open = markup.find('<', at);
        if (open == std::string_view::npos)
        {
            text(markup.substr(at));
            break;
        }
        // The text before a tag is added first, so it keeps the style from before that tag.
        text(markup.substr(at, open - at));
        const std::size_t close = markup.find('>', open + 1);
        const std::size_t nextOpen = markup.find('<', open + 1);
        // A '<' that meets another '<' before any '>' is plain text. In "<x <b>y" the first is
        // shown and scanning resumes one character on, so <b> still works. The call to tag comes
        // last because it changes the state.
        if (close == std::string_view::npos || nextOpen < close || !tag(markup.substr(open + 1, close - open - 1)))
        {
            text(markup.substr(open, 1));
            at = open + 1;
            continue;
        }
        at = close + 1;
    }
    return result;
}

} // namespace brindle
