/*
 * Runs the savegame feature frame by frame in a small application and checks when it writes the
 * main and backup files, and with what content. App lists the systems in a fixed order: the
 * savegame feature, timers, the game barrier, the cleanups and last the final barrier. Frame moves
 * the clock, executes the systems and then cleans up, while a console sink counts the writes and
 * notes their times. Contexts are shared by the process, so two App objects must not live at once.
 */
#include "savegame/SavegameFeature.h"
#include "ecs/ReactiveSystem.h"
#include "generated/AppCleanupSystems.h"
#include "generated/GameCleanupSystems.h"
#include "savegame/SavegameTestKit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using ::testing::HasSubstr;

// The App context's countdowns as the game's timer feature runs them: a restart with the recorded length one frame
// after each end, then the countdown lowered by the frame time and removed once it runs out.
class StandInTimers final : public ecs::Feature
{
    class RecordCooldown final : public ecs::ReactiveSystem<AppEntity>
    {
    public:
        explicit RecordCooldown(Contexts& c) : ReactiveSystem(c.app, AppMatcher::Timer().Added()) {}
        // Takes the length once, when the timer first appears and before Lower has touched it; a
        // restarted timer already has a cooldown and is passed over.
        bool Filter(const AppEntity& e) const override { return !e.hasCooldown() && e.hasTimer() && e.isEndless(); }
        void Execute(AppEntity& e) override { e.AddCooldown(e.timer().Value); }
    };
    class Restart final : public ecs::ReactiveSystem<AppEntity>
    {
    public:
        explicit Restart(Contexts& c) : ReactiveSystem(c.app, AppMatcher::Timer().Removed()) {}
        bool Filter(const AppEntity& e) const override { return !e.hasTimer() && e.hasCooldown() && e.isEndless(); }
        void Execute(AppEntity& e) override { e.AddTimer(e.cooldown().Value); }
    };
    class Lower final : public ecs::IExecuteSystem
    {
    public:
        Lower(Contexts& c, const double& dt) : _group(c.app.GetGroup(AppMatcher::Timer())), _dt(dt) {}
        void Execute() override
        {
            for (AppEntity& e : _group.GetEntities())
            {
                const double left = e.timer().Value - _dt;
                // Writing through the reference changes the value without an Added event, so
                // RecordCooldown is not woken each frame. At zero or less the timer is removed,
                // which is what wakes Restart.
                if (left > 0)
                    e.timer().Value = left;
                else
                    e.RemoveTimer();
            }
        }

    private:
        ecs::Group<AppEntity>& _group;
        // Refers to the caller's value, which has to outlive the systems; App ensures this by
        // declaring Dt before Systems.
        const double& _dt;
    };

public:
    StandInTimers(Contexts& c, const double& dt)
    {
        Add<RecordCooldown>(c);
        Add<Restart>(c);
        // Lower comes last, so a timer it removes is restarted only in the next frame. The
        // schedule test allows for that gap in its tolerances.
        Add<Lower>(c, dt);
    }
};

// What a purchase will do once it is built: mark the product bought and grant its gems, in the frame of the result.
class StandInPurchase final : public ecs::ReactiveSystem<GameEntity>
{
public:
    StandInPurchase(Contexts& c, GameEntity& wallet)
        : ReactiveSystem(c.game, GameMatcher::IapPurchaseResult().Added()), _contexts(c), _wallet(wallet)
    {}
    bool Filter(const GameEntity& e) const override
    {
        return e.hasIapPurchaseResult() && e.iapPurchaseResult().Success;
    }
    void Execute(GameEntity& e) override
    {
        _contexts.game.iapSavegame().Value->BoughtIapIds.Add(e.iapId().Value);
        // Replaced rather than assigned in place, so that the change reaches StandInGemsMirror,
        // which reacts to Amount.
        _wallet.ReplaceAmount(_wallet.amount().Value + 120);
    }

private:
    Contexts& _contexts;
    GameEntity& _wallet;
};

// Copies the wallet into the records, as the currency feature does, from the SavegameSync barrier.
class StandInGemsMirror final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit StandInGemsMirror(Contexts& c) : ReactiveSystem(c.game, GameMatcher::Amount().Added()), _contexts(c) {}
    bool Filter(const GameEntity& e) const override { return e.hasAmount(); }
    void Execute(GameEntity& e) override
    {
        _contexts.game.gameSavegame().Value->CurrencySavegame->GemAmount = e.amount().Value;
    }

private:
    Contexts& _contexts;
};

// The application's feature list cut down to what the savegame meets, in its order.
struct App
{
    testing::SavegameRig Rig;
    testing::FreshContexts Contexts;
    double Dt = 1.0 / 60;
    std::shared_ptr<Barrier> GameBarrier = std::make_shared<Barrier>("GameBarrier");
    std::shared_ptr<Barrier> FinalBarrier = std::make_shared<Barrier>("FinalBarrier");
    // Declared after the contexts, Dt and the barriers, so it is destroyed before them.
    ecs::Feature Systems{"AppSystems"};
    int MainWrites = 0;
    int BackupWrites = 0;
    // Seconds since the start at each write.
    std::vector<double> MainTimes;
    std::vector<double> BackupTimes;
    double Now = 0.0;

