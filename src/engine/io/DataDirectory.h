#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace brindle
{

// The folder for the player's files: `given` when there is one, else the user's data folder for this application
// (made when missing). Throws std::runtime_error when there is no such folder to be had.
std::filesystem::path ChooseDataDirectory(const std::optional<std::filesystem::path>& given,
                                          std::string_view organisation, std::string_view application);

// Thrown when another running copy holds the data folder.
class DataDirectoryBusy : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Keeps the data folder to one running copy at a time, until destroyed. The lock dies with the process, so a crash
// leaves nothing to clean up.
class DataDirectoryLock
{
public:
    // Makes the folder when missing. Throws DataDirectoryBusy when another copy holds it, std::runtime_error when it
    // cannot be made or locked; nothing in the folder is changed then.
    explicit DataDirectoryLock(const std::filesystem::path& folder);
    ~DataDirectoryLock();

    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

private:
    int _fd = -1;
};

} // namespace brindle
