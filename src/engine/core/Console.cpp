/*
 * Passes each line through Write, which counts errors, keeps the text, echoes it and then calls
 * the sinks, so a sink already finds the line in Recent().
 */
#include "engine/core/Console.h"

#include <fmt/format.h>

#include <cstdio>

namespace brindle
{

void Console::LogException(std::string_view source, const std::exception& exception)
{
    // Write counts the same line as an error too, so an exception raises both counters.
    ++_exceptions;
    Write(LogLevel::Error, fmt::format("Exception in {}: {}", source, exception.what()));
}

void Console::Write(LogLevel level, std::string_view text)
{
    if (level == LogLevel::Error)
        ++_errors;
    _recent.push_back({level, std::string(text)});
    if (_recent.size() > KeptLines)
        _recent.pop_front();
    if (_echo)
    {
        const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        // The length is passed along because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", prefix, int(text.size()), text.data());
    }
    // A sink may add or remove sinks; those take effect from the next line.
    const auto sinks = _sinks;
    for (const auto& sink : sinks)
        if (sink)
            sink(level, text);
}

int Console::AddSink(Sink sink)
{
    _sinks.push_back(std::move(sink));
    return int(_sinks.size()) - 1;
}

void Console::RemoveSink(int index)
{
    // The slot is emptied, not erased, so the indexes held for other sinks stay valid; Write skips
    // empty ones.
    if (index >= 0 && index < int(_sinks.size()))
        _sinks[std::size_t(index)] = nullptr;
}

bool Console::Contains(std::string_view text) const
{
    for (const auto& line : _recent)
        if (line.Text.find(text) != std::string::npos)
            return true;
    return false;
}

} // namespace brindle
