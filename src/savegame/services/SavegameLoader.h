#pragma once

#include "model/savegame/Savegame.h"
#include "savegame/ActionResult.h"
#include "savegame/CurrentSavegameVersionProvider.h"
#include "savegame/SavegameJsonSerializer.h"
#include "savegame/json/JsonObject.h"
#include "savegame/migrations/Migrator.h"
#include "savegame/services/SavegameFiles.h"

#include <memory>
#include <string_view>

namespace brindle
{

class GameSavegameFactory;
class SavegameDataFactory;

// Parses a savegame file into a tree. In spite of its name it reads no version.
class JsonObjectSerializer
{
public:
    explicit JsonObjectSerializer(JsonTreeSettings settings) : _settings(settings) {}
    ActionResult<JsonObject> GetVersion(std::string_view jsonString) const;

private:
    JsonTreeSettings _settings;
};

// Reads the version that a parsed savegame names.
class SavegameVersionReader
{
public:
    // A null version reads as 0.
    ActionResult<int> GetVersion(const JsonObject& jsonObject) const;
};

// Refuses versions that this game cannot read: none below 1, none above its own.
class SavegameVersionChecker
{
public:
    explicit SavegameVersionChecker(std::shared_ptr<ICurrentSavegameVersionProvider> savegameVersionProvider)
        : _savegameVersionProvider(std::move(savegameVersionProvider))
    {}
    ActionResult<bool> IsCorrectVersion(int version) const;

private:
    std::shared_ptr<ICurrentSavegameVersionProvider> _savegameVersionProvider;
};

// Loads the savegame or its backup.
class ISavegameLoadService
{
public:
    virtual ~ISavegameLoadService() = default;
    virtual ActionResult<std::shared_ptr<Savegame>> LoadSavegame() = 0;
    virtual ActionResult<std::shared_ptr<Savegame>> LoadBackupSavegame() = 0;
};

// Reads a file, parses it, checks and migrates its version, reads the records and completes them. A missing file
// fails quietly; every other failure is logged with its file's tag, and a file that was read but refused is first
// kept beside it, since the game will soon write over it.
class SavegameLoader final : public ISavegameLoadService
{
public:
    struct Parts
    {
        std::unique_ptr<LocalSavegameFileReader> Reader;
        std::shared_ptr<ISavegameSerializer> Serializer;
        std::unique_ptr<brindle::Migrator> Migrator;
        std::unique_ptr<SavegameVersionReader> VersionReader;
        std::unique_ptr<brindle::JsonObjectSerializer> JsonObjectSerializer;
        std::unique_ptr<SavegameVersionChecker> VersionChecker;
        // For the copies of refused files.
        std::unique_ptr<LocalSavegameFileWriter> Writer;
        std::shared_ptr<ISavegamePathProvider> PathProvider;
        // For what a loaded file lacks.
        std::shared_ptr<SavegameDataFactory> DataFactory;
        std::shared_ptr<GameSavegameFactory> GameFactory;
        brindle::Console* Console = nullptr;
    };

    explicit SavegameLoader(Parts parts) : _parts(std::move(parts)) {}

    ActionResult<std::shared_ptr<Savegame>> LoadSavegame() override;
    ActionResult<std::shared_ptr<Savegame>> LoadBackupSavegame() override;

    // Every step after the reading.
    ActionResult<std::shared_ptr<Savegame>> Load(std::string_view savegameString);

private:
    ActionResult<std::shared_ptr<Savegame>> LoadFile(const ActionResult<std::string>& read, const std::string& path,
                                                     bool backup);
    void LogSavegameFailure(const ErrorMessage& failure, bool backup) const;

    Parts _parts;
};

} // namespace brindle
