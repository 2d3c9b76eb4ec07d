#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace brindle
{

// Where the logging facade sends its lines: the console and the crash reporter.
class ILoggerImplementation
{
public:
    virtual ~ILoggerImplementation() = default;
    virtual void LogError(std::string_view text) = 0;
    virtual void LogException(std::exception_ptr exception) = 0;
    virtual void Log(std::string_view text) = 0;
};

// The logging facade of the savegame framework. Start-up installs the implementation before anything can log.
class Logger
{
public:
    // Null uninstalls it.
    static void SetLogger(std::shared_ptr<ILoggerImplementation> implementation);

    // Each throws std::logic_error while no implementation is installed.
    static void Log(std::string_view text);
    static void LogError(std::string_view text);
    static void LogException(std::exception_ptr exception);

private:
    static ILoggerImplementation& Implementation();
    static std::shared_ptr<ILoggerImplementation> _loggerImplementation;
};

// An exception's message followed by those of the exceptions nested in it, one a line: what a log shows of it.
std::string DescribeException(const std::exception_ptr& exception);

} // namespace brindle
