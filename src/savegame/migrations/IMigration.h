#pragma once

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "model/DateTime.h"
#include "savegame/json/JsonObject.h"

#include <functional>

namespace brindle
{

// What migrations read from outside: the machine's clock, the random generator for new names, and the console, on
// which only the migration to 14 writes.
struct MigrationServices
{
    std::function<DateTime()> SystemUtcNow;
    brindle::Random* Random = nullptr;
    brindle::Console* Console = nullptr;
};

// One step of the savegame's shape, from the version before Version() to Version(). It edits the content ("Data") in
// place and hands back the same view.
class IMigration
{
public:
    virtual ~IMigration() = default;
    virtual int Version() const = 0;
    virtual JsonObject Migrate(JsonObject savegameJson) = 0;
};

} // namespace brindle
