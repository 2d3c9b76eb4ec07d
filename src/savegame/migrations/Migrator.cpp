/*
 * Holds the migrations keyed by the version each one produces and runs those that a savegame still
 * needs. The constructor refuses a duplicate or a gap, so Migrate can walk the versions upwards
 * and find a migration for each step from 2 on. Each step gets the data that the one before
 * returned. Exceptions inside Migrate become failed results, while those of the constructor pass
 * through MigrationFactory::CreateMigrator to its caller.
 */
#include "savegame/migrations/Migrator.h"

#include "savegame/migrations/Migrations.h"

#include <fmt/format.h>

#include <stdexcept>

namespace brindle
{

Migrator::Migrator(std::vector<std::unique_ptr<IMigration>> migrations,
                   std::shared_ptr<ICurrentSavegameVersionProvider> currentSavegameVersionProvider, Console* console)
    : _currentSavegameVersionProvider(std::move(currentSavegameVersionProvider)), _console(console)
{
    for (auto& migration : migrations)
    {
        // Read before the pointer is moved into the map, because the error message below needs it
        // after the move.
        const int version = migration->Version();
        if (!_migrations.emplace(version, std::move(migration)).second)
            throw std::invalid_argument(
                fmt::format("An item with the same key has already been added. Key: {}", version));
    }
    // Uses the member, as the parameter of nearly the same name has been moved from. A migration
    // above the current version passes this check but is not run.
    for (int version = FirstMigration; version <= _currentSavegameVersionProvider->Version(); ++version)
        if (!_migrations.contains(version))
            throw std::logic_error("Migration Set incomplete");
}

ActionResult<JsonObject> Migrator::Migrate(JsonObject jsonObject, int version)
{
    JsonObject data;
    try
    {
        data = jsonObject["Data"];
    }
    catch (...)
    {
        return ErrorMessage("Migration: Can't read Data property from savegame", std::current_exception());
    }
    const int target = _currentSavegameVersionProvider->Version();
    // A file at version 5 starts with step 6; one already at the current version runs no step and
    // comes back as it is.
    for (int step = version + 1; step <= target; ++step)
    {
        try
        {
            if (_console)
                _console->Log(fmt::format("Running Migration {}...", step));
            data = _migrations.at(step)->Migrate(data);
            // Set only after the step has succeeded. If step 7 fails, the savegame text in the
            // error message therefore still names version 6, the last one reached.
            jsonObject.Set("Version", step);
            if (_console)
                _console->Log(fmt::format("Successfully finished Migration {}", step));
        }
        catch (...)
        {
            // Gives up at the first broken step, since later ones expect the shape it should have
            // made. The caught exception goes along as the cause.
            return ErrorMessage(fmt::format("Migration: {} broken \n --SAVEGAME-- {}", step, jsonObject.ToString()),
                                std::current_exception());
        }
    }
    try
    {
        jsonObject["Data"] = data;
    }
    catch (...)
    {
        return ErrorMessage("Migration: Can't read Data property from savegame", std::current_exception());
    }
    return jsonObject;
}

// The order of the list does not matter, because Migrator sorts by Version(). A new migration has
// to be added here, or the constructor throws as soon as the current version is raised to it.
std::vector<std::unique_ptr<IMigration>> MigrationFactory::CreateMigrations() const
{
    std::vector<std::unique_ptr<IMigration>> migrations;
    migrations.push_back(std::make_unique<Migration_02>());
    migrations.push_back(std::make_unique<Migration_03>());
    migrations.push_back(std::make_unique<Migration_04>());
    migrations.push_back(std::make_unique<Migration_05>());
    migrations.push_back(std::make_unique<Migration_06>(_services));
    migrations.push_back(std::make_unique<Migration_07>(_services));
    migrations.push_back(std::make_unique<Migration_08>());
    migrations.push_back(std::make_unique<Migration_09>());
    migrations.push_back(std::make_unique<Migration_10>());
    migrations.push_back(std::make_unique<Migration_11>());
    migrations.push_back(std::make_unique<Migration_12>());
    migrations.push_back(std::make_unique<Migration_13>(_services));
    migrations.push_back(std::make_unique<Migration_14>(_services));
    return migrations;
}

std::unique_ptr<Migrator> MigrationFactory::CreateMigrator() const
{
    // The migrator keeps the console as a plain pointer that it does not own, so the console must
    // outlive it; with null it runs without logging.
    return std::make_unique<Migrator>(CreateMigrations(), std::make_shared<CurrentSavegameVersionProvider>(),
                                      _services.Console);
}

} // namespace brindle
