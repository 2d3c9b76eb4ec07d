#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace brindle
{

// Where Logger's lines go. The running game's implementation writes to the console and the crash reporter.
class ILoggerImplementation
{
public:
    virtual ~ILoggerImplementation() = default;
    virtual void LogError(std::string_view text) = 0;
    virtual void LogException(std::exception_ptr exception) = 0;
    virtual void Log(std::string_view text) = 0;
};

// The logging facade of the code that must not know the engine, such as the savegame framework. Each call goes
// unchanged to the implementation that the start-up installs; until one is installed, and after it is taken away,
// lines go to standard error so that nothing is lost.
class Logger
{
public:
    static void SetLogger(std::shared_ptr<ILoggerImplementation> loggerImplementation);
    // Takes the implementation away only if it is still this one, so that a newer one stays.
    static void ClearLogger(const ILoggerImplementation& loggerImplementation);

    static void LogError(std::string_view text);
    static void LogException(std::exception_ptr exception);
    static void Log(std::string_view text);

private:
    static std::shared_ptr<ILoggerImplementation> _loggerImplementation;
};

// The text of an exception and of those nested in it, for logs.
std::string DescribeException(std::exception_ptr exception);

} // namespace brindle
