/*
 * Loads a savegame from text by writing it to a file store in memory and running the normal load
 * service on that store. The store, the random numbers and the console are made anew for the call,
 * so nothing of one input reaches the next through them, while the logger is set once for the
 * whole process.
 */
#include "SavegameLoading.h"

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/io/FileStore.h"
#include "model/Logger.h"
#include "savegame/SavegameDates.h"
#include "savegame/services/SavegameServicesFactory.h"

namespace brindle::fuzz
{
namespace
{

class SilentLogger final : public ILoggerImplementation
{
public:
    void LogError(std::string_view) override {}
    void LogException(std::exception_ptr) override {}
    void Log(std::string_view) override {}
};

DateTime FixedNow()
{
    UtcTime now;
    ParseUtcTime("2026-01-05T12:00:00Z", now);
    return ToDateTime(now);
}

} // namespace

ActionResult<std::shared_ptr<Savegame>> LoadSavegameText(std::string_view text)
{
    // The static's initialiser runs once, on the first call, however many inputs follow.
    static const bool logging = [] {
        Logger::SetLogger(std::make_shared<SilentLogger>());
        return true;
    }();
    (void)logging;

    MemoryFileStore files;
    const FixedTimeZone zone(std::chrono::hours(1));
    Random random(1);
    Console console;
    console.SetEcho(false);

    // It holds bare pointers to the locals above, which are declared earlier and so outlive the
    // services built from it.
    SavegameEnvironment environment;
    environment.Files = &files;
    environment.Zone = &zone;
    environment.GameUtcNow = FixedNow;
    environment.SystemUtcNow = FixedNow;
    environment.Random = &random;
    environment.Console = &console;
    environment.ApplicationVersion = "1.0.0";

    SavegameServicesFactory services(environment);
    // LoadSavegame is given no path, so this must be the name it looks for.
    files.Write("savegame.json", std::string(text));
    return services.CreateSavegameLoadService()->LoadSavegame();
}

} // namespace brindle::fuzz
