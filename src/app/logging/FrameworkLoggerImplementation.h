#pragma once

#include "model/Logger.h"

namespace brindle
{

class Contexts;

// Logger's lines in the running game: to the engine console, and to the crash reporter once the analytics service
// is ready. Errors made before then wait in the App ErrorLoggingQueue and are sent when it is; plain lines made
// before then reach the console only.
class FrameworkLoggerImplementation final : public ILoggerImplementation
{
public:
    explicit FrameworkLoggerImplementation(Contexts& contexts) : _contexts(contexts) {}

    void LogError(std::string_view text) override;
    void LogException(std::exception_ptr exception) override;
    void Log(std::string_view text) override;

private:
    void LogCrashReport(std::exception_ptr exception);

    Contexts& _contexts;
};

} // namespace brindle