    App()
    {
        Contexts->app.SetFinalBarrier(FinalBarrier);
        // Writes are recognised by their exact console text; a changed wording would leave the
        // counters at zero. The sink captures this, so an App must not be moved.
        Rig.Console().AddSink([this](LogLevel, std::string_view text) {
            if (text == "Writing Savegame")
                ++MainWrites, MainTimes.push_back(Now);
            if (text == "Writing Backup Savegame")
                ++BackupWrites, BackupTimes.push_back(Now);
        });
    }
    // The systems go while the contexts that they watch are still there.
    ~App()
    {
        if (Contexts->app.hasSavegameSyncBarrier())
            Contexts->app.RemoveSavegameSyncBarrier();
        Contexts->app.RemoveFinalBarrier();
    }
    void Start()
    {
        Systems.Add<SavegameFeature>(*Contexts, Rig.Environment());
        Systems.Add<StandInTimers>(*Contexts, Dt);
        Systems.Add(*GameBarrier);
        Systems.Add<GameCleanupSystems>(*Contexts);
        Systems.Add<AppCleanupSystems>(*Contexts);
        Systems.Add(*FinalBarrier);
        // Initialize loads or creates the savegame, so files that a test wants read have to be
        // stored before Start.
        Systems.Initialize();
    }
    void Frame()
    {
        // Time moves before the systems run, so a write in the first frame is stamped Dt, not
        // zero.
        Now += Dt;
        Rig.Clock().Advance(Dt);
        Systems.Execute();
        Systems.Cleanup();
    }
    // Runs frames for this many seconds; hands back the main writes.
    int Run(double seconds)
    {
        const int before = MainWrites;
        // Rounded, since a division such as 9.9 / Dt may come out just under the whole 594 and
        // lose a frame.
        for (int i = 0, n = int(std::lround(seconds / Dt)); i < n; ++i)
            Frame();
        return MainWrites - before;
    }
    std::string Main() const { return Rig._files->Read("savegame.json").value_or(""); }
    std::string Backup() const { return Rig._files->Read("backup_savegame.json").value_or(""); }
};

} // namespace

TEST(SavegameSchedule, ANewGameIsWrittenAtOnceThenEveryTenSecondsWithABackupEveryThirtyFive)
{
    App app;
    app.Start();
    EXPECT_TRUE(app.Rig.Console().Contains("---NEW SAVEGAME CREATION---"));
    // Starting only creates the records in memory; the first frame writes them.
    EXPECT_EQ(app.Main(), "");
    app.Frame();
    EXPECT_THAT(app.Main(), HasSubstr(R"("Version":14)"));
    EXPECT_EQ(app.MainWrites, 1);

    AppEntity& savegame = *app.Contexts->app.savegameEntity();
    AppEntity& backup = *app.Contexts->app.savegameBackupEntity();
    EXPECT_TRUE(savegame.hasTimer() && savegame.isEndless());
    EXPECT_EQ(savegame.cooldown().Value, 10.0);
    EXPECT_TRUE(backup.isSavegameBackup() && backup.hasTimer() && backup.isEndless());
    EXPECT_EQ(backup.cooldown().Value, 35.0);

    app.Run(75.0);
    // The write in the opening frame plus one near each of 10, 20 and so on up to 70 seconds makes
    // 8. The backup has none at the start and comes near 35 and 70.
    ASSERT_EQ(app.MainTimes.size(), 8u);
    // One frame after each end of the countdown, which then starts again.
    for (std::size_t i = 1; i < app.MainTimes.size(); ++i)
        EXPECT_NEAR(app.MainTimes[i] - app.MainTimes[i - 1], 10.0, 2.5 * app.Dt) << i;
    ASSERT_EQ(app.BackupTimes.size(), 2u);
    EXPECT_NEAR(app.BackupTimes[0], 35.0, 1.5 * app.Dt);
    // Looser than the first, because the restart in between adds a frame of delay.
    EXPECT_NEAR(app.BackupTimes[1], 70.0, 2.5 * app.Dt);
    EXPECT_EQ(app.Backup(), app.Main());
    EXPECT_TRUE(app.Contexts->app.hasSavegame() && app.Contexts->app.isSavegameBackup());
}

TEST(SavegameSchedule, APauseWritesOnceAndResumingWritesNothing)
{
    App app;
    app.Start();
    app.Frame();
    // The flag is set between frames and acted on in the next one, so a single frame is enough to
    // see the write.
    app.Contexts->app.isAppPaused(true);
    EXPECT_EQ(app.Run(app.Dt), 1);
    app.Contexts->app.isAppPaused(false);
    EXPECT_EQ(app.Run(app.Dt), 0);
}

