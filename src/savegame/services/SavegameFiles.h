#pragma once

#include "engine/io/FileStore.h"
#include "savegame/ActionResult.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brindle
{

// Where the savegame and its backup lie in the game's file store.
class ISavegamePathProvider
{
public:
    virtual ~ISavegamePathProvider() = default;
    virtual std::string SavegameFilePath() const = 0;
    virtual std::string SavegameBackupFilePath() const = 0;
    // "" for the top of the store.
    virtual std::string SavegameDirectoryPath() const = 0;
};

class DefaultSavegamePathProvider final : public ISavegamePathProvider
{
public:
    static constexpr std::string_view FileName = "savegame.json";
    static constexpr std::string_view BackupFileName = "backup_savegame.json";

    // The store sits in the player's data folder already, so the files go at its top unless told otherwise.
    explicit DefaultSavegamePathProvider(std::string directory = {}) : _directory(std::move(directory)) {}

    std::string SavegameFilePath() const override { return Join(FileName); }
    std::string SavegameBackupFilePath() const override { return Join(BackupFileName); }
    std::string SavegameDirectoryPath() const override { return _directory; }

private:
    std::string Join(std::string_view name) const
    {
        return _directory.empty() ? std::string(name) : _directory + "/" + std::string(name);
    }

    std::string _directory;
};

// The failure of reading a savegame file that does not exist: the one read failure that is no news.
class SavegameFileMissing : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads the savegame files whole.
class LocalSavegameFileReader
{
public:
    LocalSavegameFileReader(IFileStore& files, std::shared_ptr<ISavegamePathProvider> pathProvider)
        : _files(files), _pathProvider(std::move(pathProvider))
    {}

    // A missing file fails with a SavegameFileMissing error.
    ActionResult<std::string> ReadFile() const;
    ActionResult<std::string> ReadBackupFile() const;

private:
    ActionResult<std::string> Read(const std::string& path, const char* failure) const;

    IFileStore& _files;
    std::shared_ptr<ISavegamePathProvider> _pathProvider;
};

// Replaces a savegame file whole. The store writes a new file beside it and renames it over the old one, so a write
// that fails at any step, or a game killed halfway, leaves the old file as it was.
class LocalSavegameFileWriter
{
public:
    explicit LocalSavegameFileWriter(IFileStore& files) : _files(files) {}

    ActionResult<> Write(std::string_view savegame, std::string_view directoryPath, std::string_view filePath);

    // Keeps the text of a file that the game refused beside it ("savegame.refused-1.json"), under a name that no
    // earlier copy has, unless an earlier copy holds the same text already. Hands back the copy's path.
    ActionResult<std::string> KeepRefusedCopy(std::string_view text, std::string_view filePath);

private:
    IFileStore& _files;
};

} // namespace brindle
