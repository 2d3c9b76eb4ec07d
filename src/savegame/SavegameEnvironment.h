#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/io/FileStore.h"
#include "model/DateTime.h"

#include <functional>
#include <optional>
#include <string>

namespace brindle
{

class Engine;
struct Savegame;

// What the savegame takes from outside: where its files are, the clocks, the zone of local dates, the random generator
// of new names and identities, the console and the application's version. Handed in, so that a run can be repeated.
struct SavegameEnvironment
{
    IFileStore* Files = nullptr;
    const ITimeZone* Zone = nullptr;
    // The game clock: the machine's, moved by the debug options' offset. New records take their dates from it.
    std::function<DateTime()> GameUtcNow;
    // The machine's clock, for what must not follow that offset: the game's last-online date and the migrations.
    std::function<DateTime()> SystemUtcNow;
    brindle::Random* Random = nullptr;
    brindle::Console* Console = nullptr;
    std::string ApplicationVersion;
    // Why the game cannot play a savegame that was read whole (a restaurant that the world does not have), or
    // nothing. Such a file is refused like a broken one: kept beside itself, and the backup tried.
    std::function<std::optional<std::string>(const Savegame&)> Refuse;
};

// Everything from the engine: its file store, zone, clock (the machine's clock; the game clock is DateTimeProvider's,
// which the run binds to the same clock), random generator and console.
SavegameEnvironment MakeSavegameEnvironment(Engine& engine, std::string applicationVersion);

} // namespace brindle
