/*
 * Builds the surroundings for savegame tests: an engine with a set seed, a manual clock, a fixed
 * zone and files in memory. The constructor points the shared DateTimeProvider at that engine and
 * the destructor resets it, so only one rig should live at a time. Free functions read savegames
 * and fixtures.
 */
#include "savegame/SavegameTestKit.h"

#include "model/time/DateTimeProvider.h"
#include "savegame/SavegameJsonSerializer.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace brindle::testing
{

bool RecordingLogger::Has(char kind, std::string_view part) const
{
    for (const auto& line : Lines)
        if (line.Kind == kind && line.Text.find(part) != std::string::npos)
            return true;
    return false;
}

SavegameRig::SavegameRig()
{
    UtcTime start;
    ParseUtcTime("2026-01-05T12:00:00Z", start);
    _clock = std::make_shared<ManualClock>(start);
    Engine = std::make_unique<brindle::Engine>(EngineOptions{
        .Seed = 7,
        .Clock = _clock,
        .TimeZone = std::make_shared<FixedTimeZone>(std::chrono::hours(1)),
        .EchoConsole = false,
    });
    // The engine owns the store; this pointer is valid only as long as the engine.
    _files = &static_cast<MemoryFileStore&>(Engine->Install<IFileStore>(std::make_unique<MemoryFileStore>()));
    // The game clock reads the engine's, as in a run.
    DateTimeProvider::Use(Engine->Clock(), Engine->TimeZone());
}

SavegameRig::~SavegameRig()
{
    DateTimeProvider::Reset();
}

std::shared_ptr<Savegame> ReadSavegame(std::string_view text, const ITimeZone& zone)
{
    SavegameJsonSerializer serializer(&zone, nullptr);
    auto result = serializer.Deserialize(text);
    return result.Data();
}

BrindlecourtSavegame& GameOf(const Savegame& savegame)
{
    // Casting to a reference throws std::bad_cast for another record type instead of giving null.
    return dynamic_cast<BrindlecourtSavegame&>(*savegame.Data->GameSavegame);
}

std::string ReadFixture(const std::string& name)
{
    // The path is relative, so tests must run from the folder containing tests.
    std::ifstream file("tests/savegame/fixtures/" + name, std::ios::binary);
    if (!file)
        throw std::runtime_error("No fixture " + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace brindle::testing
