/*
 * Reads and writes savegame files through the file store and turns every exception into a failed
 * ActionResult that carries it. The reader marks a missing file with its own exception type, which
 * SavegameLoader picks out to stay quiet on a first start. The writer also keeps numbered copies
 * of refused files, and the names already in the folder are its only record of them.
 */
#include "savegame/services/SavegameFiles.h"

#include <fmt/format.h>

#include <charconv>

namespace brindle
{

ActionResult<std::string> LocalSavegameFileReader::Read(const std::string& path, const char* failure) const
{
    try
    {
        auto text = _files.Read(path);
        // Thrown inside the try on purpose: the catch below wraps it with its type intact, so a
        // caller that rethrows it can tell a missing file from other failures.
        if (!text)
            throw SavegameFileMissing(fmt::format("Could not find file {}", path));
        return std::move(*text);
    }
    catch (...)
    {
        return ErrorMessage(failure, std::current_exception());
    }
}

ActionResult<std::string> LocalSavegameFileReader::ReadFile() const
{
    return Read(_pathProvider->SavegameFilePath(), "Savegame Read doesn't work");
}

ActionResult<std::string> LocalSavegameFileReader::ReadBackupFile() const
{
    return Read(_pathProvider->SavegameBackupFilePath(), "Backup Savegame Read doesn't work");
}

ActionResult<> LocalSavegameFileWriter::Write(std::string_view savegame, std::string_view, std::string_view filePath)
{
    try
    {
        // The store makes the folder when it is missing.
        _files.Write(filePath, savegame);
        return true;
    }
    catch (...)
    {
        return ErrorMessage(fmt::format("Savegame file writing failed to path{}", filePath), std::current_exception());
    }
}

ActionResult<std::string> LocalSavegameFileWriter::KeepRefusedCopy(std::string_view text, std::string_view filePath)
{
    try
    {
        // For "saves/savegame.json" this gives the folder "saves", the stem "savegame" and the
        // extension ".json", and so the prefix "saves/savegame.refused-". The dot is looked for in
        // the name alone, so one in the folder's name cannot split the path.
        const std::size_t slash = filePath.rfind('/');
        const std::string_view folder =
            slash == std::string_view::npos ? std::string_view() : filePath.substr(0, slash);
        const std::string_view name = slash == std::string_view::npos ? filePath : filePath.substr(slash + 1);
        const std::size_t dot = name.rfind('.');
        const std::string_view stem = dot == std::string_view::npos ? name : name.substr(0, dot);
        const std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot);
        const std::string prefix =
            (folder.empty() ? std::string() : std::string(folder) + "/") + std::string(stem) + ".refused-";

        int last = 0;
        for (const std::string& path : _files.List(folder))
        {
            // The prefix is matched from the start of the path, which counts on List giving paths
            // in the same form as filePath.
            if (!path.starts_with(prefix) || !path.ends_with(extension))
                continue;
            const std::string_view number(path.data() + prefix.size(), path.size() - prefix.size() - extension.size());
            int value = 0;
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
            // The whole middle part must be a number that fits an int: "savegame.refused-1a.json"
            // is passed over, neither compared nor counted.
            if (error != std::errc() || end != number.data() + number.size())
                continue;
            // A file refused again at every start thus leaves one copy, not one per start.
            if (_files.Read(path) == text)
                return path;
            last = std::max(last, value);
        }
        // One above the highest number found, so gaps stay open: with copies 1 and 3 the next is
        // 4. With no copies it is 1.
        const std::string copy = fmt::format("{}{}{}", prefix, last + 1, extension);
        _files.Write(copy, text);
        return copy;
    }
    catch (...)
    {
        return ErrorMessage(fmt::format("Keeping a copy of the refused savegame failed beside {}", filePath),
                            std::current_exception());
    }
}

} // namespace brindle
