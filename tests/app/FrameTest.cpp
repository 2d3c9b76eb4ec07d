/*
 * Runs the whole application through TestApp and checks what a frame, a pause, a resume, a quit
 * and a low memory warning each guarantee. Several tests hang small systems on the barriers of the
 * app context, drive the engine, then compare a shared log string or the state left in the
 * contexts. A system on the before-game barrier acts ahead of the game, while one on the final
 * barrier sees what the change events have left behind. Each test starts its own application, so
 * no state carries over between them.
 */
#include "ecs/ReactiveSystem.h"
#include "engine/io/SettingsStore.h"
#include "generated/Contexts.h"
#include "model/Barrier.h"
#include "model/Dispatcher.h"
#include "model/GameAssets.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::TestApp;

// Writes its mark into a log whenever one of its passes runs.
struct Probe final : ecs::IExecuteSystem, ecs::ITearDownSystem
{
    // The log is taken by reference, so probes on different barriers write into one string and
    // their order can be read from it. The action is optional; a probe without one just leaves its
    // marks.
    Probe(std::string& log, std::string mark, std::function<void()> act = {})
        : Log(log), Mark(std::move(mark)), Act(std::move(act))
    {}
    void Execute() override
    {
        // The mark goes in before the action runs, so text the action appends lands right behind
        // it, as in "final (alive) ".
        Log += Mark + " ";
        if (Act)
            Act();
    }
    // The tilde tells a teardown from a normal pass: a probe marked "save" logs "save " when
    // executed and "~save " when torn down.
    void TearDown() override { Log += "~" + Mark + " "; }
    std::string& Log;
    std::string Mark;
    std::function<void()> Act;
};

// Puts the change event for a destroyed entity into the same log as the probes, so its place among
// the barriers can be compared.
struct DestroyedListener final : Trackable, IAppAnyDestroyedListener
{
    explicit DestroyedListener(std::string& log) : Log(log) {}
    void OnAnyDestroyed(AppEntity&) override { Log += "event "; }
    std::string& Log;
};

// Dereferences the barrier without a check, so the application has to be started first, as every
// caller here does.
Barrier& BeforeGame(TestApp& app)
{
    return *app.Contexts().app.beforeGameBarrier().Value;
}

// An entity is flagged on the first barrier, its event must come after the after-game barrier, and
// it must still be found on the final one. Just one frame is run, so each mark appears once.
TEST(Frame, BarriersRunAroundTheGameAndTheFinalOneAfterTheChangeEvents)
{
    TestApp app;
    app.StartApplication();
    AppContext& contexts = app.Contexts().app;
    std::string log;
    DestroyedListener listener(log);
    contexts.CreateEntity().AddAppAnyDestroyedListener(Weak<IAppAnyDestroyedListener>(&listener));
    AppEntity* doomed = &contexts.CreateEntity();
    // The id is kept because the pointer cannot be used once the entity is gone; later lookups go
    // by id.
    const std::int64_t doomedId = doomed->id().Value;

    BeforeGame(app).Add<Probe>(log, "before", [&] {
        if (doomed)
            doomed->isDestroyed(true);
        // Clearing the pointer keeps any later pass of this probe from touching the entity after
        // its removal.
        doomed = nullptr;
    });
    contexts.gameBarrier().Value->Add<Probe>(log, "game");
    contexts.afterGameBarrier().Value->Add<Probe>(log, "after");
    contexts.finalBarrier().Value->Add<Probe>(
        log, "final", [&] { log += ContextsExtensions::GetEntityWithId(contexts, doomedId) ? "(alive) " : "(gone) "; });
    app.Frame();
    EXPECT_EQ(log, "before game after event final (alive) ");
    EXPECT_FALSE(ContextsExtensions::GetEntityWithId(contexts, doomedId)) << "destroyed in the frame it was flagged";
}

// The flag is set first and a component added after it, within the same pass. The late change must
// not rescue the entity from removal at the end of that frame.
TEST(Frame, AnEntityFlaggedDestroyedGoesEvenIfItGainsComponentsLaterInTheFrame)
{
    TestApp app;
    app.StartAndWaitForGame();
    GameContext& game = app.Contexts().game;
    std::string log;
    std::int64_t id = -1;
    int before = -1;
    BeforeGame(app).Add<Probe>(log, "flag", [&] {
        // The probe runs in every frame, so a valid id marks the work as done and only one entity
        // is made.
        if (id >= 0)
            return;
        // Counted before the entity is created, so an equal count after the frame proves that
        // nothing of it was left.
        before = game.Count();
        GameEntity& e = game.CreateEntity();
        id = e.id().Value;
        e.isDestroyed(true);
        e.AddTimer(5.0);
    });
    app.Frame();
    EXPECT_FALSE(ContextsExtensions::GetEntityWithId(game, id));
    EXPECT_EQ(game.Count(), before);
}

