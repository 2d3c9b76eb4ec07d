/*
 * Runs SettingsStore over an in-memory file store that counts writes and can fail on demand. A
 * store loads its file when constructed and writes it back on Save, on pause or on quit, so the
 * tests open a second store on the same files to see what was really kept. The console's error
 * count shows whether damaged or unsuitable data was reported.
 */
#include "engine/io/SettingsStore.h"
#include "engine/io/FileStore.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// A store in memory that counts its writes and can be made to fail them.
class WatchedFiles final : public IFileStore
{
public:
    int Writes = 0;
    bool FailWrites = false;

    std::optional<std::string> Read(std::string_view path) const override { return _files.Read(path); }
    void Write(std::string_view path, std::string_view contents) override
    {
        // Throws before counting, so Writes holds only the writes that went through.
        if (FailWrites)
            throw std::runtime_error("the disk is full");
        ++Writes;
        _files.Write(path, contents);
    }
    bool Exists(std::string_view path) const override { return _files.Exists(path); }
    bool Remove(std::string_view path) override { return _files.Remove(path); }
    std::vector<std::string> List(std::string_view folder) const override { return _files.List(folder); }

private:
    MemoryFileStore _files;
};

// Files and console live in the fixture and outlast the stores a test opens, which is what lets
// one store follow another as a new run would.
struct SettingsStoreTest : testing::Test
{
    WatchedFiles Files;
    Console Log;

    SettingsStoreTest() { Log.SetEcho(false); }
};

TEST_F(SettingsStoreTest, KeepsEachKindOfValueAcrossRuns)
{
    {
        SettingsStore settings(Files, Log);
        settings.SetInt("AudioMute", 1);
        // The smallest int, spelled as a subtraction because 2147483648 does not fit an int before
        // the minus sign applies.
        settings.SetInt("Big", -2147483647 - 1);
        // An hour in ticks, as a float keeps it.
        settings.SetFloat("Offset", 35999997952.0f);
        // A whole number must still come back as a float, since asking for a value as another kind
        // yields the fallback.
        settings.SetFloat("Whole", 2.0f);
        settings.SetString("Cache", "{\"a\": \"ü\"}");
        settings.Save();
    }
    SettingsStore settings(Files, Log);
    EXPECT_EQ(settings.GetInt("AudioMute"), 1);
    EXPECT_EQ(settings.GetInt("Big"), -2147483647 - 1);
    EXPECT_EQ(settings.GetFloat("Offset"), 35999997952.0f);
    EXPECT_EQ(settings.GetFloat("Whole"), 2.0f);
    EXPECT_EQ(settings.GetString("Cache"), "{\"a\": \"ü\"}");
    EXPECT_EQ(Log.ErrorCount(), 0);
}

TEST_F(SettingsStoreTest, AnswersTheFallbackForAbsentKeysAndOtherKinds)
{
    SettingsStore settings(Files, Log);
    settings.SetInt("Count", 3);
    settings.SetFloat("Ratio", 0.5f);
    settings.SetString("Name", "x");

    EXPECT_EQ(settings.GetInt("Missing"), 0);
    EXPECT_EQ(settings.GetInt("Missing", 7), 7);
    // The key exists but holds a float, so GetInt gives the fallback and does not convert.
    EXPECT_EQ(settings.GetInt("Ratio", 7), 7);
    EXPECT_EQ(settings.GetFloat("Count", 1.5f), 1.5f);
    EXPECT_EQ(settings.GetString("Count", "none"), "none");
    EXPECT_FALSE(settings.HasKey("Missing"));

    settings.DeleteKey("Count");
    EXPECT_FALSE(settings.HasKey("Count"));
    settings.DeleteAll();
    EXPECT_FALSE(settings.HasKey("Name"));
    EXPECT_THROW(settings.SetFloat("Ratio", std::nanf("")), std::invalid_argument);
}

TEST_F(SettingsStoreTest, UsesTheDefaultsAndKeepsADamagedFileAside)
{
    // An unclosed object, a list instead of an object, an empty file and bytes that are not UTF-8.
    // Each gives the defaults, one error and an exact copy under another name.
    for (const char* damaged : {"{\"AudioMute\": 1", "[1, 2]", "", "\xff\xfe garbage"})
    {
        SCOPED_TRACE(damaged);
        WatchedFiles files;
        Console log;
        log.SetEcho(false);
        files.Write(SettingsStore::FileName, damaged);

        SettingsStore settings(files, log);
        EXPECT_EQ(settings.GetInt("AudioMute", -1), -1);
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains("damaged"));
        EXPECT_EQ(files.Read("settings.damaged.json"), damaged);

        settings.Save();
        // Opening the store again after a save adds no second error.
        EXPECT_NO_THROW(SettingsStore again(files, log));
        EXPECT_EQ(log.ErrorCount(), 1);
    }
}

TEST_F(SettingsStoreTest, DropsOnlyTheValuesItCannotHold)
{
    Files.Write(SettingsStore::FileName,
                R"({"Kept": 4, "List": [1], "Flag": true, "Huge": 99999999999, "Nothing": null, "Far": 1e300})");
    SettingsStore settings(Files, Log);

    EXPECT_EQ(settings.GetInt("Kept"), 4);
    for (const char* dropped : {"List", "Flag", "Huge", "Nothing", "Far"})
        EXPECT_FALSE(settings.HasKey(dropped)) << dropped;
    // One error for each dropped value: a list, a bool, a number beyond 32 bits, a null, and
    // 1e300, which is beyond the range of a float. Dropping them also counts as a change still to
    // be saved.
    EXPECT_EQ(Log.ErrorCount(), 5);
    EXPECT_TRUE(settings.HasUnsavedChanges());
}

TEST_F(SettingsStoreTest, SavesOnPauseAndQuitOnlyWhatChanged)
{
    SettingsStore settings(Files, Log);
    settings.OnPause(true);
    EXPECT_EQ(Files.Writes, 0);

    settings.SetInt("MusicMute", 1);
    // False means resuming, which saves nothing; the pause after it does.
    settings.OnPause(false);
    EXPECT_EQ(Files.Writes, 0);
    settings.OnPause(true);
    EXPECT_EQ(Files.Writes, 1);

    // Setting the value a key already has is not a change, so the save writes nothing.
    settings.SetInt("MusicMute", 1);
    settings.Save();
    EXPECT_EQ(Files.Writes, 1);

    settings.SetInt("MusicMute", 0);
    settings.OnQuit();
    EXPECT_EQ(Files.Writes, 2);
    EXPECT_EQ(SettingsStore(Files, Log).GetInt("MusicMute", -1), 0);
}

TEST_F(SettingsStoreTest, LogsAFailedSaveAndTriesAgainLater)
{
    SettingsStore settings(Files, Log);
    settings.SetInt("GDPRConsent", 1);
    Files.FailWrites = true;

    EXPECT_NO_THROW(settings.Save());
    EXPECT_EQ(Log.ErrorCount(), 1);
    EXPECT_TRUE(Log.Contains("the disk is full"));
    // The failed save throws nothing and leaves the changes marked as unsaved, so the next save
    // tries them again.
    EXPECT_TRUE(settings.HasUnsavedChanges());

    Files.FailWrites = false;
    settings.Save();
    EXPECT_EQ(SettingsStore(Files, Log).GetInt("GDPRConsent"), 1);
}

} // namespace
} // namespace brindle
