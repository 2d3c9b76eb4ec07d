#include "savegame/SavegameEnvironment.h"

#include "engine/Engine.h"
#include "model/time/DateTimeProvider.h"
#include "savegame/SavegameDates.h"

namespace brindle
{

SavegameEnvironment MakeSavegameEnvironment(Engine& engine, std::string applicationVersion)
{
    SavegameEnvironment environment;
    environment.Files = &engine.Get<IFileStore>();
    environment.Zone = &engine.TimeZone();
    // The game clock is the one that every other feature reads, so that a debug offset moves the savegame's dates
    // with theirs; the run binds it to the engine's clock.
    environment.GameUtcNow = [] { return DateTimeProvider::UtcNow(); };
    const IClock* clock = &engine.Clock();
    environment.SystemUtcNow = [clock] { return ToDateTime(clock->Now()); };
    environment.Random = &engine.Random();
    environment.Console = &engine.Console();
    environment.ApplicationVersion = std::move(applicationVersion);
    return environment;
}

} // namespace brindle
