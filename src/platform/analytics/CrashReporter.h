#pragma once

#include "engine/Engine.h"

#include <exception>
#include <string_view>

namespace brindle
{

// The crash reporter of the analytics service: log lines that come with a report, and exceptions that did not end the
// game. Only usable once the analytics service reports itself ready.
class ICrashReporter : public IEngineService
{
public:
    virtual void Log(std::string_view text) = 0;
    virtual void RecordNonFatal(std::exception_ptr exception) = 0;
};

} // namespace brindle
