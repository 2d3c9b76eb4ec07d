/*
 * Turns a savegame file into finished records, or into the first error met on the way. Load runs
 * the chain: parse the text, read and check its version, migrate, deserialize, complete. LoadFile
 * wraps it for the main file and the backup alike, deciding which failures are logged and keeping
 * a copy of any text that Load refuses. A failed load is handed back to the caller; nothing here
 * falls back from the main file to the backup.
 */
#include "savegame/services/SavegameLoader.h"

#include "model/Logger.h"
#include "savegame/SavegameCompletion.h"
#include "savegame/SavegameFactory.h"

#include <fmt/format.h>

namespace brindle
{

// Parses the whole text and hands back its root object; the version number is read from that by
// SavegameVersionReader.
ActionResult<JsonObject> JsonObjectSerializer::GetVersion(std::string_view jsonString) const
{
    try
    {
        return JsonObject(jsonString, _settings);
    }
    catch (...)
    {
        return ErrorMessage("Couldn't create a JsonObject of jsonstring", std::current_exception());
    }
}

ActionResult<int> SavegameVersionReader::GetVersion(const JsonObject& jsonObject) const
{
    try
    {
        return jsonObject.Get<int>("Version");
    }
    catch (...)
    {
        return ErrorMessage("Couldn't get version", std::current_exception());
    }
}

// Accepts 1 up to the current version. A bad version comes back as a failure rather than as false,
// so callers look at Success and not at the value.
ActionResult<bool> SavegameVersionChecker::IsCorrectVersion(int version) const
{
    if (version <= 0)
        return ErrorMessage("Version below or equal 0 - not allowed");
    if (version > _savegameVersionProvider->Version())
        return ErrorMessage("Version too high");
    return true;
}

ActionResult<std::shared_ptr<Savegame>> SavegameLoader::LoadSavegame()
{
    return LoadFile(_parts.Reader->ReadFile(), _parts.PathProvider->SavegameFilePath(), false);
}

ActionResult<std::shared_ptr<Savegame>> SavegameLoader::LoadBackupSavegame()
{
    return LoadFile(_parts.Reader->ReadBackupFile(), _parts.PathProvider->SavegameBackupFilePath(), true);
}

ActionResult<std::shared_ptr<Savegame>> SavegameLoader::LoadFile(const ActionResult<std::string>& read,
                                                                 const std::string& path, bool backup)
{
    if (!read.Success)
    {
        // A file that is there but cannot be read is news; the first start has no file at all.
        try
        {
            // Rethrown only to learn its type: the result holds the exception behind a pointer,
            // and a catch clause is what tells a missing file from the rest.
            std::rethrow_exception(read.ErrorMessage->ToException());
        }
        catch (const SavegameFileMissing&)
        {
            return *read.ErrorMessage;
        }
        catch (...)
        {
            LogSavegameFailure(*read.ErrorMessage, backup);
            return *read.ErrorMessage;
        }
    }
    auto loaded = Load(read.Data());
    if (loaded.Success)
        return loaded;
    // The copy is made before the failure goes back, while the refused text is still at hand, so a
    // later save over the same path does not lose it. Failing to keep it changes nothing in the
    // result and is only reported on the console.
    const auto kept = _parts.Writer->KeepRefusedCopy(read.Data(), path);
    if (_parts.Console)
    {
        if (kept.Success)
            _parts.Console->Log(fmt::format("Kept the refused savegame {} as {}", path, kept.Data()));
        else
            _parts.Console->LogError(
                fmt::format("{}: {}", kept.ErrorMessage->Message, DescribeException(kept.ErrorMessage->ToException())));
    }
    LogSavegameFailure(*loaded.ErrorMessage, backup);
    return loaded;
}

ActionResult<std::shared_ptr<Savegame>> SavegameLoader::Load(std::string_view savegameString)
{
    auto parsed = _parts.JsonObjectSerializer->GetVersion(savegameString);
    if (!parsed.Success)
        return *parsed.ErrorMessage;
    auto version = _parts.VersionReader->GetVersion(parsed.Data());
    if (!version.Success)
        return *version.ErrorMessage;
    // Must come before the migration: a version above the current one would run no step there and
    // pass on unmigrated, and 0 would ask for a step 1 that does not exist.
    auto checked = _parts.VersionChecker->IsCorrectVersion(version.Data());
    if (!checked.Success)
        return *checked.ErrorMessage;
    auto migrated = _parts.Migrator->Migrate(parsed.Data(), version.Data());
    if (!migrated.Success)
        return *migrated.ErrorMessage;
    // The migrated tree is written out as text again, because the serializer reads text and not a
    // JsonObject.
    auto records = _parts.Serializer->Deserialize(migrated.Data().ToString());
    if (!records.Success)
        return *records.ErrorMessage;
    // Works on the records just read, so on success those same records are returned and the result
    // serves only to report failure.
    auto completed = CompleteLoadedSavegame(*records.Data(), *_parts.DataFactory, *_parts.GameFactory);
    if (!completed.Success)
        return *completed.ErrorMessage;
    return records.Data();
}

// The short message and the full description with its cause are logged separately. The heading
// reads "[SAVEGAME ERROR]" for the main file and "[SAVEGAMEBACKUP ERROR]" for the backup.
void SavegameLoader::LogSavegameFailure(const ErrorMessage& failure, bool backup) const
{
    Logger::Log(failure.Message);
    Logger::LogError(
        fmt::format("[SAVEGAME{} ERROR]\n{}", backup ? "BACKUP" : "", DescribeException(failure.Exception)));
}

} // namespace brindle
