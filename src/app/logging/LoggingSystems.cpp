/*
 * Prepares error logging at the start and later hands over the errors that had to wait for the
 * analytics service.
 */
#include "app/logging/LoggingSystems.h"

#include "app/logging/FrameworkLoggerImplementation.h"
#include "engine/Engine.h"
#include "model/Runtime.h"
#include "platform/analytics/CrashReporter.h"

#include <fmt/format.h>

namespace brindle
{

void LoggingInitializeSystem::Initialize()
{
    // The queue is made before the logger is installed, so that the logger's first error already
    // has a place to wait.
    _contexts.app.SetErrorLoggingQueue({});
    Logger::SetLogger(std::make_shared<FrameworkLoggerImplementation>(_contexts));
}

void LoggingDequeueSystem::Execute(AppEntity&)
{
    if (!_contexts.app.hasErrorLoggingQueue())
        return;
    Engine& engine = EngineOf(_contexts);
    auto* reporter = engine.Find<ICrashReporter>();
    auto& queue = _contexts.app.errorLoggingQueue().Value;
    while (!queue.empty())
    {
        // Copied before the pop, which destroys the queue's own element.
        const std::exception_ptr exception = queue.front();
        queue.pop_front();
        engine.Console().Log(fmt::format("Dequeuing log text:{}{}", "\n", DescribeException(exception)));
        // Without a reporter the queue is still emptied, to the console alone.
        if (reporter)
            reporter->RecordNonFatal(exception);
    }
}

} // namespace brindle
