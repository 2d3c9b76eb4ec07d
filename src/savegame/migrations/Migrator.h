#pragma once

#include "engine/core/Console.h"
#include "savegame/ActionResult.h"
#include "savegame/CurrentSavegameVersionProvider.h"
#include "savegame/json/JsonObject.h"
#include "savegame/migrations/IMigration.h"

#include <map>
#include <memory>
#include <vector>

namespace brindle
{

// Brings a parsed savegame of any older version to the current one, one migration at a time.
class Migrator
{
public:
    // The lowest version that a migration produces.
    static constexpr int FirstMigration = 2;

    // Throws std::logic_error "Migration Set incomplete" when a version from 2 to the current one has no migration,
    // and std::invalid_argument when two migrations produce one version.
    Migrator(std::vector<std::unique_ptr<IMigration>> migrations,
             std::shared_ptr<ICurrentSavegameVersionProvider> currentSavegameVersionProvider, Console* console);

    // `jsonObject` is the whole parsed file, `version` the version it names (1 to the current one). Runs every
    // migration after that version in order, renaming the version after each, and hands back the same root.
    ActionResult<JsonObject> Migrate(JsonObject jsonObject, int version);

private:
    std::shared_ptr<ICurrentSavegameVersionProvider> _currentSavegameVersionProvider;
    std::map<int, std::unique_ptr<IMigration>> _migrations;
    Console* _console;
};

// Gathers the game's migrations.
class MigrationFactory
{
public:
    explicit MigrationFactory(MigrationServices services) : _services(std::move(services)) {}

    // One of every migration the game has.
    std::vector<std::unique_ptr<IMigration>> CreateMigrations() const;
    // Throws, as Migrator does, when the set has a gap.
    std::unique_ptr<Migrator> CreateMigrator() const;

private:
    MigrationServices _services;
};

} // namespace brindle
