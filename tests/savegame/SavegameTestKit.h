#pragma once

#include "engine/Engine.h"
#include "engine/io/FileStore.h"
#include "model/Barrier.h"
#include "model/Logger.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "savegame/SavegameEnvironment.h"
#include "support/FreshContexts.h"

#include <memory>
#include <string>
#include <vector>

namespace brindle::testing
{

// Takes what goes through the logging facade while a test runs.
class RecordingLogger final : public ILoggerImplementation
{
public:
    struct Line
    {
        char Kind; // 'l' log, 'e' error, 'x' exception
        std::string Text;
    };

    void Log(std::string_view text) override { Lines.push_back({'l', std::string(text)}); }
    void LogError(std::string_view text) override { Lines.push_back({'e', std::string(text)}); }
    void LogException(std::exception_ptr exception) override { Lines.push_back({'x', DescribeException(exception)}); }
    bool Has(char kind, std::string_view part) const;

    std::vector<Line> Lines;
};

// Installs a recording logger for one test.
struct LoggerScope
{
    std::shared_ptr<RecordingLogger> Logger = std::make_shared<RecordingLogger>();
    LoggerScope() { brindle::Logger::SetLogger(Logger); }
    ~LoggerScope() { brindle::Logger::SetLogger(nullptr); }
};

// A quiet engine at 2026-01-05 12:00 UTC in a zone one hour ahead, files in memory, and the savegame's view of it.
struct SavegameRig
{
    SavegameRig();
    ~SavegameRig();

    ManualClock& Clock() { return *_clock; }
    MemoryFileStore& Files() { return *_files; }
    brindle::Console& Console() { return Engine->Console(); }
    SavegameEnvironment Environment() { return MakeSavegameEnvironment(*Engine, "1.4.2"); }

    LoggerScope Logging;
    std::shared_ptr<ManualClock> _clock;
    std::unique_ptr<brindle::Engine> Engine;
    MemoryFileStore* _files = nullptr;
};

// The records, read with the file's rules.
std::shared_ptr<Savegame> ReadSavegame(std::string_view text, const ITimeZone& zone);
BrindlecourtSavegame& GameOf(const Savegame& savegame);
std::string ReadFixture(const std::string& name);

} // namespace brindle::testing
