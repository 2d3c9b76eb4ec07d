/*
 * Stores whole files by relative path, either under a root folder on disk or in a map in memory.
 * Every operation that takes a path passes it through CheckStorePath first, so both stores refuse
 * the same names. On disk, a write goes to a dot-named temporary beside the target, is flushed,
 * and is then renamed over it. Callers cannot use names with a leading dot and listings skip them,
 * which keeps those temporaries apart from the game's own files.
 */
#include "engine/io/FileStore.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace brindle
{

// Checks the path one part at a time between slashes. An empty part stands for a leading, trailing
// or doubled slash, and the test for a leading dot also catches "." and "..". So "saves/a.json"
// passes as "saves" and "a.json", while "saves/../x" is refused at its second part.
void CheckStorePath(std::string_view path, bool allowEmpty)
{
    if (path.empty())
    {
        if (allowEmpty)
            return;
        throw std::invalid_argument("A file path is empty");
    }
    size_t start = 0;
    while (true)
    {
        // When no slash is left, find returns npos and min turns that into the end of the path, so
        // the last part needs no case of its own.
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        // Names that start with a dot are the store's own (its lock, a replacement on its way).
        if (part.empty() || part.front() == '.')
            throw std::invalid_argument(
                fmt::format("A file path must be relative, stay inside and name no hidden file: \"{}\"", path));
        // The cast matters where char is signed: without it the bytes of non-ASCII UTF-8 text
        // would be negative and count as control characters.
        for (const char c : part)
            if (c == '\\' || c == '\0' || (unsigned char)c < 0x20)
                throw std::invalid_argument(fmt::format("A file path holds a character it may not: \"{}\"", path));
        if (end == path.size())
            return;
        // After a trailing slash, start equals the path's size, so the next round sees an empty
        // part and throws.
        start = end + 1;
    }
}

namespace
{

// Takes the error number as an argument, so that a caller can save errno before cleaning up and
// still report the first failure.
[[noreturn]] void ThrowSystemError(std::string_view action, const std::filesystem::path& file, int error)
{
    throw std::runtime_error(fmt::format("Could not {} {}: {}", action, file.string(), std::strerror(error)));
}

// Closes a descriptor on every way out.
struct Descriptor
{
    int Value = -1;
    ~Descriptor()
    {
        if (Value >= 0)
            close(Value);
    }
};

// write may take fewer bytes than it is offered, so the view is shortened by what was taken until
// nothing is left. A call interrupted by a signal is simply repeated.
void WriteAll(int fd, std::string_view contents, const std::filesystem::path& file)
{
    while (!contents.empty())
    {
        const ssize_t written = write(fd, contents.data(), contents.size());
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            ThrowSystemError("write", file, errno);
        }
        contents.remove_prefix(size_t(written));
    }
}

// Makes a rename durable: without this the new name may be lost when the power goes.
void SyncFolder(const std::filesystem::path& folder)
{
    Descriptor fd{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    // A failure here is not reported, as the rename or removal itself has already succeeded.
    if (fd.Value >= 0)
        fsync(fd.Value);
}

} // namespace

DirectoryFileStore::DirectoryFileStore(std::filesystem::path root) : _root(std::move(root))
{
    std::error_code error;
    std::filesystem::create_directories(_root, error);
    if (error || !std::filesystem::is_directory(_root))
        throw std::runtime_error(fmt::format("Could not make the folder {}: {}", _root.string(),
                                             error ? error.message() : "something else is in its place"));
}

std::optional<std::string> DirectoryFileStore::Read(std::string_view path) const
{
    CheckStorePath(path);
    const auto file = _root / path;
    Descriptor fd{open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    if (fd.Value < 0)
    {
        // ENOTDIR means that something used as a folder in the path is not one, so the file cannot
        // exist there; both cases count as absent rather than as failures.
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        ThrowSystemError("open", file, errno);
    }
    std::string contents;
    char buffer[16384];
    while (true)
    {
        // A read may return less than the buffer holds, so a short one does not mean the end of
        // the file; 0 does.
        const ssize_t got = read(fd.Value, buffer, sizeof buffer);
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            ThrowSystemError("read", file, errno);
        }
        if (got == 0)
            return contents;
        contents.append(buffer, size_t(got));
    }
}

void DirectoryFileStore::Write(std::string_view path, std::string_view contents)
{
    CheckStorePath(path);
    const auto file = _root / path;
    const auto folder = file.parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        ThrowSystemError("make the folder of", file, error.value());

    // Placed in the target's own folder, since rename cannot move a file between file systems. For
    // "saves/slot1.json" it is "saves/.slot1.json.new", and O_TRUNC below empties one left by an
    // interrupted write.
    const auto temporary = folder / ("." + file.filename().string() + ".new");
    {
        Descriptor fd{open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)};
        if (fd.Value < 0)
            ThrowSystemError("create", temporary, errno);
        try
        {
            WriteAll(fd.Value, contents, temporary);
            // The contents must reach the disk before the new name does, or a power cut could
            // leave the target name on an incomplete file.
            if (fsync(fd.Value) != 0)
                ThrowSystemError("flush", temporary, errno);
        }
        catch (...)
        {
            unlink(temporary.c_str());
            throw;
        }
    }
    if (rename(temporary.c_str(), file.c_str()) != 0)
    {
        // unlink may change errno, so the reason for the failed rename is kept first.
        const int failure = errno;
        unlink(temporary.c_str());
        ThrowSystemError("replace", file, failure);
    }
    SyncFolder(folder);
}

