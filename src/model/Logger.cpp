/*
 * Forwards log calls to one logger shared by the whole program, and turns exceptions into text.
 * SetLogger has to come first: until then, or after it is given null, logging throws
 * std::logic_error. DescribeException works without a logger.
 */
#include "model/Logger.h"

#include <stdexcept>

namespace brindle
{

std::shared_ptr<ILoggerImplementation> Logger::_loggerImplementation;

void Logger::SetLogger(std::shared_ptr<ILoggerImplementation> implementation)
{
    _loggerImplementation = std::move(implementation);
}

ILoggerImplementation& Logger::Implementation()
{
    if (!_loggerImplementation)
        throw std::logic_error("No logger is installed");
    return *_loggerImplementation;
}

void Logger::Log(std::string_view text)
{
    Implementation().Log(text);
}

void Logger::LogError(std::string_view text)
{
    Implementation().LogError(text);
}

void Logger::LogException(std::exception_ptr exception)
{
    Implementation().LogException(std::move(exception));
}

namespace
{

void Describe(const std::exception& exception, std::string& text)
{
    if (!text.empty())
        text += "\n ---> ";
    text += exception.what();
    try
    {
        // Throws the nested exception, if there is one, for the handlers below to append: "load"
        // wrapping "open" gives "load", a line break, then " ---> open".
        std::rethrow_if_nested(exception);
    }
    catch (const std::exception& inner)
    {
        Describe(inner, text);
    }
    catch (...)
    {
        text += "\n ---> an exception of unknown type";
    }
}

} // namespace

std::string DescribeException(const std::exception_ptr& exception)
{
    if (!exception)
        return {};
    std::string text;
    try
    {
        // The exception behind the pointer can be reached only by throwing it again and catching
        // it.
        std::rethrow_exception(exception);
    }
    catch (const std::exception& e)
    {
        Describe(e, text);
    }
    catch (...)
    {
        text = "an exception of unknown type";
    }
    return text;
}

} // namespace brindle
