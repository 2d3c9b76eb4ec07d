/*
 * Settles which folder holds the player's files, and claims a folder for one process through an
 * advisory lock on a file named .lock inside it. The lock belongs to the open descriptor, so
 * DataDirectoryLock keeps that descriptor for its whole life, and closing it lets the next copy
 * in.
 */
#include "engine/io/DataDirectory.h"

#include <SDL.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace brindle
{

std::filesystem::path ChooseDataDirectory(const std::optional<std::filesystem::path>& given,
                                          std::string_view organisation, std::string_view application)
{
    if (given)
        return std::filesystem::absolute(*given);
    char* found = SDL_GetPrefPath(std::string(organisation).c_str(), std::string(application).c_str());
    if (!found)
        throw std::runtime_error(fmt::format("There is no folder for the player's files: {}", SDL_GetError()));
    std::filesystem::path folder(found);
    SDL_free(found);
    return folder;
}

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error(
            fmt::format("Could not make the data folder {}: {}", folder.string(), error.message()));

    const auto file = folder / ".lock";
    _fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_fd < 0)
        throw std::runtime_error(fmt::format("Could not open {}: {}", file.string(), std::strerror(errno)));

    if (flock(_fd, LOCK_EX | LOCK_NB) != 0)
    {
        // Saved first, because pread and close may overwrite errno, and the choice between "busy"
        // and "failed" below depends on it.
        const int failure = errno;
        char holder[32] = {};
        const ssize_t got = pread(_fd, holder, sizeof holder - 1, 0);
        // A constructor that throws runs no destructor, so the descriptor has to be closed by hand
        // here.
        close(_fd);
        _fd = -1;
        if (failure == EWOULDBLOCK)
        {
            const std::string process =
                got > 0 ? fmt::format(" (process {})", std::string_view(holder, size_t(got))) : std::string();
            throw DataDirectoryBusy(
                fmt::format("Another running copy{} is using the data folder {}", process, folder.string()));
        }
        throw std::runtime_error(fmt::format("Could not lock {}: {}", file.string(), std::strerror(failure)));
    }

    // Only for the message that a second copy shows.
    const std::string pid = std::to_string(getpid());
    // Emptied before writing, or a shorter number would keep the tail of a longer one: 678 written
    // over 12345 would read 67845. A failure is ignored, as the lock is already held.
    if (ftruncate(_fd, 0) == 0)
    {
        [[maybe_unused]] const ssize_t written = pwrite(_fd, pid.data(), pid.size(), 0);
    }
}

DataDirectoryLock::~DataDirectoryLock()
{
    if (_fd >= 0)
        close(_fd);
}

} // namespace brindle
