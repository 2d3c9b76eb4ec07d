/*
 * Finds the assets, opens an SDL window with an OpenGL ES context and drives the engine in it
 * until it quits. Run parses the arguments, builds up a Session step by step and hands it to
 * RunFrames, which turns events into input or pauses, applies the device's settings and draws. The
 * engine gets its time from a ManualClock that is set by hand here, so that a pause or resume can
 * carry the moment it belongs to. Window, letterbox and clock live in the Session, which closes
 * them on the way out.
 */
#include "engine/host/DesktopHost.h"

#include "engine/audio/Audio.h"
#include "engine/host/AwayDetector.h"
#include "engine/host/Device.h"
#include "engine/host/FramePacer.h"
#include "engine/host/Letterbox.h"
#include "engine/io/Clipboard.h"
#include "engine/io/DataDirectory.h"
#include "engine/io/FileStore.h"
#include "engine/io/Haptics.h"
#include "engine/io/Links.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/SystemTimeZone.h"
#include "engine/io/WebRequests.h"
#include "engine/render/GlContext.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <random>
#include <thread>

namespace brindle
{

namespace
{

// Letters, digits and function keys are mapped by their distance from the first of their run:
// SDLK_c is SDLK_a + 2 and gives Key::A + 2. Key must therefore list each run without gaps and in
// SDL's order.
Key MapKey(SDL_Keycode code)
{
    if (code >= SDLK_a && code <= SDLK_z)
        return Key(int(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return Key(int(Key::Digit0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return Key(int(Key::F1) + (code - SDLK_F1));
    switch (code)
    {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    default: return Key::Unknown;
    }
}

unsigned MapModifiers(Uint16 modifiers)
{
    unsigned result = NoModifier;
    if (modifiers & KMOD_SHIFT)
        result |= Shift;
    if (modifiers & KMOD_CTRL)
        result |= Control;
    if (modifiers & KMOD_ALT)
        result |= Alt;
    return result;
}

PointerButton MapButton(Uint8 button)
{
    switch (button)
    {
    case SDL_BUTTON_RIGHT: return PointerButton::Secondary;
    case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
    default: return PointerButton::Primary;
    }
}

UtcTime SystemNow()
{
    return SystemClock().Now();
}

} // namespace

// A folder that was given is taken or refused, with no search behind it, so a mistyped --assets
// doesn't quietly load other content.
std::filesystem::path FindAssetFolder(const std::optional<std::filesystem::path>& given, const std::string& program)
{
    if (given)
    {
        if (!std::filesystem::is_directory(*given))
            throw std::runtime_error(fmt::format("The asset folder {} is missing", given->string()));
        return std::filesystem::absolute(*given);
    }
    // The working directory stands in when SDL can't tell where the program sits. The string from
    // SDL_GetBasePath is the caller's to free, once base has its copy.
    std::filesystem::path base = std::filesystem::current_path();
    if (char* found = SDL_GetBasePath())
    {
        base = found;
        SDL_free(found);
    }
    return FindAssetFolderFrom(base, program);
}

std::filesystem::path FindAssetFolderFrom(const std::filesystem::path& programFolder, const std::string& program)
{
    // A path such as /opt/game/bin/ has no file name, and its parent_path is /opt/game/bin rather
    // than /opt/game. Dropping the last separator first makes each later parent_path climb one
    // real folder.
    std::filesystem::path folder = programFolder.lexically_normal();
    if (!folder.has_filename())
        folder = folder.parent_path();
    // Installed: first, so that an unrelated assets/ folder above bin/ is never taken for ours.
    const std::filesystem::path installed = folder.parent_path() / "share" / program / "assets";
    // From /opt/game/bin and the program demo this is /opt/game/share/demo/assets. An empty name
    // would make it /opt/game/share/assets, so it is not tried.
    if (!program.empty() && std::filesystem::is_directory(installed))
        return installed;
    // Beside the program, or a few folders up from a build folder inside the source tree.
    for (int up = 0; up <= 3 && !folder.empty(); ++up, folder = folder.parent_path())
        if (std::filesystem::is_directory(folder / "assets"))
            return folder / "assets";
    throw std::runtime_error(fmt::format("The asset folder is missing: none at {}; name one with --assets DIR",
                                         (programFolder / "assets").string()));
}

// Owns what one Run opens. Members go in reverse order after the destructor's body, so SdlGuard,
// declared first, goes last: engine, context, window and the data folder's lock are gone before
// SDL_Quit. Keep a member that needs SDL at its end below SdlGuard.
struct DesktopHost::Session
{
    // Shuts SDL down on every way out.
    struct Sdl
    {
        ~Sdl() { SDL_Quit(); }
    } SdlGuard;
    std::unique_ptr<DataDirectoryLock> Lock;
    SDL_Window* Window = nullptr;
    SDL_GLContext Context = nullptr;
    std::shared_ptr<ManualClock> Clock;
    std::unique_ptr<brindle::Engine> Engine;
    // Points at the Device that the engine owns, so it is valid only while Engine lives.
    Device* Settings = nullptr;
    Letterbox Box;
    Vector2Int Drawable{};
    // True only for a pause that goAway made, so that comeBack leaves a pause from elsewhere
    // alone.
    bool MinimisedPause = false;
    bool TextInput = false;
    // This and KeepScreenOn remember what SDL was last told, so that it is called only on a
    // change. The -1 makes the first frame apply KeepScreenOn whether it is on or off.
    int SwapInterval = -1;
    int KeepScreenOn = -1;

    ~Session()
    {
        // The engine's renderer and sounds go while their context and device are still there.
        Engine.reset();
        if (Context)
            SDL_GL_DeleteContext(Context);
        if (Window)
            SDL_DestroyWindow(Window);
    }
};

DesktopHost::DesktopHost(HostOptions options)
    : _options(std::move(options)),
      _commandLine(_options.Program, _options.Title, _options.Version, _options.Summary),
      _wallClock(&SystemNow)
{
    // The callbacks only record the folders, which Run reads after parsing. Parse catches what
    // they throw, so an empty --data= ends the program with the reason and exit code 2.
    _commandLine.AddOption("--data", "DIR", "Keeps the player's files in DIR rather than the user's data folder.",
                           [this](std::string_view value) {
                               if (value.empty())
                                   throw std::invalid_argument("the folder's name is empty");
                               _dataFolder = std::filesystem::path(value);
                           });
    _commandLine.AddOption("--assets", "DIR", "Reads the game's content from DIR.", [this](std::string_view value) {
        if (value.empty())
            throw std::invalid_argument("the folder's name is empty");
        _assetFolder = std::filesystem::path(value);
    });
}

DesktopHost::~DesktopHost() = default;

// A bad argument or a call for help returns before a Session exists, so no folder is locked and no
// window opens. After that a std::exception from any step, the game's start included, gives exit
// code 1.
int DesktopHost::Run(int argc, const char* const* argv, const Start& start)
{
    const auto parsed = _commandLine.Parse(argc, argv);
    if (!parsed.Run)
    {
        std::fputs(parsed.Message.c_str(), parsed.ExitCode == 0 ? stdout : stderr);
        if (!parsed.Message.ends_with('\n'))
            std::fputc('\n', parsed.ExitCode == 0 ? stdout : stderr);
        return parsed.ExitCode;
    }

    try
    {
        Session session;
        HostPaths paths;
        paths.Assets = FindAssetFolder(_assetFolder, _options.Program);
        paths.Data = ChooseDataDirectory(_dataFolder, _options.Organisation, _options.Title);
        session.Lock = std::make_unique<DataDirectoryLock>(paths.Data);

        // Touches arrive as mouse events marked as touch: one pointer either way.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        if (!asked)
        {
            // Only the kinds of display that are there are tried, so that a missing one says nothing.
            std::string drivers;
            if (std::getenv("DISPLAY"))
                drivers = "x11";
            if (std::getenv("WAYLAND_DISPLAY"))
                drivers += drivers.empty() ? "wayland" : ",wayland";
            if (drivers.empty())
                throw std::runtime_error(
                    "There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
            SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
        }
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(fmt::format("There is no display to open a window on: {}", SDL_GetError()));
        // Without a display SDL falls back to drawing nowhere; that is only wanted when asked for by name.
        const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        // The whole of SDL_VIDEODRIVER is compared with the driver in use, so a list that merely
        // contains offscreen does not count as asking for it.
        if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && (!asked || driver != asked))
            throw std::runtime_error(fmt::format("There is no display to open a window on: only {} answered", driver));

        // GL attributes take effect when a window is created, so they are set ahead of open() here
        // and again before the second try.
        GlContext::PrepareWindowAttributes(true);

        // These values stand when neither query succeeds: half the aspect, so 540 by 960 for the
        // default 1080 by 1920. The usable bounds are asked for first because they leave out task
        // bars and docks.
        SDL_Rect usable{0, 0, _options.Aspect.x / 2, _options.Aspect.y / 2};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
            SDL_GetDisplayBounds(0, &usable);
        const Vector2Int size = StartingWindowSize({usable.w, usable.h}, _options.Aspect);
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        const auto open = [&] {
            return SDL_CreateWindow(_options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                    size.y, flags);
        };
        session.Window = open();
        if (!session.Window)
        {
            // Smooth edges are worth asking for, not worth failing for.
            GlContext::PrepareWindowAttributes(false);
            session.Window = open();
        }
        if (!session.Window)
            throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available for a window: {}", SDL_GetError()));
        session.Context = SDL_GL_CreateContext(session.Window);
        if (!session.Context)
            throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
        SDL_GL_MakeCurrent(session.Window, session.Context);
        // A context may be created and still be too old, so its version is read back. Starting
        // from 0 means that a driver which doesn't know the query, and so writes nothing, is
        // refused as well.
        GLint major = 0;
        glGetIntegerv(GL_MAJOR_VERSION, &major);
        if (major < 3)
            throw std::runtime_error("OpenGL ES 3.0 is not available: the driver offers an older version");
        _window = session.Window;

        // The picture keeps the aspect and fills the window's width or height.
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(session.Window, &width, &height);
        session.Drawable = {width, height};
        session.Box = Letterbox::Fit(session.Drawable, _options.Aspect);

        session.Clock = std::make_shared<ManualClock>(_wallClock());
        EngineOptions engineOptions;
        // The desktop game is not a repeatable run: each start draws other numbers.
        engineOptions.Seed = (std::uint64_t(std::random_device()()) << 32) | std::random_device()();
        engineOptions.Clock = session.Clock;
        engineOptions.TimeZone = std::make_shared<SystemTimeZone>();
        engineOptions.ScreenSize = session.Box.Size;
        session.Engine = std::make_unique<Engine>(engineOptions);
        Engine& engine = *session.Engine;
        engine.SetSafeArea(Rect{0.0f, 0.0f, float(session.Box.Size.x), float(session.Box.Size.y)});

        auto device = std::make_unique<Device>();
        device->AppVersion = _options.Version;
        device->IsDevelopmentBuild = _options.IsDevelopmentBuild;
        session.Settings = &engine.Install(std::move(device));
        auto& files = engine.Install<IFileStore>(std::make_unique<DirectoryFileStore>(paths.Data));
        engine.Install(std::make_unique<SettingsStore>(files, engine.Console()));
        engine.Install<IWebRequests>(std::make_unique<CurlWebRequests>());
        engine.Install<ILinks>(std::make_unique<SystemLinks>());
        engine.Install<IClipboard>(std::make_unique<SystemClipboard>());
        engine.Install<IHaptics>(std::make_unique<DesktopHaptics>());
        engine.Install(std::make_unique<Audio>(engine.Console(), engine.Time()));

        // The start function may be empty. It runs once the services are installed and before
        // TellPicture, so picture listeners that it adds still hear of the first picture.
        if (start)
            start(engine, paths);
        TellPicture(session);
        RunFrames(session);
        _window = nullptr;
        return engine.ExceptionCount() > 0 ? 1 : 0;
    }
    catch (const std::exception& error)
    {
        _window = nullptr;
        std::fprintf(stderr, "%s: %s\n", _options.Program.c_str(), error.what());
        return 1;
    }
}

// Listeners get the distance from the bottom: in a drawable 1000 high, a picture 700 high that
// starts 100 from the top has y = 1000 - 100 - 700 = 200. Drawable and Box must both be up to date
// before the call.
void DesktopHost::TellPicture(Session& session)
{
    // GL counts from the bottom of the window; the letterbox from the top.
    const Rect picture{float(session.Box.Origin.x),
                       float(session.Drawable.y - session.Box.Origin.y - session.Box.Size.y), float(session.Box.Size.x),
                       float(session.Box.Size.y)};
    for (const auto& listener : _pictureListeners)
        listener(session.Drawable, picture);
}

// glClear obeys the scissor but not the viewport, so the grey needs the scissor test to stay
// inside the picture. The test is switched off at the end, or later drawing would be cut to that
// rectangle too.
void DesktopHost::ClearWithoutRenderer(Session& session)
{
    // Until the game draws, black bars and an even grey where its picture goes.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, session.Drawable.x, session.Drawable.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(session.Box.Origin.x, session.Drawable.y - session.Box.Origin.y - session.Box.Size.y, session.Box.Size.x,
              session.Box.Size.y);
    glClearColor(0.2f, 0.2f, 0.22f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void DesktopHost::RunFrames(Session& session)
{
    Engine& engine = *session.Engine;
    Input& input = engine.Input();
    Device& device = *session.Settings;
    AwayDetector away;
    FramePacer pacer(device.TargetFrameRate);
    auto lastFrame = FramePacer::Clock::now();
    const Vector2Int aspect = _options.Aspect;

    // SDL may start with text input on while session.TextInput starts false. Switching it off
    // makes the two agree, so the comparison in the loop works from the first frame.
    SDL_StopTextInput();

    // Events come in window units and the letterbox works in pixels. With a window 540 units wide
    // and a drawable of 1080 pixels the scale is 2, so x = 100 becomes 200 before Box maps it. A
    // window size of 0 gives scale 1 instead of a division by zero.
    auto windowToScreen = [&](int x, int y) {
        int pointsWide = 0, pointsHigh = 0;
        SDL_GetWindowSize(session.Window, &pointsWide, &pointsHigh);
        const Vector2 scale{pointsWide > 0 ? float(session.Drawable.x) / float(pointsWide) : 1.0f,
                            pointsHigh > 0 ? float(session.Drawable.y) / float(pointsHigh) : 1.0f};
        return session.Box.ToScreen(Vector2(float(x), float(y)) * scale);
    };
    // TellPicture reads session.Drawable and session.Box, so both are stored before it is called.
    // The engine gets its new size first as well, so a listener that asks the engine finds the
    // size it was told about.
    auto resize = [&] {
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(session.Window, &width, &height);
        session.Drawable = {width, height};
        const Letterbox box = Letterbox::Fit(session.Drawable, aspect);
        if (box == session.Box)
            return;
        session.Box = box;
        engine.SetScreenSize(box.Size);
        engine.SetSafeArea(Rect{0.0f, 0.0f, float(box.Size.x), float(box.Size.y)});
        TellPicture(session);
    };
    // The clock is set first, so the pause is dated now and not at the last frame. A second event,
    // such as hidden after minimised, finds the engine paused and does nothing. With
    // RunInBackground the game simply carries on.
    auto goAway = [&] {
        if (engine.IsPaused() || device.RunInBackground)
            return;
        session.Clock->Set(_wallClock());
        input.LoseFocus();
        engine.Pause();
        session.MinimisedPause = true;
    };
    // The away detector and lastFrame start anew here. Otherwise the next frame would report the
    // minimised time as another absence and hand it to the engine as one huge step.
    auto comeBack = [&] {
        if (!session.MinimisedPause)
            return;
        session.MinimisedPause = false;
        session.Clock->Set(_wallClock());
        engine.Resume();
        away.Reset();
        lastFrame = FramePacer::Clock::now();
    };

    bool quit = false;
    while (!quit)
    {
        SDL_Event event;
        while (!quit && SDL_PollEvent(&event))
        {
            switch (event.type)
            {
            case SDL_QUIT: quit = true; break;
            case SDL_APP_LOWMEMORY: engine.LowMemory(); break;
            case SDL_APP_WILLENTERBACKGROUND: goAway(); break;
            case SDL_APP_DIDENTERFOREGROUND: comeBack(); break;
            case SDL_WINDOWEVENT:
                switch (event.window.event)
                {
                case SDL_WINDOWEVENT_SIZE_CHANGED: resize(); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: goAway(); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED: comeBack(); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: input.LoseFocus(); break;
                default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            {
                const Vector2 at = windowToScreen(event.button.x, event.button.y);
                const bool touch = event.button.which == SDL_TOUCH_MOUSEID;
                if (event.type == SDL_MOUSEBUTTONDOWN)
                    input.PointerDown(at, MapButton(event.button.button), touch);
                else
                    input.PointerUp(at, MapButton(event.button.button), touch);
                break;
            }
            case SDL_MOUSEMOTION:
                input.PointerMove(windowToScreen(event.motion.x, event.motion.y),
                                  event.motion.which == SDL_TOUCH_MOUSEID);
                break;
            case SDL_MOUSEWHEEL:
            {
                // A flipped wheel reports reversed directions, and the factor -1 turns them back.
                // The place is the pointer's current one, in the same window units as the button
                // events.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                input.Wheel(Vector2(event.wheel.preciseX, event.wheel.preciseY) * flip, windowToScreen(x, y));
                break;
            }
            case SDL_KEYDOWN:
            {
                const Key key = MapKey(event.key.keysym.sym);
                const unsigned modifiers = MapModifiers(event.key.keysym.mod);
                input.KeyDown(key, modifiers, event.key.repeat != 0);
                // A phone's back button is the desktop's Escape.
                if (key == Key::Escape)
                    input.KeyDown(Key::Back, modifiers, event.key.repeat != 0);
                break;
            }
            case SDL_KEYUP:
            {
                const Key key = MapKey(event.key.keysym.sym);
                input.KeyUp(key);
                if (key == Key::Escape)
                    input.KeyUp(Key::Back);
                break;
            }
            case SDL_TEXTINPUT: input.TextInput(event.text.text); break;
            default: break;
            }
        }
        // Tested before the pause below, so a paused game can be closed too, and no further frame
        // is drawn after a quit.
        if (quit || engine.IsQuitRequested())
            break;

        if (engine.IsPaused())
        {
            // Minimised: nothing runs until the window comes back or the app is closed. Events, a signal's
            // quit included, wake the wait; the time-out only bounds how late a signal that came just before it
            // is seen.
            SDL_WaitEventTimeout(nullptr, 5000);
            // With a null event the wait leaves what woke it in the queue, so the polling loop
            // above picks it up.
            continue;
        }

        const UtcTime wall = _wallClock();
        // With frames at 12:00:00 and 12:00:05 the gap of 5 seconds is over the Threshold of 2.
        // The clock reads 12:00:00 for the pause and 12:00:05 for the resume, so the engine sees a
        // pause of 5 seconds.
        if (const auto wentAway = away.Check(wall))
        {
            session.Clock->Set(*wentAway);
            engine.Pause();
            session.Clock->Set(wall);
            engine.Resume();
        }
        session.Clock->Set(wall);

        if (device.VSyncCount != session.SwapInterval)
        {
            session.SwapInterval = device.VSyncCount;
            SDL_GL_SetSwapInterval(device.VSyncCount > 0 ? 1 : 0);
        }
        if (int(device.KeepScreenOn) != session.KeepScreenOn)
        {
            session.KeepScreenOn = int(device.KeepScreenOn);
            device.KeepScreenOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        }
        if (input.WantsTextInput() != session.TextInput)
        {
            session.TextInput = input.WantsTextInput();
            session.TextInput ? SDL_StartTextInput() : SDL_StopTextInput();
        }
        // Under vsync the swap itself holds the frame back, so the pacer is given 0 in place of
        // the target rate. Both settings are read again each frame, so the game may change them
        // while it runs.
        pacer.SetRate(device.VSyncCount > 0 ? 0 : device.TargetFrameRate);

        const auto now = FramePacer::Clock::now();
        const double seconds = std::chrono::duration<double>(now - lastFrame).count();
        lastFrame = now;

        // Drawing may have left another framebuffer bound since the last frame. Number 0 is the
        // window's own, where the clear and the engine's frame have to land.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!engine.HasRenderer())
            ClearWithoutRenderer(session);
        engine.Frame(seconds);
        SDL_GL_SwapWindow(session.Window);

        // The time is read afresh after the swap, so the pacer's wait takes in what drawing and
        // swapping have already used.
        std::this_thread::sleep_for(pacer.Wait(FramePacer::Clock::now()));
    }

    // The loop may end after a long pause in which the clock stood still, so it is brought up to
    // the present before the engine is told to quit.
    session.Clock->Set(_wallClock());
    engine.Quit();
}

} // namespace brindle
