/*
 * Runs the real desktop host with an offscreen window and a dummy sound device, and checks what
 * the game is told and what the process returns. The fixture's Run passes a command line to the
 * host, whose setup callback installs a Root; Root calls the test's script once a frame and logs
 * pauses and quits with their times. Scripts push SDL events or raise signals, whose effects show
 * up after the frame that sent them. The wall clock is a field of the fixture, so time passes only
 * when a script moves it. The last test looks for asset folders without a host.
 */
#include "engine/host/DesktopHost.h"
#include "engine/io/DataDirectory.h"
#include "engine/io/SettingsStore.h"

#include "../io/TemporaryFolder.h"
#include "KeepDrivers.h"

#include <SDL.h>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using namespace std::chrono;

// The game's stand-in: writes down what the host tells it, and acts on a script of frames.
struct Root final : Trackable, IRoot
{
    // Usable only while the host runs; afterwards the tests read just Log and Frames.
    Engine& Game;
    std::vector<std::string> Log;
    std::function<void(int frame)> Script;
    int Frames = 0;

    explicit Root(Engine& game) : Game(game) {}

    std::string Now() const { return FormatUtcTime(Game.Clock().Now()); }
    void OnFrame() override
    {
        // Counted before the script runs, so scripts see the first frame as 1.
        ++Frames;
        if (Script)
            Script(Frames);
    }
    void OnPause(bool paused) override { Log.push_back((paused ? "pause " : "resume ") + Now()); }
    void OnQuit() override { Log.push_back("quit " + Now()); }
};

struct DesktopHostTest : testing::Test
{
    TemporaryFolder Temporary{"brindle-host"};
    std::filesystem::path Folder;
    // Made anew by the setup callback of each run. It stays null when the host gives up before
    // setup, which the failure tests check.
    std::unique_ptr<Root> Game;
    UtcTime Wall;
    DesktopHost Host{{.Title = "Host test", .Program = "hosttest", .Version = "0.1", .Summary = "A test."}};

    DesktopHostTest()
    {
        // A real window and context that need no display, and a sound device that goes nowhere.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Only the assets folder is made here; the data folder is left to the host, so a test can
        // tell whether the host got that far.
        Folder = Temporary.Path;
        std::filesystem::create_directory(Folder / "assets");
        ParseUtcTime("2026-01-05T12:00:00Z", Wall);
        Host.SetWallClock([this] { return Wall; });
    }

    int Run(std::function<void(Engine&, Root&, int)> script, std::vector<std::string> extra = {})
    {
        std::vector<std::string> arguments = {"hosttest", "--data", (Folder / "data").string(), "--assets",
                                              (Folder / "assets").string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        // These point into the strings of arguments, which must not change from here on.
        std::vector<const char*> argv;
        for (const auto& argument : arguments)
            argv.push_back(argument.c_str());
        return Host.Run(int(argv.size()), argv.data(), [&](Engine& engine, const HostPaths&) {
            // Called this late because it can only pin libraries that are already loaded.
            KeepGraphicsDriversLoaded();
            Game = std::make_unique<Root>(engine);
            Game->Script = [&engine, script, this](int frame) { script(engine, *Game, frame); };
            // The engine gets a weak handle; the fixture stays the owner, so the log can be read
            // after the run.
            engine.SetRoot(Weak<IRoot>(Game.get()));
        });
    }

    void Push(Uint8 windowEvent)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        // The event only joins SDL's queue here, and the host meets it when it next polls.
        event.window.event = windowEvent;
        event.window.windowID = SDL_GetWindowID(Host.Window());
        SDL_PushEvent(&event);
    }
};

TEST_F(DesktopHostTest, PausesForMinimisingAndTimeAwayAndPausesBeforeQuitting)
{
    const int code = Run([this](Engine&, Root&, int frame) {
        // Frame n leaves the clock at n times 20 ms: 60 ms after frame 3, and 180 ms plus the
        // eight hours after frame 9.
        Wall += milliseconds(20);
        if (frame == 3)
        {
            // Both events wait in the queue together, so the pause and the resume carry the same
            // time and no frame comes between them.
            Push(SDL_WINDOWEVENT_MINIMIZED);
            Push(SDL_WINDOWEVENT_RESTORED);
        }
        // The machine sleeps for eight hours after this frame.
        if (frame == 6)
            Wall += hours(8);
        if (frame == 9)
            std::raise(SIGTERM);
    });

    EXPECT_EQ(code, 0);
    // The signal raised in frame 9 ends the run before a tenth frame.
    EXPECT_EQ(Game->Frames, 9);
    EXPECT_EQ(Game->Log, (std::vector<std::string>{
                             "pause 2026-01-05T12:00:00.060Z",
                             "resume 2026-01-05T12:00:00.060Z",
                             // The last moment the game saw before the sleep, and the first after it.
                             "pause 2026-01-05T12:00:00.100Z",
                             "resume 2026-01-05T20:00:00.120Z",
                             "pause 2026-01-05T20:00:00.180Z",
                             "quit 2026-01-05T20:00:00.180Z",
                         }));
}

