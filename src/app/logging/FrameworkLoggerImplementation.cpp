/*
 * Writes each line to the engine console first, then passes it on depending on the analytics flag.
 * Errors go through LogCrashReport, which chooses between the crash reporter and the waiting
 * queue; LoggingDequeueSystem empties that queue once the flag is added.
 */
#include "app/logging/FrameworkLoggerImplementation.h"

#include "engine/Engine.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"
#include "platform/analytics/CrashReporter.h"

#include <stdexcept>
#include <string>

namespace brindle
{

void FrameworkLoggerImplementation::Log(std::string_view text)
{
    if (text.empty())
        return;
    Engine& engine = EngineOf(_contexts);
    engine.Console().Log(text);
    if (_contexts.app.isAnalyticsServiceInit())
        if (auto* reporter = engine.Find<ICrashReporter>())
            reporter->Log(text);
}

void FrameworkLoggerImplementation::LogError(std::string_view text)
{
    if (text.empty())
        return;
    EngineOf(_contexts).Console().LogError(text);
    // The queue holds exceptions, so plain text is wrapped in one and both kinds of error share a
    // path. The text is copied into a string because runtime_error does not take a string_view.
    LogCrashReport(std::make_exception_ptr(std::runtime_error(std::string(text))));
}

void FrameworkLoggerImplementation::LogException(std::exception_ptr exception)
{
    EngineOf(_contexts).Console().LogError(DescribeException(exception));
    LogCrashReport(exception);
}

void FrameworkLoggerImplementation::LogCrashReport(std::exception_ptr exception)
{
    AppContext& app = _contexts.app;
    if (app.isAnalyticsServiceInit())
    {
        // Once the flag is set nothing is queued, even when no reporter is installed.
        if (auto* reporter = EngineOf(_contexts).Find<ICrashReporter>())
            reporter->RecordNonFatal(exception);
    }
    // Once the run's entities are gone there is no queue left to wait in: the console has the line.
    else if (app.hasErrorLoggingQueue())
        app.errorLoggingQueue().Value.push_back(exception);
}

} // namespace brindle
