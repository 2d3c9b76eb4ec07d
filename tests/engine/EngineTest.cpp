/*
 * Runs whole engines without a window and checks the order of a frame, the handling of pause, quit
 * and low memory, and the independence of engines from one another. In the Frames fixture one
 * Recorder acts as root, behaviour, layout pass, renderer and pointer target, and writes to the
 * same journal as a Service. The order of the entries is therefore the order in which the engine
 * called its parts. The tests without the fixture build their own engines to check time, random
 * seeds and screen areas.
 */
#include "engine/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using ::testing::ElementsAre;

// Each part of the frame writes its name into one journal.
struct Recorder : Behaviour, IRoot, ILayoutPass, IRenderer, IPointerHitTester, IPointerDownHandler
{
    explicit Recorder(std::vector<std::string>& log) : Log(log) {}
    void OnFrame() override
    {
        Log.push_back("root");
        // Built by the root, like a view made by a system: its first step is this frame's tween step.
        Object().Engine().Tweens().DelayedCall(0.0f, [this] { Log.push_back("tween"); });
        // Destroy only marks the object: its entry appears after the behaviour and tween steps,
        // not in the middle of the root's.
        Object().CreateChild("Doomed").Add<Doomed>(Log).Object().Destroy();
    }
    void OnPause(bool paused) override { Log.push_back(paused ? "root pause" : "root resume"); }
    void OnQuit() override { Log.push_back("root quit"); }
    void OnLowMemory() override { Log.push_back("root low memory"); }
    void OnUpdate() override { Log.push_back("behaviour"); }
    void Layout() override { Log.push_back("layout"); }
    void Render() override { Log.push_back("render"); }
    // Reports a hit wherever the pointer is, so each press in these tests reaches OnPointerDown.
    std::optional<PointerHit> HitTest(Vector2) override { return PointerHit{Object(), {}}; }
    void OnPointerDown(const PointerEvent&) override { Log.push_back("pointer"); }

    struct Doomed : Behaviour
    {
        explicit Doomed(std::vector<std::string>& log) : Log(log) {}
        void OnDestroyed() override { Log.push_back("destroyed"); }
        std::vector<std::string>& Log;
    };

    std::vector<std::string>& Log;
};

struct Service : IEngineService
{
    explicit Service(std::vector<std::string>& log) : Log(log) {}
    void OnFrameStart() override { Log.push_back("service"); }
    void OnPause(bool paused) override { Log.push_back(paused ? "service pause" : "service resume"); }
    void OnQuit() override { Log.push_back("service quit"); }
    void OnLowMemory() override { Log.push_back("service low memory"); }
    std::vector<std::string>& Log;
};

struct Frames : ::testing::Test
{
    // Members are built in this order and destroyed in reverse. The journal comes first because
    // the engine's objects and services keep references to it.
    std::vector<std::string> log;
    Engine engine{{.EchoConsole = false}};
    Recorder& recorder = engine.Scene().Create("Root").Add<Recorder>(log);

    void SetUp() override
    {
        engine.SetRoot(recorder);
        engine.AddLayoutPass(recorder);
        engine.SetRenderer(recorder);
        engine.Input().AddHitTester(recorder, 0);
        engine.Install(std::make_unique<Service>(log));
    }
};

TEST_F(Frames, RunTheirStepsInOrder)
{
    engine.Input().PointerDown({1, 1});
    engine.Frame(1.0 / 60);
    EXPECT_THAT(log, ElementsAre("pointer", "service", "root", "behaviour", "tween", "destroyed", "layout", "render"));
}

TEST_F(Frames, PauseResumeQuitAndLowMemoryReachTheRootAndThenTheServices)
{
    engine.Pause();
    // The second Pause adds no entries, since the engine is paused already. Quit later pauses the
    // running engine before it quits, and the Frame after that does nothing.
    engine.Pause();
    engine.Resume();
    engine.LowMemory();
    engine.Quit();
    engine.Frame(0.1);
    EXPECT_THAT(log, ElementsAre("root pause", "service pause", "root resume", "service resume", "root low memory",
                                 "service low memory", "root pause", "service pause", "root quit", "service quit"));
    EXPECT_TRUE(engine.HasQuit());
}

