#include "savegame/SavegameEnvironment.h"

#include "engine/Engine.h"
#include "savegame/SavegameDates.h"

namespace brindle
{

SavegameEnvironment MakeSavegameEnvironment(Engine& engine, std::string applicationVersion)
{
    SavegameEnvironment environment;
    environment.Files = &engine.Get<IFileStore>();
    environment.Zone = &engine.TimeZone();
    const IClock* clock = &engine.Clock();
    environment.GameUtcNow = [clock] { return ToDateTime(clock->Now()); };
    environment.SystemUtcNow = environment.GameUtcNow;
    environment.Random = &engine.Random();
    environment.Console = &engine.Console();
    environment.ApplicationVersion = std::move(applicationVersion);
    return environment;
}

} // namespace brindle