// Closing the window, Ctrl+C and a polite kill all end the run as a phone's quit does: a pause, then the quit.
TEST_F(DesktopHostTest, ClosingInterruptingAndTerminatingPauseAndThenQuit)
{
    const std::vector<std::pair<std::string, std::function<void()>>> ways{
        {"closing",
         [] {
             SDL_Event close{};
             close.type = SDL_QUIT;
             SDL_PushEvent(&close);
         }},
        {"SIGINT", [] { std::raise(SIGINT); }},
        {"SIGTERM", [] { std::raise(SIGTERM); }},
    };
    // The same host runs three times in a row, so each run must leave it fit for the next. The
    // wall clock never moves here, which is why the pause and the quit share one time.
    for (const auto& [name, end] : ways)
    {
        const int code = Run([&end](Engine&, Root&, int frame) {
            if (frame == 2)
                end();
        });
        EXPECT_EQ(code, 0) << name;
        EXPECT_EQ(Game->Frames, 2) << name;
        EXPECT_EQ(Game->Log, (std::vector<std::string>{"pause 2026-01-05T12:00:00Z", "quit 2026-01-05T12:00:00Z"}))
            << name;
    }
}

TEST_F(DesktopHostTest, HandsPointerAndKeysToTheEngineInThePicturesPixelsAlsoAfterAResize)
{
    // Starts off the screen, so a click that never arrives cannot pass for one at the corner.
    Vector2 pressedAt{-1.0f};
    Vector2Int screen{};
    Vector2Int window{};
    Vector2Int wideScreen{};
    Vector2 centre{};
    std::pair<Vector2Int, Rect> picture;
    Host.AddPictureListener([&](Vector2Int drawable, Rect rect) { picture = {drawable, rect}; });
    bool back = false;
    // Input pushed in one frame is read in the next: the click and key of frame 1 in frame 2, the
    // move of frame 3 in frame 4.
    const int code = Run([&](Engine& engine, Root&, int frame) {
        if (frame == 1)
        {
            SDL_GetWindowSize(Host.Window(), &window.x, &window.y);
            SDL_Event click{};
            click.type = SDL_MOUSEBUTTONDOWN;
            click.button.button = SDL_BUTTON_LEFT;
            click.button.state = SDL_PRESSED;
            click.button.windowID = SDL_GetWindowID(Host.Window());
            // A quarter of the way in from the top left.
            click.button.x = window.x / 4;
            click.button.y = window.y / 4;
            SDL_PushEvent(&click);
            SDL_Event key{};
            key.type = SDL_KEYDOWN;
            // Escape must be reported both as itself and as Back.
            key.key.keysym.sym = SDLK_ESCAPE;
            key.key.state = SDL_PRESSED;
            SDL_PushEvent(&key);
        }
        if (frame == 2)
        {
            pressedAt = engine.Input().PointerPosition();
            screen = engine.Screen().Size;
            back = engine.Input().WasKeyPressed(Key::Back) && engine.Input().WasKeyPressed(Key::Escape);
            // Made wider than the picture: bars at the sides.
            SDL_SetWindowSize(Host.Window(), 800, 600);
        }
        if (frame == 3)
        {
            wideScreen = engine.Screen().Size;
            SDL_Event move{};
            move.type = SDL_MOUSEMOTION;
            move.motion.windowID = SDL_GetWindowID(Host.Window());
            move.motion.x = 400;
            move.motion.y = 300;
            // Sent only after the resize has taken effect, so the point is mapped through the new
            // picture with its bars.
            SDL_PushEvent(&move);
        }
        if (frame == 4)
        {
            centre = engine.Input().PointerPosition();
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    });

    EXPECT_EQ(code, 0);
    // The window starts at exactly the picture's shape, so the picture fills it; y counts up from the bottom.
    EXPECT_EQ(screen, window);
    // The picture is upright, 9 wide to 16 high.
    EXPECT_EQ(screen.x * 16, screen.y * 9);
    // SDL counts y down from the top, so a click a quarter of the way down lies at the height less
    // that quarter.
    EXPECT_EQ(pressedAt, Vector2(window.x / 4, screen.y - window.y / 4));
    EXPECT_TRUE(back);

    // At 600 high the width is 600 * 9 / 16 = 337.5, cut to 337. The bars share the other 463
    // pixels, and half of that, cut to 231, is the picture's left edge.
    EXPECT_EQ(wideScreen, Vector2Int(337, 600));
    EXPECT_EQ(picture.first, Vector2Int(800, 600));
    EXPECT_EQ(picture.second, (Rect{231, 0, 337, 600}));
    // The window's middle, x 400, lies 400 - 231 = 169 pixels into the picture.
    EXPECT_EQ(centre, Vector2(400 - (800 - 337) / 2, 300));
}

TEST_F(DesktopHostTest, SavesTheSettingsWhenTheGameQuitsItself)
{
    const int code = Run([](Engine& engine, Root&, int frame) {
        // The script never saves, so the file checked below must come from the host's own
        // shutdown.
        engine.Get<SettingsStore>().SetInt("Frames", frame);
        if (frame == 2)
            engine.RequestQuit();
    });
    EXPECT_EQ(code, 0);
    // file_size throws when there is no file, so this also checks that one was written.
    EXPECT_NE(std::filesystem::file_size(Folder / "data" / SettingsStore::FileName), 0u);
}

TEST_F(DesktopHostTest, StopsWithOneLineWhenTheFoldersAreNotThere)
{
    // Held to the end of the test, to play the other running copy.
    const DataDirectoryLock other(Folder / "data");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run([](Engine&, Root&, int) { FAIL() << "a frame ran"; }), 1);
    const std::string busy = testing::internal::GetCapturedStderr();
    EXPECT_NE(busy.find("hosttest: Another running copy"), std::string::npos) << busy;
    EXPECT_EQ(std::count(busy.begin(), busy.end(), '\n'), 1) << busy;
    // The refused run must add nothing to the folder beside the lock's own entry.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder / "data"), {}), 1);

    std::filesystem::remove_all(Folder / "assets");
    testing::internal::CaptureStderr();
    // The data folder is still locked, yet the message is about the assets, so that check comes
    // first.
    EXPECT_EQ(Run([](Engine&, Root&, int) { FAIL() << "a frame ran"; }), 1);
    const std::string missing = testing::internal::GetCapturedStderr();
    EXPECT_NE(missing.find("The asset folder"), std::string::npos) << missing;
    EXPECT_FALSE(Game);
}