bool DirectoryFileStore::Exists(std::string_view path) const
{
    CheckStorePath(path);
    struct stat info;
    // A folder with this name does not count as an existing file.
    return stat((_root / path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DirectoryFileStore::Remove(std::string_view path)
{
    CheckStorePath(path);
    const auto file = _root / path;
    if (unlink(file.c_str()) == 0)
    {
        SyncFolder(file.parent_path());
        return true;
    }
    if (errno == ENOENT || errno == ENOTDIR)
        return false;
    ThrowSystemError("remove", file, errno);
}

std::vector<std::string> DirectoryFileStore::List(std::string_view folder) const
{
    CheckStorePath(folder, true);
    const auto directory = folder.empty() ? _root : _root / folder;
    std::vector<std::string> paths;
    std::error_code error;
    std::filesystem::directory_iterator entries(directory, error);
    if (error)
    {
        // A missing folder lists as empty, which matches MemoryFileStore, where folders exist just
        // as prefixes of the keys.
        if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
            return paths;
        ThrowSystemError("list", directory, error.value());
    }
    const std::string prefix = folder.empty() ? std::string() : std::string(folder) + '/';
    for (const auto& entry : entries)
    {
        const std::string name = entry.path().filename().string();
        // Skips the lock and what a replacement cut short left behind.
        if (entry.is_regular_file(error) && name.front() != '.')
            paths.push_back(prefix + name);
    }
    // Directory entries come in no fixed order; sorting them gives the same order as the map in
    // MemoryFileStore.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::optional<std::string> MemoryFileStore::Read(std::string_view path) const
{
    CheckStorePath(path);
    const auto found = _files.find(path);
    if (found == _files.end())
        return std::nullopt;
    return found->second;
}

void MemoryFileStore::Write(std::string_view path, std::string_view contents)
{
    CheckStorePath(path);
    _files.insert_or_assign(std::string(path), std::string(contents));
}

bool MemoryFileStore::Exists(std::string_view path) const
{
    CheckStorePath(path);
    return _files.contains(path);
}

bool MemoryFileStore::Remove(std::string_view path)
{
    CheckStorePath(path);
    const auto found = _files.find(path);
    if (found == _files.end())
        return false;
    _files.erase(found);
    return true;
}

std::vector<std::string> MemoryFileStore::List(std::string_view folder) const
{
    CheckStorePath(folder, true);
    const std::string prefix = folder.empty() ? std::string() : std::string(folder) + '/';
    std::vector<std::string> paths;
    // The keys are sorted, so those with the prefix stand together from lower_bound on, and the
    // loop ends at the first without it. With the prefix "saves/", the key "saves/a" is listed,
    // but "saves/old/b" is not, as it has another slash after the prefix.
    for (auto it = _files.lower_bound(prefix); it != _files.end() && it->first.starts_with(prefix); ++it)
        if (it->first.find('/', prefix.size()) == std::string::npos)
            paths.push_back(it->first);
    return paths;
}

} // namespace brindle
