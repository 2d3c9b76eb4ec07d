#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brindle
{

enum class LogLevel
{
    Info,
    Warning,
    Error,
};

// The engine's console: every log line of the game and the engine goes through here.
class Console
{
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    struct Line
    {
        LogLevel Level = LogLevel::Info;
        std::string Text;
    };

    // Lines kept for Recent(); older ones are dropped.
    static constexpr std::size_t KeptLines = 256;

    void Log(std::string_view text) { Write(LogLevel::Info, text); }
    void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
    void LogError(std::string_view text) { Write(LogLevel::Error, text); }
    // Logged as an error that names where the exception came from, and counted apart.
    void LogException(std::string_view source, const std::exception& exception);
    void Write(LogLevel level, std::string_view text);

    // Standard error by default; a test or tool may silence it or send it elsewhere.
    void SetEcho(bool echo) { _echo = echo; }
    // Called for every line after it is kept; returns an index for RemoveSink.
    int AddSink(Sink sink);
    void RemoveSink(int index);

    int ErrorCount() const { return _errors; }
    int ExceptionCount() const { return _exceptions; }
    const std::deque<Line>& Recent() const { return _recent; }
    // Whether any kept line contains the text.
    bool Contains(std::string_view text) const;

private:
    std::deque<Line> _recent;
    std::vector<Sink> _sinks;
    bool _echo = true;
    int _errors = 0;
    int _exceptions = 0;
};

} // namespace brindle