// Playing holds the words that decide which flags are raised during the pause. An empty text
// raises none and expects User, while "purchase rewarded" raises two and expects Ad, so an ad wins
// over the shop.
struct PauseCase
{
    const char* Playing;
    AppPauseType Expected;
};

// Pause runs a frame of its own, in which the kind of pause is recorded. Resume ends the paused
// state at once but leaves the kind in place, and the next frame removes it.
TEST(Frame, APauseRecordsItsKindForTheExtraFrameAndTheFirstFrameAfterIt)
{
    const PauseCase cases[] = {
        {"", AppPauseType::User},         {"rewarded", AppPauseType::Ad},          {"interstitial", AppPauseType::Ad},
        {"purchase", AppPauseType::Shop}, {"purchase rewarded", AppPauseType::Ad},
    };
    std::string log;
    for (const PauseCase& test : cases)
    {
        TestApp app;
        app.StartApplication();
        GameContext& game = app.Contexts().game;
        AppContext& running = app.Contexts().app;
        const std::string playing = test.Playing;
        // Raised just for the pause's own frame, after the ad and purchase features have had their turn and gone
        // before they could act on it.
        running.afterGameBarrier().Value->Add<Probe>(log, "playing", [&] {
            // Ordinary frames must not see the flags, so the probe does nothing unless the app is
            // paused.
            if (!running.isAppPaused())
                return;
            game.isRewardedVideoPlaying(playing.find("rewarded") != std::string::npos);
            game.isInterstitialVideoPlaying(playing.find("interstitial") != std::string::npos);
            game.isIapPurchaseProcessing(playing.find("purchase") != std::string::npos);
        });
        // Lowers the flags again at the end of the same frame, so the kind of pause has to be
        // worked out between the after-game barrier and this one.
        running.finalBarrier().Value->Add<Probe>(log, "over", [&] {
            game.isRewardedVideoPlaying(false);
            game.isInterstitialVideoPlaying(false);
            game.isIapPurchaseProcessing(false);
        });

        app.Engine().Pause();
        AppContext& state = app.Contexts().app;
        EXPECT_TRUE(state.isAppPaused());
        ASSERT_TRUE(state.hasAppPauseType()) << test.Playing;
        EXPECT_EQ(state.appPauseType().Value, test.Expected) << test.Playing;

        app.Engine().Resume();
        EXPECT_FALSE(state.isAppPaused());
        EXPECT_TRUE(state.hasAppPauseType()) << "until the first frame after the resume";
        app.Frame();
        EXPECT_FALSE(state.hasAppPauseType());
    }
    // A fresh run with a plain pause, so the console line can only come from a User pause and not
    // from one of the cases above.
    TestApp app;
    app.StartApplication();
    app.Engine().Pause();
    app.Engine().Resume();
    app.Frame();
    EXPECT_TRUE(app.Engine().Console().Contains("<color=yellow><b>AppPause: User</b></color>"));
}

// One task is queued before the pause and one during it. Neither may run until the first frame
// after the resume, which then runs both.
TEST(Frame, WorkQueuedForTheMainThreadWaitsOutAPause)
{
    TestApp app;
    app.StartApplication();
    Dispatcher& dispatcher = *app.Contexts().app.mainThreadDispatcher().Value;
    int ran = 0;
    dispatcher.Enqueue([&] { ++ran; });
    app.Engine().Pause();
    dispatcher.Enqueue([&] { ++ran; });
    EXPECT_EQ(ran, 0) << "not even in the pause's own frame";
    app.Engine().Resume();
    app.Frame();
    EXPECT_EQ(ran, 2);
}

// No frame is run between adding the systems and quitting, so the single "save entities " in the
// log comes from a last pass that Quit makes itself. The teardown marks follow in the order in
// which the systems were added.
TEST(Frame, QuitTearsDownEveryStepOnceEvenPastAFailureAndEmptiesTheContexts)
{
    TestApp app;
    app.StartAndWaitForGame();
    std::string log;
    struct Stubborn final : ecs::ITearDownSystem
    {
        void TearDown() override { throw std::runtime_error("the walk-in will not close"); }
    };
    // Stands on an earlier barrier than the probes, so its exception comes before their teardown
    // and must not keep them from theirs.
    BeforeGame(app).Add<Stubborn>();
    Contexts& contexts = app.Contexts();
    contexts.app.finalBarrier().Value->Add<Probe>(log, "save", [] {});
    contexts.app.finalBarrier().Value->Add<Probe>(log, "entities", [] {});
    struct Census final : ecs::ITearDownSystem
    {
        Census(Contexts& contexts, std::string& log) : Run(contexts), Log(log) {}
        // Records whether the app context still has its systems while the steps are torn down; the
        // contexts may be emptied only after the last step.
        void TearDown() override { Log += Run.app.hasAppSystems() ? "(all there) " : "(gone) "; }
        brindle::Contexts& Run;
        std::string& Log;
    };
    contexts.app.finalBarrier().Value->Add<Census>(contexts, log);
    contexts.game.CreateEntity();
    contexts.ui.CreateEntity();
    contexts.audio.CreateEntity();

    app.Engine().Quit();
    EXPECT_EQ(log, "save entities ~save ~entities (all there) ");
    for (ecs::ContextBase* context :
         std::initializer_list<ecs::ContextBase*>{&contexts.game, &contexts.ui, &contexts.audio, &contexts.app})
        EXPECT_EQ(context->Count(), 0) << context->Name();
    // Exactly one exception shows that the failing teardown was neither swallowed nor tried a
    // second time.
    EXPECT_EQ(app.Engine().ExceptionCount(), 1);
    EXPECT_TRUE(app.Engine().Console().Contains("the walk-in will not close"));
    app.Stop();
}

