/*
 * Opens links and shows pages that ship with the game. A page address is cut down to its name, the
 * name is checked, the file is read and parsed into title and paragraphs, and a popup is built
 * from them. Other addresses go to ILinks, when the engine has one.
 */
#include "framework/ui/Links.h"

#include "engine/Engine.h"
#include "engine/io/Links.h"
#include "engine/scene/SceneObject.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "model/GameAssets.h"

#include <fmt/format.h>
#include <sstream>
#include <vector>

namespace brindle
{
namespace
{

constexpr std::string_view PagePrefix = "page:";
// Above every screen of the game.
constexpr int PageSortOrder = 1000;

// A page's name is a plain word, so that it can only name a page.
bool IsPageName(std::string_view name)
{
    // With no slash, dot or capital allowed, the name put into "pages/{}.txt" cannot point outside
    // that folder.
    return !name.empty() && name.size() <= 64 &&
           name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string_view::npos;
}

struct Page
{
    std::string Title;
    std::vector<std::string> Paragraphs;
};

// Lines up to a blank one are joined by spaces: "# Help", "", "One", "two", "", "Three" gives the
// title Help and the paragraphs "One two" and "Three".
Page ParsePage(const std::string& text)
{
    Page page;
    std::istringstream lines(text);
    std::string line;
    std::string paragraph;
    const auto close = [&] {
        if (!paragraph.empty())
            page.Paragraphs.push_back(std::move(paragraph));
        // A moved-from string has no defined content, so it is emptied before the next paragraph.
        paragraph.clear();
    };
    while (std::getline(lines, line))
    {
        // getline leaves the '\r' of a CRLF ending, which would stop blank lines from counting as
        // empty.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Once any text has been read, a line starting with "# " is ordinary text.
        if (page.Title.empty() && page.Paragraphs.empty() && paragraph.empty() && line.starts_with("# "))
            page.Title = line.substr(2);
        else if (line.empty())
            close();
        else
            paragraph += paragraph.empty() ? line : " " + line;
    }
    // The last paragraph may have no blank line after it.
    close();
    return page;
}

} // namespace

bool OpenLink(Engine& engine, std::string_view address)
{
    if (address.starts_with(PagePrefix))
        return ShowPage(engine, address.substr(PagePrefix.size()));
    if (auto* links = engine.Find<ILinks>())
        return links->Open(address);
    engine.Console().LogWarning(fmt::format("No way to open links: {}", address));
    return false;
}

bool ShowPage(Engine& engine, std::string_view name)
{
    const auto text = IsPageName(name) ? GameAssets::Of(engine).Read(fmt::format("pages/{}.txt", name)) : std::nullopt;
    if (!text)
    {
        engine.Console().LogError(fmt::format("There is no page {}", name));
        return false;
    }
    const Page page = ParsePage(*text);
    SceneObject& canvas = *kit::Screen(engine, fmt::format("Page {}", name), PageSortOrder).Parent();
    SceneObject& root = canvas.CreateChild("Page");
    SceneObject& body = kit::Popup(root, page.Title);
    for (const std::string& paragraph : page.Paragraphs)
        kit::Paragraph(body, paragraph);
    // Shared by all three ways to close. The canvas is held weakly, so a click after it is gone
    // does nothing.
    const auto close = [target = Weak<SceneObject>(canvas)] {
        if (SceneObject* screen = target.Get())
            screen->Destroy();
    };
    kit::Button(kit::Row(body), "Close", kit::Tone::Go).AddClickListener(close);
    kit::PopupCloseButton(root).AddClickListener(close);
    kit::PopupBackground(root).AddClickListener(close);
    return true;
}

} // namespace brindle