TEST_F(DesktopHostTest, StopsWithOneLineWithoutADisplay)
{
    // Clears the variables through which SDL finds a display, and puts back those that were set,
    // even when the test leaves early. Otherwise the tests after it would run in a changed
    // environment.
    struct Unset
    {
        std::vector<std::pair<std::string, std::string>> Kept;
        Unset()
        {
            // The values are copied before anything is unset, as the pointers from getenv may not
            // outlive that.
            for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
                if (const char* value = std::getenv(name))
                    Kept.emplace_back(name, value);
            for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
                unsetenv(name);
        }
        ~Unset()
        {
            for (const auto& [name, value] : Kept)
                setenv(name.c_str(), value.c_str(), 1);
        }
    } unset;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run([](Engine&, Root&, int) { FAIL() << "a frame ran"; }), 1);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("hosttest: There is no display"), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_FALSE(Game);
}

// The driver set here need not be put back, as the fixture's constructor chooses offscreen again
// for the next test.
TEST_F(DesktopHostTest, StopsWithOneLineWithoutOpenGlEs)
{
    // SDL's dummy display opens windows but draws with nothing.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run([](Engine&, Root&, int) { FAIL() << "a frame ran"; }), 1);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("hosttest: OpenGL ES 3.0 is not available"), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
}

TEST_F(DesktopHostTest, AnswersHelpAndBadArgumentsWithoutOpeningAnything)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(Run([](Engine&, Root&, int) {}, {"--version"}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Host test 0.1\n");
    testing::internal::CaptureStderr();
    // The --data option comes before the bad one on the command line, so the missing folder at the
    // end shows that nothing is opened until all arguments have been accepted.
    EXPECT_EQ(Run([](Engine&, Root&, int) {}, {"--frames", "3"}), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("there is no option --frames"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Folder / "data"));
}

TEST(AssetFolder, PrefersTheInstalledFolderThenLooksBesideAndAboveTheProgram)
{
    const TemporaryFolder folder;
    const std::filesystem::path prefix = folder.Path / "home" / "local";
    std::filesystem::create_directories(prefix / "bin");
    std::filesystem::create_directories(folder.Path / "home" / "assets");
    // An assets folder two floors up is only a build tree's until the game is installed.
    EXPECT_EQ(FindAssetFolderFrom(prefix / "bin", "game"), folder.Path / "home" / "assets");

    // Once this folder exists it wins over the one two floors up, but only for the program whose
    // name it carries.
    std::filesystem::create_directories(prefix / "share" / "game" / "assets");
    // With the trailing slash the path's last part is empty and its parent is bin itself, so a
    // plain step up would end one folder short.
    EXPECT_EQ(FindAssetFolderFrom(prefix / "bin/", "game"), prefix / "share" / "game" / "assets");
    EXPECT_EQ(FindAssetFolderFrom(prefix / "bin", "other"), folder.Path / "home" / "assets");

    std::filesystem::remove_all(folder.Path / "home" / "assets");
    // The installed folder of "game" is still there but must not serve "other".
    EXPECT_THROW(FindAssetFolderFrom(prefix / "bin", "other"), std::runtime_error);
}

} // namespace
} // namespace brindle
