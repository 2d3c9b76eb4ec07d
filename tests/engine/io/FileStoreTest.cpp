/*
 * Holds the directory and memory file stores to one contract by running the same typed tests on
 * both: reading back, listing and refusing bad paths. The directory store then gets tests of its
 * own for what shows up on disk, namely that replacing a file leaves no extras and that a failed
 * write keeps the old contents. The last tests cover the lock on a data directory and how its path
 * is chosen.
 */
#include "engine/io/FileStore.h"

#include "TemporaryFolder.h"
#include "engine/io/DataDirectory.h"

#include <fstream>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// The folder is made for both stores, though only the directory store uses it.
template <class Store>
struct StoreTest : testing::Test
{
    // Declared before the store so that the store is destroyed first and the folder is removed
    // after it.
    TemporaryFolder Folder;
    std::unique_ptr<IFileStore> Files;

    StoreTest()
    {
        if constexpr (std::is_same_v<Store, DirectoryFileStore>)
            Files = std::make_unique<DirectoryFileStore>(Folder.Path / "data");
        else
            Files = std::make_unique<MemoryFileStore>();
    }
};

using Stores = testing::Types<DirectoryFileStore, MemoryFileStore>;
TYPED_TEST_SUITE(StoreTest, Stores);

TYPED_TEST(StoreTest, KeepsWhatWasWrittenUntilReplacedOrRemoved)
{
    auto& files = *this->Files;
    EXPECT_FALSE(files.Read("save.json"));
    EXPECT_FALSE(files.Exists("save.json"));

    files.Write("save.json", "first");
    files.Write("save.json", "second, longer than the first");
    // The explicit length keeps the zero byte; without it the string would stop after the first
    // letter.
    files.Write("blob", std::string("a\0b", 3));

    EXPECT_EQ(files.Read("save.json"), "second, longer than the first");
    EXPECT_EQ(files.Read("blob"), std::string("a\0b", 3));
    EXPECT_TRUE(files.Exists("save.json"));
    EXPECT_TRUE(files.Remove("save.json"));
    EXPECT_FALSE(files.Remove("save.json"));
    EXPECT_FALSE(files.Read("save.json"));
}

// List does not descend into subfolders. It returns paths from the root of the store, ready to
// pass to Read, and gives an empty list for a folder that does not exist.
TYPED_TEST(StoreTest, ListsTheFilesOfOneFolderInOrder)
{
    auto& files = *this->Files;
    files.Write("b.json", "");
    files.Write("a.json", "");
    files.Write("saves/one.json", "1");
    files.Write("saves/deeper/two.json", "2");

    EXPECT_EQ(files.List(), (std::vector<std::string>{"a.json", "b.json"}));
    EXPECT_EQ(files.List("saves"), (std::vector<std::string>{"saves/one.json"}));
    EXPECT_EQ(files.Read("saves/deeper/two.json"), "2");
    EXPECT_TRUE(files.List("nothing").empty());
}

TYPED_TEST(StoreTest, RefusesPathsThatLeaveTheStoreOrNameItsOwnFiles)
{
    auto& files = *this->Files;
    // Covers empty and absolute paths, climbing out with "..", empty parts, names that start with
    // a dot, backslashes and control characters. Both stores must refuse them alike.
    for (const char* path : {"", "/etc/passwd", "../outside", "a/../../b", "a//b", "a/", ".lock", "dir/.save.new",
                             "back\\slash", "line\nbreak"})
    {
        SCOPED_TRACE(path);
        EXPECT_THROW(files.Write(path, "x"), std::invalid_argument);
        EXPECT_THROW(files.Read(path), std::invalid_argument);
        EXPECT_THROW(files.Remove(path), std::invalid_argument);
    }
    EXPECT_THROW(files.List(".."), std::invalid_argument);
}

TEST(DirectoryFileStore, ReplacesAFileWithoutLeavingAnythingBeside)
{
    TemporaryFolder folder;
    DirectoryFileStore files(folder.Path);
    files.Write("save.json", "old");
    files.Write("save.json", "new");

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"save.json"});
}

TEST(DirectoryFileStore, KeepsTheOldFileWhenTheNewOneCannotBeWritten)
{
    TemporaryFolder folder;
    DirectoryFileStore files(folder.Path);
    files.Write("save.json", "old");
    // A folder where the temporary file would go makes every replacement fail before the rename.
    std::filesystem::create_directory(folder.Path / ".save.json.new");

    EXPECT_THROW(files.Write("save.json", "new"), std::runtime_error);
    EXPECT_EQ(files.Read("save.json"), "old");
}

// The lock excludes a second holder even within one process. The refusal names the holder's
// process id and the folder, and leaving the inner scope frees the lock for the next one.
TEST(DataDirectoryLock, LetsOnlyOneHolderAtATime)
{
    TemporaryFolder folder;
    const auto data = folder.Path / "data";
    {
        DataDirectoryLock first(data);
        try
        {
            DataDirectoryLock second(data);
            FAIL() << "a second lock was granted";
        }
        catch (const DataDirectoryBusy& busy)
        {
            EXPECT_NE(std::string(busy.what()).find(std::to_string(getpid())), std::string::npos) << busy.what();
            EXPECT_NE(std::string(busy.what()).find(data.string()), std::string::npos) << busy.what();
        }
    }
    EXPECT_NO_THROW(DataDirectoryLock again(data));
}

TEST(DataDirectory, UsesTheGivenFolderAsAnAbsolutePath)
{
    const auto chosen = ChooseDataDirectory(std::filesystem::path("relative/data"), "Org", "App");
    EXPECT_TRUE(chosen.is_absolute());
    EXPECT_EQ(chosen.filename(), "data");
}

} // namespace
} // namespace brindle
