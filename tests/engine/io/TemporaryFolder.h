/*
 * Gives a test a folder of its own on disk and deletes it when the object goes out of scope.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

namespace brindle
{

// A fresh, empty folder under the system's temporary folder, removed with everything in it afterwards.
struct TemporaryFolder
{
    std::filesystem::path Path;

    explicit TemporaryFolder(const std::string& stem = "brindle")
    {
        static std::atomic<int> made = 0;
        std::random_device random;
        for (;;)
        {
            Path = std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(getpid()) + "-" +
                                                             std::to_string(made++) + "-" + std::to_string(random()));
            // False means the name was already taken, so the loop tries another; other failures
            // throw.
            if (std::filesystem::create_directory(Path))
                return;
        }
    }
    ~TemporaryFolder() { std::filesystem::remove_all(Path); }

    // A copy would delete the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
};

} // namespace brindle