TEST(SavegameSchedule, APurchaseIsWrittenWithWhatItGrantedInItsFrame)
{
    App app;
    GameEntity& wallet = app.Contexts->game.CreateEntity();
    wallet.AddAmount(5);
    app.GameBarrier->Add<StandInPurchase>(*app.Contexts, wallet);
    app.Start();
    // Added after Start, because App itself never sets this barrier; it is there once the feature
    // has been started.
    app.Contexts->app.savegameSyncBarrier().Value->Add<StandInGemsMirror>(*app.Contexts);
    app.Frame();

    GameEntity& product = app.Contexts->game.CreateEntity();
    product.AddIapId(10);
    product.AddIapPurchaseResult(false);
    // A result without success neither grants nor writes.
    EXPECT_EQ(app.Run(app.Dt), 0);

    product.ReplaceIapPurchaseResult(true);
    EXPECT_EQ(app.Run(app.Dt), 1);
    EXPECT_THAT(app.Main(), HasSubstr(R"("BoughtIapIds":[10])"));
    // 5 in the wallet plus the 120 granted. The mirror has to copy the new amount between the
    // grant and the write, all within this one frame, or the file would still say 5.0.
    EXPECT_THAT(app.Main(), HasSubstr(R"("CurrencySavegame":{"GemAmount":125.0})"));
    // The result lasts for one frame; by the end of Cleanup it is gone.
    EXPECT_FALSE(product.hasIapPurchaseResult());
}

TEST(SavegameSchedule, APurchaseInTheFrameOfTheScheduledWriteWritesOnce)
{
    App app;
    app.Start();
    app.Run(9.9);
    int before = app.MainWrites;
    while (app.MainWrites == before)
    {
        GameEntity& product = app.Contexts->game.CreateEntity();
        product.AddIapPurchaseResult(true);
        app.Frame();
        ASSERT_LE(app.MainWrites, before + 1);
    }
}

TEST(SavegameSchedule, QuittingWritesTheMainFileOnly)
{
    App app;
    app.Start();
    app.Frame();
    // Changed with no frame after it, so 77 can reach the file only through the write in TearDown.
    testing::GameOf(*app.Contexts->app.savegame().Savegame).CurrencySavegame->GemAmount = 77;
    app.Systems.TearDown();
    EXPECT_EQ(app.MainWrites, 2);
    EXPECT_EQ(app.BackupWrites, 0);
    EXPECT_THAT(app.Main(), HasSubstr(R"("GemAmount":77.0)"));
}

TEST(SavegameSchedule, ACorruptMainFileIsReplacedByTheBackupInTheFirstFrame)
{
    // Contexts are one per process: one application at a time.
    std::string good;
    {
        App earlier;
        earlier.Start();
        earlier.Frame();
        good = earlier.Main();
    }
    {
        App app;
        app.Rig._files->Write("backup_savegame.json", good);
        // Text cut off in the middle, which cannot be parsed.
        app.Rig._files->Write("savegame.json", R"({"Version":14,"Data":{"GameSav)");
        app.Start();
        EXPECT_TRUE(app.Rig.Console().Contains("Backup loaded successfully"));
        app.Frame();
        // Equality also shows that loading the backup and writing it again alters nothing.
        EXPECT_EQ(app.Main(), good);
        EXPECT_EQ(app.Rig._files->Read("savegame.refused-1.json"), R"({"Version":14,"Data":{"GameSav)");
    }
    // Both refused: a new game, with both files kept.
    App fresh;
    // The versions of both files lie above the current 14, so neither is accepted although both
    // are well-formed JSON.
    fresh.Rig._files->Write("savegame.json", R"({"Version":15,"Data":{}})");
    fresh.Rig._files->Write("backup_savegame.json", R"({"Version":99,"Data":{}})");
    fresh.Start();
    EXPECT_TRUE(fresh.Rig.Console().Contains("---NEW SAVEGAME CREATION---"));
    EXPECT_TRUE(fresh.Rig._files->Exists("savegame.refused-1.json"));
    EXPECT_TRUE(fresh.Rig._files->Exists("backup_savegame.refused-1.json"));
}

TEST(SavegameSchedule, AFailedWriteIsReportedAndTheGameGoesOn)
{
    // A folder in the file's place makes every write fail.
    struct Refusing final : IFileStore
    {
        // Finding nothing to read makes the feature start a new game, which then has to be written
        // in the first frame.
        std::optional<std::string> Read(std::string_view) const override { return std::nullopt; }
        void Write(std::string_view path, std::string_view) override
        {
            throw std::runtime_error("Could not replace " + std::string(path));
        }
        bool Exists(std::string_view) const override { return false; }
        bool Remove(std::string_view) override { return false; }
        std::vector<std::string> List(std::string_view) const override { return {}; }
    } refusing;
    // Declared after refusing, so the systems go before the store they point to.
    App failing;
    auto environment = failing.Rig.Environment();
    environment.Files = &refusing;
    // Start is not used, since it would add the feature with the rig's own store.
    failing.Systems.Add<SavegameFeature>(*failing.Contexts, environment);
    failing.Systems.Add(*failing.FinalBarrier);
    failing.Systems.Initialize();
    failing.Frame();
    EXPECT_TRUE(failing.Rig.Console().Contains("Savegame file writing failed to pathsavegame.json"));
    EXPECT_TRUE(failing.Rig.Logging.Logger->Has('x', "Could not replace savegame.json"));
    EXPECT_NO_THROW(failing.Frame());
}

} // namespace brindle
