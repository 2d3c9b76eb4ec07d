#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/io/FileStore.h"
#include "model/DateTime.h"

#include <functional>
#include <string>

namespace brindle
{

class Engine;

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
};

// Everything from the engine: its file store, zone, clock (both clocks, until the game clock has an offset of its own),
// random generator and console.
SavegameEnvironment MakeSavegameEnvironment(Engine& engine, std::string applicationVersion);

} // namespace brindle