TEST_F(Frames, ALowMemoryWarningReachesItsHandlersBetweenTheRootAndTheServicesWhileTheyLive)
{
    struct Handler : Behaviour, ILowMemoryHandler
    {
        Handler(std::vector<std::string>& log, std::string name) : Log(log), Name(std::move(name)) {}
        void OnLowMemory() override { Log.push_back(Name); }
        std::vector<std::string>& Log;
        std::string Name;
    };
    auto& kept = engine.Scene().Create("Kept").Add<Handler>(log, "kept");
    auto& gone = engine.Scene().Create("Gone").Add<Handler>(log, "gone");
    auto& removed = engine.Scene().Create("Removed").Add<Handler>(log, "removed");
    engine.AddLowMemoryHandler(Weak<ILowMemoryHandler>(&kept));
    engine.AddLowMemoryHandler(Weak<ILowMemoryHandler>(&gone));
    engine.AddLowMemoryHandler(Weak<ILowMemoryHandler>(&removed));
    engine.RemoveLowMemoryHandler(removed);
    // Destruction waits for a frame, so one is run before the warning, and the journal is then
    // cleared of what that frame wrote. Only "kept" remains: one handler died and the other was
    // taken out by hand.
    gone.Object().Destroy();
    engine.Frame(0.1);
    log.clear();

    engine.LowMemory();
    EXPECT_THAT(log, ElementsAre("root low memory", "kept", "service low memory"));
}

TEST_F(Frames, AFaultInTheRootIsCountedAndTheNextFrameRuns)
{
    struct Faulty : Behaviour, IRoot
    {
        void OnFrame() override { throw std::runtime_error("no contexts"); }
    };
    // Takes the recorder's place as root only. It is still the renderer, so two "render" entries
    // show that both frames went on past the exception.
    engine.SetRoot(engine.Scene().Create("Faulty").Add<Faulty>());
    engine.Frame(0.1);
    engine.Frame(0.1);
    EXPECT_EQ(engine.ExceptionCount(), 2);
    EXPECT_TRUE(engine.Console().Contains("the root object: no contexts"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "render"), 2);
}

TEST_F(Frames, ServicesAreFoundByTypeAndInstalledOnce)
{
    EXPECT_NE(engine.Find<Service>(), nullptr);
    // Comparing addresses shows that the service found is the installed one, which was given this
    // fixture's journal.
    EXPECT_EQ(&engine.Get<Service>().Log, &log);
    EXPECT_THROW(engine.Install(std::make_unique<Service>(log)), std::logic_error);
    struct Missing : IEngineService
    {};
    // Find answers an absent type with null, while Get throws, so Get suits only services that
    // must be there.
    EXPECT_EQ(engine.Find<Missing>(), nullptr);
    EXPECT_THROW(engine.Get<Missing>(), std::logic_error);
}

TEST(Engines, FrameTimeIsCappedAndScaled)
{
    Engine engine{{.EchoConsole = false}};
    engine.Time().SetTimeScale(2.0f);
    // Five seconds are cut to a third of a second, and the scale of 2 is applied after the cut,
    // giving two thirds.
    engine.Frame(5.0);
    EXPECT_FLOAT_EQ(engine.Time().UnscaledDeltaTime(), float(1.0 / 3.0));
    EXPECT_FLOAT_EQ(engine.Time().DeltaTime(), float(2.0 / 3.0));
    // A negative step counts as zero time but still as a frame, so the count reaches 2 while the
    // total stays at a third.
    engine.Frame(-1.0);
    EXPECT_EQ(engine.Time().DeltaTime(), 0.0f);
    EXPECT_EQ(engine.Time().FrameCount(), 2);
    EXPECT_DOUBLE_EQ(engine.Time().UnscaledTimeSinceStart(), 1.0 / 3.0);
}

TEST(Engines, SeveralLiveSideBySideAndAfterOneAnother)
{
    int made = 0;
    for (int i = 0; i < 3; ++i)
    {
        // Both engines are destroyed at the end of each round, so the next round also shows that
        // nothing carries over. Equal seeds must give equal first numbers, and one object per
        // round makes 3.
        Engine first{{.Seed = 5, .EchoConsole = false}};
        Engine second{{.Seed = 5, .EchoConsole = false}};
        first.Scene().Create("Only here");
        EXPECT_EQ(second.Scene().ObjectCount(), 0);
        EXPECT_EQ(first.Random().NextUInt(), second.Random().NextUInt());
        made += first.Scene().ObjectCount();
    }
    EXPECT_EQ(made, 3);
}

TEST(Engines, TheScreenAndItsSafeAreaAreHandedIn)
{
    Engine engine{{.ScreenSize = {540, 960}, .EchoConsole = false}};
    // Until a safe area is set it covers the whole screen and follows its size.
    EXPECT_EQ(engine.Screen().SafeArea, (Rect{0, 0, 540, 960}));
    engine.SetScreenSize({1080, 2340});
    EXPECT_EQ(engine.Screen().SafeArea, (Rect{0, 0, 1080, 2340}));
    engine.SetSafeArea({0, 100, 1080, 2100});
    // A safe area set by hand stays as given when the size changes, even where it reaches past the
    // new 1000 by 2000 screen.
    engine.SetScreenSize({1000, 2000});
    EXPECT_EQ(engine.Screen().SafeArea, (Rect{0, 100, 1080, 2100}));
    // The clock stands still until the driver moves it.
    EXPECT_EQ(FormatUtcTime(engine.Clock().Now()), "2026-01-05T12:00:00Z");
}

} // namespace
} // namespace brindle
