/*
 * Matches arguments against the registered options and runs the callback of each match, then
 * reports whether the program should go on. AddOption and AddFlag fill one list, which Parse and
 * Help read in the order of adding. Parse works from left to right and stops at the first problem,
 * so the callbacks of earlier arguments have already run by then.
 */
#include "engine/host/CommandLine.h"

#include <fmt/format.h>
#include <stdexcept>

namespace brindle
{

CommandLine::CommandLine(std::string program, std::string title, std::string version, std::string summary)
    : _program(std::move(program)), _title(std::move(title)), _version(std::move(version)), _summary(std::move(summary))
{}

void CommandLine::AddOption(std::string name, std::string valueName, std::string help,
                            std::function<void(std::string_view)> take)
{
    if (Find(name) || name == "--help" || name == "--version")
        throw std::logic_error("The option " + name + " is there already");
    _options.push_back({std::move(name), std::move(valueName), std::move(help), std::move(take)});
}

void CommandLine::AddFlag(std::string name, std::string help, std::function<void()> take)
{
    // A flag is an option with an empty ValueName; Parse and Help tell the two apart by that
    // alone.
    AddOption(std::move(name), {}, std::move(help), [take = std::move(take)](std::string_view) { take(); });
}

// The pointer leads into _options, so it holds only until the next option is added.
const CommandLine::Option* CommandLine::Find(std::string_view name) const
{
    for (const auto& option : _options)
        if (option.Name == name)
            return &option;
    return nullptr;
}

std::string CommandLine::Help() const
{
    std::string text = fmt::format("{}\n\nUsage: {} [options]\n\nOptions:\n", _summary, _program);
    std::vector<std::pair<std::string, std::string>> rows = {{"--help", "Shows this and stops."},
                                                             {"--version", "Shows the version and stops."}};
    for (const auto& option : _options)
        rows.emplace_back(option.ValueName.empty() ? option.Name : option.Name + " " + option.ValueName, option.Help);
    // The widest left column sets the padding for all rows: with --version, --data DIR and
    // --assets DIR it is 12, the length of the last.
    size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());
    for (const auto& [left, help] : rows)
        text += fmt::format("  {:<{}}  {}\n", left, width, help);
    return text;
}

CommandLine::Outcome CommandLine::Parse(int argc, const char* const* argv) const
{
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return Parse(arguments);
}

CommandLine::Outcome CommandLine::Parse(const std::vector<std::string_view>& arguments) const
{
    auto refuse = [this](std::string reason) {
        return Outcome{false, 2, fmt::format("{}: {}\nSee {} --help.", _program, reason, _program)};
    };

    for (size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h")
            return {false, 0, Help()};
        if (argument == "--version")
            return {false, 0, fmt::format("{} {}\n", _title, _version)};

        // Splits at the first equals sign: --data=a=b gives the name --data and the value a=b.
        // Without one, equals is npos and name is the whole argument.
        const size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const Option* option = name.starts_with("--") ? Find(name) : nullptr;
        if (!option)
            return refuse(name.starts_with("-") ? fmt::format("there is no option {}", name)
                                                : fmt::format("unexpected argument \"{}\"", argument));

        // In the form --data DIR the next argument is taken as it stands and i steps past it, so
        // the loop doesn't read it as an option.
        std::string_view value;
        if (option->ValueName.empty())
        {
            if (equals != std::string_view::npos)
                return refuse(fmt::format("{} takes no value", name));
        }
        else if (equals != std::string_view::npos)
            value = argument.substr(equals + 1);
        else if (i + 1 < arguments.size())
            value = arguments[++i];
        else
            return refuse(fmt::format("{} needs a value ({})", name, option->ValueName));

        // An exception from the callback becomes a refusal that carries its text, so a bad value
        // ends in exit code 2.
        try
        {
            option->Take(value);
        }
        catch (const std::exception& error)
        {
            return refuse(fmt::format("{} {}: {}", name, value, error.what()));
        }
    }
    return {};
}

} // namespace brindle
