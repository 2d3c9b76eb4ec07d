#include "model/Logger.h"

#include <cstdio>
#include <string>

namespace brindle
{
namespace
{

void ToStandardError(std::string_view level, std::string_view text)
{
    std::fprintf(stderr, "%.*s%.*s\n", int(level.size()), level.data(), int(text.size()), text.data());
}

void Describe(const std::exception& exception, std::string& text)
{
    if (!text.empty())
        text += "\n  because: ";
    text += exception.what();
    try
    {
        std::rethrow_if_nested(exception);
    }
    catch (const std::exception& inner)
    {
        Describe(inner, text);
    }
    catch (...)
    {
        text += "\n  because: an exception of unknown type";
    }
}

} // namespace

std::shared_ptr<ILoggerImplementation> Logger::_loggerImplementation;

void Logger::SetLogger(std::shared_ptr<ILoggerImplementation> loggerImplementation)
{
    _loggerImplementation = std::move(loggerImplementation);
}

void Logger::ClearLogger(const ILoggerImplementation& loggerImplementation)
{
    if (_loggerImplementation.get() == &loggerImplementation)
        _loggerImplementation.reset();
}

void Logger::LogError(std::string_view text)
{
    if (_loggerImplementation)
        _loggerImplementation->LogError(text);
    else if (!text.empty())
        ToStandardError("Error: ", text);
}

void Logger::LogException(std::exception_ptr exception)
{
    if (_loggerImplementation)
        _loggerImplementation->LogException(exception);
    else
        ToStandardError("Error: ", DescribeException(exception));
}

void Logger::Log(std::string_view text)
{
    if (_loggerImplementation)
        _loggerImplementation->Log(text);
    else if (!text.empty())
        ToStandardError("", text);
}

std::string DescribeException(std::exception_ptr exception)
{
    if (!exception)
        return "no exception";
    std::string text;
    try
    {
        std::rethrow_exception(exception);
    }
    catch (const std::exception& error)
    {
        Describe(error, text);
    }
    catch (...)
    {
        text = "an exception of unknown type";
    }
    return text;
}

} // namespace brindle