// The broken system stands ahead of the game and fails in each pass. Saving the settings, changing
// the paused state and emptying the contexts must not depend on that pass getting through.
TEST(Frame, ASystemThatAlwaysThrowsEndsEachPassButPauseResumeAndQuitStillWork)
{
    TestApp app;
    app.StartApplication();
    struct Broken final : ecs::IExecuteSystem
    {
        void Execute() override { throw std::runtime_error("the oven is on fire"); }
    };
    BeforeGame(app).Add<Broken>();
    app.RunFor(0.5);
    // A system is not dropped after its first failure: half a second has to bring at least 29
    // exceptions.
    EXPECT_GE(app.Engine().ExceptionCount(), 29);

    // Changed just before the pause, so finding it in settings.json proves that pausing wrote the
    // settings despite the failures.
    app.Settings().SetInt("MusicMute", 1);
    app.Engine().Pause();
    EXPECT_TRUE(app.Contexts().app.isAppPaused());
    EXPECT_NE(app.Files().Read("settings.json")->find("MusicMute"), std::string::npos);
    app.Engine().Resume();
    EXPECT_FALSE(app.Contexts().app.isAppPaused());
    app.Frame();

    app.Engine().Quit();
    EXPECT_EQ(app.Contexts().app.Count(), 0);
    app.Stop();
}

// A single frame leaves the start-up unfinished. Quitting there must empty the init context and
// must not go on to build the application's systems.
TEST(Frame, QuitDuringTheStartUpEndsItWithoutTheApplication)
{
    TestApp app;
    app.Start();
    app.Frame();
    app.Engine().Quit();
    EXPECT_EQ(app.Contexts().init.Count(), 0);
    EXPECT_FALSE(app.IsAppRunning());
    EXPECT_FALSE(app.Contexts().app.hasAppSystems());
}

TEST(Frame, DevelopmentBuildsDestroyEntitiesLeftEmpty)
{
    for (const bool development : {true, false})
    {
        TestApp app(TestApp::ShippedAssets(), {540, 960}, development);
        app.StartApplication();
        AudioEntity& audio = app.Contexts().audio.CreateEntity();
        (void)audio;
        // Counted with the empty entity included, so a development build ends one lower and any
        // other build ends on the same number.
        const int before = app.Contexts().audio.Count();
        app.Frame();
        EXPECT_EQ(app.Contexts().audio.Count(), development ? before - 1 : before);
        EXPECT_EQ(app.Engine().Console().Contains("Empty Audio Entity: "), development);
    }
}

// Two halves: a picture still on screen survives the warning, and one that nothing holds any more
// is let go. The entity count stays the same, as the warning may only touch assets.
TEST(Frame, ALowMemoryWarningLetsGoOfPicturesNothingShowsAndChangesNoState)
{
    TestApp app;
    app.StartApplication();
    auto& assets = GameAssets::Of(app.Engine());
    // Taken before the logo is asked for again. The logo is already loaded for the loading screen,
    // so the extra handle must not change the count.
    const int shown = assets.LoadedCount();
    auto unused = assets.Sprite("ui/logo.svg");
    const int entities = app.Contexts().game.Count();
    app.Engine().LowMemory();
    EXPECT_EQ(assets.LoadedCount(), shown) << "the loading screen still shows the logo";
    EXPECT_EQ(app.Contexts().game.Count(), entities);

    app.RunUntil([&] { return !app.Visible("LoadingScreen/Screen"); });
    unused.reset();
    app.Engine().LowMemory();
    const int kept = assets.LoadedCount();
    // A portrait that only the invite screens show.
    auto portrait = assets.Sprite("characters/portraits/Helper27.svg");
    // Without this check a portrait that was loaded already would let the last comparison pass
    // without anything having been released.
    ASSERT_EQ(assets.LoadedCount(), kept + 1);
    portrait.reset();
    app.Engine().LowMemory();
    EXPECT_EQ(assets.LoadedCount(), kept);
}

} // namespace
} // namespace brindle
