#pragma once

#include "engine/Engine.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindle
{

// The game's own files (settings, savegames), by relative path with '/' between folders.
// A path that is absolute, empty, steps out with "..", or names a hidden file (".x") is refused with
// std::invalid_argument.
// Failures to read or write throw std::runtime_error naming the file.
class IFileStore : public IEngineService
{
public:
    // The whole file, or nothing when it does not exist.
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    // Replaces the file whole: a reader sees either the old contents or the new, never a mixture, also after a crash.
    virtual void Write(std::string_view path, std::string_view contents) = 0;
    virtual bool Exists(std::string_view path) const = 0;
    // False when there was nothing to remove.
    virtual bool Remove(std::string_view path) = 0;
    // The paths of the files directly inside a folder ("" for the top), sorted.
    virtual std::vector<std::string> List(std::string_view folder = {}) const = 0;
};

// Throws std::invalid_argument unless `path` is a plain relative path inside the store.
void CheckStorePath(std::string_view path, bool allowEmpty = false);

// Files in a folder on disk.
class DirectoryFileStore final : public IFileStore
{
public:
    // Makes the folder when it is missing.
    explicit DirectoryFileStore(std::filesystem::path root);

    const std::filesystem::path& Root() const { return _root; }

    std::optional<std::string> Read(std::string_view path) const override;
    void Write(std::string_view path, std::string_view contents) override;
    bool Exists(std::string_view path) const override;
    bool Remove(std::string_view path) override;
    std::vector<std::string> List(std::string_view folder = {}) const override;

private:
    std::filesystem::path _root;
};

// Files kept in memory only, for headless runs and tests.
class MemoryFileStore final : public IFileStore
{
public:
    std::optional<std::string> Read(std::string_view path) const override;
    void Write(std::string_view path, std::string_view contents) override;
    bool Exists(std::string_view path) const override;
    bool Remove(std::string_view path) override;
    std::vector<std::string> List(std::string_view folder = {}) const override;

private:
    std::map<std::string, std::string, std::less<>> _files;
};

} // namespace brindle
