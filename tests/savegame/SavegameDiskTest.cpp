/*
 * Writes savegames through the real services into a temporary folder and makes the write fail at
 * successive points. New text goes to .savegame.json.new beside the target and reaches
 * savegame.json only when complete, so after each failure the old text has to be unchanged. The
 * part with the full disk relies on POSIX limits and signals.
 */
#include "engine/io/TemporaryFolder.h"
#include "savegame/SavegameTestKit.h"
#include "savegame/services/SavegameServicesFactory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

namespace brindle
{
namespace
{

// A file that cannot be opened reads as empty, so a test that compares contents first makes sure
// there are some.
std::string Contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The savegame services over a real folder.
struct DiskRig
{
    TemporaryFolder Folder{"savegame"};
    testing::SavegameRig Rig;
    // The services get a pointer to this store; it is declared before Writer and Savegame so that
    // it outlives them.
    DirectoryFileStore Files{Folder.Path};
    std::shared_ptr<ISavegameWriteService> Writer;
    std::shared_ptr<brindle::Savegame> Savegame;

    explicit DiskRig(std::string directory = {})
    {
        auto environment = Rig.Environment();
        environment.Files = &Files;
        SavegameServicesFactory services(environment, std::make_shared<DefaultSavegamePathProvider>(directory));
        Writer = services.CreateWriteService();
        Savegame = services.CreateSavegameFactory()->CreateSavegame();
    }
};

} // namespace

TEST(SavegameOnDisk, AWriteIntoAMissingFolderMakesIt)
{
    DiskRig disk("saves/slot");
    disk.Writer->WriteSavegame(*disk.Savegame);
    EXPECT_THAT(Contents(disk.Folder.Path / "saves/slot/savegame.json"), ::testing::StartsWith(R"({"Id":")"));
}

TEST(SavegameOnDisk, AWriteThatFailsAtAnyStepLeavesTheOldFileWhole)
{
    DiskRig disk;
    disk.Writer->WriteSavegame(*disk.Savegame);
    const auto file = disk.Folder.Path / "savegame.json";
    const std::string old = Contents(file);
    ASSERT_FALSE(old.empty());
    auto& game = testing::GameOf(*disk.Savegame);

    // Serializing fails on a date that no calendar holds: nothing is touched.
    game.TimeSavegame->LastOnlineDateUTC = DateTime{-1};
    disk.Writer->WriteSavegame(*disk.Savegame);
    EXPECT_TRUE(disk.Rig.Console().Contains("Serializing failed"));
    EXPECT_EQ(Contents(file), old);
    // Undone so that the failures that follow come from the file and not from serializing.
    game.TimeSavegame->LastOnlineDateUTC = ZeroDate;

    // The new file cannot be made beside the old one.
    std::filesystem::create_directory(disk.Folder.Path / ".savegame.json.new");
    disk.Writer->WriteSavegame(*disk.Savegame);
    EXPECT_TRUE(disk.Rig.Console().Contains("Savegame file writing failed to pathsavegame.json"));
    EXPECT_EQ(Contents(file), old);
    std::filesystem::remove(disk.Folder.Path / ".savegame.json.new");

    // The disk fills up halfway through the new text.
    game.CharacterSavegame->PlayerCharacterName = std::string(64 * 1024, 'x');
    // Going over RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; with the signal
    // ignored, the write itself fails and can be reported.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops, so it can be raised again below. 16 KiB is less than the 64 KiB
    // name alone, and the limit holds for the entire process, hence the restore right after the
    // write.
    const rlimit small{16 * 1024, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    disk.Writer->WriteSavegame(*disk.Savegame);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);
    EXPECT_TRUE(disk.Rig.Logging.Logger->Has('x', "Could not write"));
    EXPECT_EQ(Contents(file), old);
    EXPECT_FALSE(std::filesystem::exists(disk.Folder.Path / ".savegame.json.new"));

    // With room again, the next write goes through.
    disk.Writer->WriteSavegame(*disk.Savegame);
    // The long name is still in the records, so a write that went through must change the text.
    EXPECT_NE(Contents(file), old);
}

} // namespace brindle
