/*
 * Turns the arguments into options, builds the driver from them, then feeds it one line at a time
 * until it ends, is killed or the input runs out. Option callbacks write straight into one Options
 * object, which must be complete before the driver is built. The answers alone go to `out`; help,
 * argument errors and start failures go to the process's own stdout or stderr.
 */
#include "Playtest.h"

#include "Driver.h"

#include "engine/io/DataDirectory.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <iostream>
#include <string>

namespace brindle::playtest
{

namespace
{

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12x" leaves `end` short of the end and is refused. Empty text, a leading space or plus sign,
// and a value too large for the type are refused too, as is a minus sign for an unsigned type.
template <class Number>
Number ParseWhole(std::string_view text, std::string_view what)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("{} must be a whole number, not \"{}\"", what, text));
    return value;
}

Vector2Int ParseSize(std::string_view text)
{
    // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2"
    // is not a whole number.
    const auto x = text.find('x');
    if (x == std::string_view::npos)
        throw std::invalid_argument(fmt::format("the size must be WIDTHxHEIGHT, not \"{}\"", text));
    const Vector2Int size{ParseWhole<int>(text.substr(0, x), "the width"),
                          ParseWhole<int>(text.substr(x + 1), "the height")};
    if (size.x <= 0 || size.y <= 0 || size.x > 8192 || size.y > 8192)
        throw std::invalid_argument(fmt::format("the size {} is not one a screen can have", text));
    return size;
}

void Write(std::ostream& out, const Answer& answer)
{
    // Invalid UTF-8 in an answer is replaced, where the default handler would throw. The flush
    // lets a caller on a pipe read this answer before it sends its next command.
    out << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
}

} // namespace

int Run(int argc, const char* const* argv, const Game& game, std::istream& in, std::ostream& out)
{
    Options options;
    // The default is set before parsing, so that --now can overwrite it.
    ParseUtcTime("2026-01-05T12:00:00Z", options.Now);
    CommandLine commandLine("playtest", "Brindlecourt playtest", game.Version,
                            "Plays Brindlecourt with no window, one command a line on standard input, each answered by "
                            "one line of JSON.");
    const auto folder = [](std::string_view value) {
        if (value.empty())
            throw std::invalid_argument("the folder's name is empty");
        return std::filesystem::path(value);
    };
    commandLine.AddOption("--data", "DIR", "Keeps the player's files in DIR rather than in memory.",
                          [&](std::string_view value) { options.Data = folder(value); });
    commandLine.AddOption("--assets", "DIR", "Reads the game's content from DIR rather than the project's assets.",
                          [&](std::string_view value) { options.Assets = folder(value); });
    commandLine.AddOption("--seed", "N", "Seeds the random numbers (1).",
                          [&](std::string_view value) { options.Seed = ParseWhole<std::uint64_t>(value, "the seed"); });
    commandLine.AddOption(
        "--now", "TIME", "Starts the clock at this UTC time (2026-01-05T12:00:00Z).", [&](std::string_view value) {
            if (!ParseUtcTime(value, options.Now))
                throw std::invalid_argument(fmt::format("\"{}\" is not a time such as 2026-01-05T12:00:00Z", value));
        });
    commandLine.AddOption("--dt", "SECONDS", "Makes each frame this long (1/60).", [&](std::string_view value) {
        double seconds = 0.0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
        // Written as a negation so that "nan", which from_chars accepts, is refused as well; "inf"
        // fails the upper bound.
        if (error != std::errc() || end != value.data() + value.size() || !(seconds > 0.0) ||
            seconds > Time::MaxDeltaTime)
            throw std::invalid_argument(
                fmt::format("a frame lasts more than 0 and at most {:.3f} s, not \"{}\"", Time::MaxDeltaTime, value));
        options.FrameSeconds = seconds;
    });
    commandLine.AddOption("--size", "WxH", "Makes the screen this many pixels (540x960).",
                          [&](std::string_view value) { options.Size = ParseSize(value); });
    commandLine.AddOption("--enter", "ID",
                          "Makes start go on into a first visit of restaurant ID (city x 1000 + index), as the debug "
                          "page's jump does.",
                          [&](std::string_view value) { options.Enter = ParseWhole<int>(value, "the restaurant"); });
    commandLine.AddFlag("--debug", "Runs with the development build's behaviour.", [&] { options.Debug = true; });
    commandLine.AddFlag("--no-drawing", "Sets up no drawing, for a run as light as the game's; shots then fail.",
                        [&] { options.NoDrawing = true; });

    const auto parsed = commandLine.Parse(argc, argv);
    if (!parsed.Run)
    {
        // Help asked for ends with code 0 and goes to stdout; a bad argument goes to stderr.
        std::FILE* stream = parsed.ExitCode == 0 ? stdout : stderr;
        std::fputs(parsed.Message.c_str(), stream);
        if (!parsed.Message.ends_with('\n'))
            std::fputc('\n', stream);
        return parsed.ExitCode;
    }

    std::unique_ptr<Driver> driver;
    try
    {
        driver = std::make_unique<Driver>(options, game);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return 1;
    }

    std::string line;
    // HasEnded comes first, so no further line is taken from the input once the driver has ended.
    while (!driver->HasEnded() && std::getline(in, line))
    {
        // Blank lines get no answer at all, including the lone carriage return that a Windows line
        // ending leaves.
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        Write(out, driver->Execute(line));
        if (driver->IsKilled())
        {
            // At once: no pause, no quit, nothing written, nothing torn down.
            std::fflush(stderr);
            // _Exit runs no destructors or exit handlers. The answer to the killing command has
            // already been written and flushed above.
            std::_Exit(driver->Status());
        }
    }
    driver->Close();
    // Read while the driver still exists; the reset below destroys it before the status is
    // returned.
    const int status = driver->Status();
    driver.reset();
    return status;
}

} // namespace brindle::playtest
