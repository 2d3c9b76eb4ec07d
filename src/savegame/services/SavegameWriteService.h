/*
 * Declares the saving of a game to its main or backup file, as an interface and an implementation
 * that joins a serializer, a path provider and a file writer. Both public methods pass through the
 * private Write, which differs for them only in the file path.
 */
#pragma once

#include "engine/core/Console.h"
#include "model/savegame/Savegame.h"
#include "savegame/SavegameJsonSerializer.h"
#include "savegame/services/SavegameFiles.h"

#include <memory>

namespace brindle
{

// Writes the savegame or its backup. Failures are logged, never thrown; the next write tries again.
class ISavegameWriteService
{
public:
    virtual ~ISavegameWriteService() = default;
    virtual void WriteSavegame(const Savegame& savegame) = 0;
    virtual void WriteBackupSavegame(const Savegame& savegame) = 0;
};

class SavegameWriteService final : public ISavegameWriteService
{
public:
    SavegameWriteService(std::shared_ptr<ISavegameSerializer> serializer,
                         std::unique_ptr<LocalSavegameFileWriter> writer,
                         std::shared_ptr<ISavegamePathProvider> pathProvider, Console* console)
        : _serializer(std::move(serializer)),
          _writer(std::move(writer)),
          _pathProvider(std::move(pathProvider)),
          _console(console)
    {}

    void WriteSavegame(const Savegame& savegame) override;
    void WriteBackupSavegame(const Savegame& savegame) override;

private:
    void Write(const Savegame& savegame, const std::string& directoryPath, const std::string& filePath);
    void LogError(const ErrorMessage& failure) const;

    std::shared_ptr<ISavegameSerializer> _serializer;
    // Owned by this service alone, whereas the serializer and the path provider may be shared with
    // the loading side.
    std::unique_ptr<LocalSavegameFileWriter> _writer;
    std::shared_ptr<ISavegamePathProvider> _pathProvider;
    // Not owned and may be null, which turns console output off. When set, it must outlive the
    // service.
    Console* _console;
};

} // namespace brindle
