/*
 * Turns a savegame into text and writes it to the main or the backup path, both through one shared
 * step. A failure ends in the log and is not returned, so callers cannot tell from the call
 * whether the save succeeded.
 */
#include "savegame/services/SavegameWriteService.h"

#include "model/Logger.h"

namespace brindle
{

void SavegameWriteService::WriteSavegame(const Savegame& savegame)
{
    if (_console)
        _console->Log("Writing Savegame");
    Write(savegame, _pathProvider->SavegameDirectoryPath(), _pathProvider->SavegameFilePath());
}

void SavegameWriteService::WriteBackupSavegame(const Savegame& savegame)
{
    if (_console)
        _console->Log("Writing Backup Savegame");
    Write(savegame, _pathProvider->SavegameDirectoryPath(), _pathProvider->SavegameBackupFilePath());
}

void SavegameWriteService::Write(const Savegame& savegame, const std::string& directoryPath,
                                 const std::string& filePath)
{
    // Serializing comes first, so a savegame that cannot be turned into text never reaches the
    // writer.
    const auto text = _serializer->Serialize(savegame);
    if (!text.Success)
    {
        LogError(*text.ErrorMessage);
        return;
    }
    const auto written = _writer->Write(text.Data(), directoryPath, filePath);
    if (!written.Success)
        LogError(*written.ErrorMessage);
}

void SavegameWriteService::LogError(const ErrorMessage& failure) const
{
    if (_console)
        _console->LogError(failure.Message);
    // The logger receives the failure even when there is no console.
    Logger::LogException(failure.ToException());
}

} // namespace brindle
