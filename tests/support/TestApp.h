#pragma once

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/io/FileStore.h"

#include <functional>
#include <memory>
#include <string_view>

namespace brindle
{

class Contexts;
class LinkLog;
class LocalAdMediation;
class SceneObject;
class SceneRoot;
class SettingsStore;

namespace testing
{

// The whole application run headless, as a player's device would run it: an engine with files, settings and links
// kept in memory, the game's content, and the real root object started on it. Frames are 1/60 s and move the clock.
class TestApp
{
public:
    // The shipped assets/ folder, copied into memory so that a test can take a file away or change one.
    static std::unique_ptr<MemoryFileStore> ShippedAssets();

    // The zone of the local calendar is UTC unless given.
    explicit TestApp(std::unique_ptr<MemoryFileStore> assets = ShippedAssets(), Vector2Int screen = {540, 960},
                     bool development = false, std::shared_ptr<ITimeZone> zone = nullptr);
    ~TestApp();
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    brindle::Engine& Engine() { return *_engine; }
    MemoryFileStore& Assets() { return *_assets; }
    // The player's files.
    MemoryFileStore& Files() { return *_files; }
    SettingsStore& Settings();
    LocalAdMediation& Mediation();
    LinkLog& Links();
    ManualClock& Clock() { return *_clock; }

    // Places the root object; its first frame is the next one.
    void Start();
    // Destroys the root object, ending the run.
    void Stop();
    SceneRoot& Root();
    brindle::Contexts& Contexts();
    // The running game has taken over from the start-up.
    bool IsAppRunning();

    void Frame(double seconds = 1.0 / 60.0);
    void RunFor(double seconds);
    // Runs frames until done says so; false when it did not within the time.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds = 10.0);

    // A press and release over the middle of an interface object, then a frame.
    void Tap(const SceneObject& object);
    // The visible object at that path below the root object, or null.
    SceneObject* Visible(std::string_view path);
    // Taps Accept on the consent popup and waits for its closing animation.
    void AcceptConsent();
    // Starts, accepts the consent if asked and runs until the loading screen has gone.
    // Taps away a first visit's grand-opening panel unless asked to leave it.
    void StartAndWaitForGame(bool openFirstVisit = true);
    // Starts with the consent stored and runs until the application has taken over, before the gate opens.
    void StartApplication();

private:
    std::shared_ptr<ManualClock> _clock;
    std::unique_ptr<brindle::Engine> _engine;
    MemoryFileStore* _assets = nullptr;
    MemoryFileStore* _files = nullptr;
    SceneObject* _root = nullptr;
};

} // namespace testing
} // namespace brindle
