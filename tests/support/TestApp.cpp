/*
 * Builds an engine from in-memory and silent services, starts the real game on it and drives it
 * frame by frame. The constructor installs the services but starts no game; Start places the root
 * object, and Root, Contexts and IsAppRunning throw before that and after Stop. RunFor, RunUntil
 * and Tap all go through Frame, which moves the manual clock and the engine together. The engine
 * takes over what is installed, and the class keeps plain pointers to the two file stores and the
 * root object, which it does not own.
 */
#include "support/TestApp.h"

#include "app/AppController.h"
#include "app/Game.h"
#include "app/SceneRoot.h"
#include "economy/restaurantbuy/RestaurantBuyViews.h"
#include "engine/audio/Audio.h"
#include "engine/io/Clipboard.h"
#include "engine/io/Haptics.h"
#include "engine/io/Links.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ViewButton.h"
#include "model/GameAssets.h"
#include "platform/ads/AdMediation.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>

namespace brindle::testing
{
namespace
{

UtcTime StartTime()
{
    // A fixed start, noon UTC on a Monday, so that what depends on the date comes out the same on
    // each run.
    UtcTime start;
    ParseUtcTime("2026-01-05T12:00:00Z", start);
    return start;
}

} // namespace

std::unique_ptr<MemoryFileStore> TestApp::ShippedAssets()
{
    // Tests run in the project's folder.
    const std::filesystem::path folder = "assets";
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error("The tests must run in the project's folder, beside assets/");
    auto store = std::make_unique<MemoryFileStore>();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        if (!entry.is_regular_file())
            continue;
        // Names are relative to the folder and use forward slashes: assets/restaurants/A.json is
        // stored as restaurants/A.json.
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        // Leaves out hidden files and whatever lies in hidden folders, at the top (".x") or deeper
        // ("a/.x").
        if (name.starts_with('.') || name.find("/.") != std::string::npos)
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream contents;
        contents << file.rdbuf();
        store->Write(name, contents.str());
    }
    return store;
}

TestApp::TestApp(std::unique_ptr<MemoryFileStore> assets, Vector2Int screen, bool development,
                 std::shared_ptr<ITimeZone> zone)
    : _clock(std::make_shared<ManualClock>(StartTime()))
{
    _engine = std::make_unique<brindle::Engine>(EngineOptions{.Seed = 1,
                                                              .Clock = _clock,
                                                              .TimeZone = std::move(zone),
                                                              .ScreenSize = screen,
                                                              .EchoConsole = false,
                                                              .Development = development});
    // The files go in first because the settings store is built on them. The cast holds since the
    // object installed is the MemoryFileStore made here.
    _files = &static_cast<MemoryFileStore&>(_engine->Install<IFileStore>(std::make_unique<MemoryFileStore>()));
    _engine->Install(std::make_unique<SettingsStore>(*_files, _engine->Console()));
    _engine->Install<ILinks>(std::make_unique<LinkLog>());
    // Silent sound that still keeps time, and vibrations that are only counted, as in a headless run.
    _engine->Install(std::make_unique<Audio>(_engine->Console(), _engine->Time(), true));
    _engine->Install<IHaptics>(std::make_unique<DesktopHaptics>());
    _engine->Install<IClipboard>(std::make_unique<MemoryClipboard>());
    // Taken before the move below, which leaves the unique_ptr null.
    _assets = assets.get();
    _engine->Install(std::make_unique<GameAssets>(std::move(assets)));
    _engine->Install<IAdMediation>(std::make_unique<LocalAdMediation>(_engine->Console(), _engine->Time()));
}

TestApp::~TestApp() = default;

SettingsStore& TestApp::Settings()
{
    return _engine->Get<SettingsStore>();
}

LocalAdMediation& TestApp::Mediation()
{
    // The cast is unchecked and relies on the constructor having installed this very type; Links()
    // does the same.
    return static_cast<LocalAdMediation&>(_engine->Get<IAdMediation>());
}

LinkLog& TestApp::Links()
{
    return static_cast<LinkLog&>(_engine->Get<ILinks>());
}

void TestApp::Start()
{
    _root = &StartGame(*_engine, std::unique_ptr<IFileStore>());
}

void TestApp::Stop()
{
    // Clearing the pointer makes a second Stop do nothing and lets Root() throw instead of
    // returning a destroyed object.
    if (_root)
        _root->DestroyImmediate();
    _root = nullptr;
}

SceneRoot& TestApp::Root()
{
    if (!_root)
        throw std::logic_error("The game has not been started");
    return _root->Require<SceneRoot>();
}

Contexts& TestApp::Contexts()
{
    auto* contexts = Root().RunContexts();
    if (!contexts)
        throw std::logic_error("The run has ended");
    return *contexts;
}

bool TestApp::IsAppRunning()
{
    // False while the root has another kind of controller or none, since a dynamic_cast of null
    // gives null.
    return dynamic_cast<AppController*>(Root().Controller()) != nullptr;
}

void TestApp::Frame(double seconds)
{
    // The clock moves first, so that the frame already sees the new time.
    _clock->Advance(seconds);
    _engine->Frame(seconds);
}

void TestApp::RunFor(double seconds)
{
    // The small margin absorbs rounding in the sum of 1/60 steps: 0.5 s gives 30 frames, where a
    // sum just under 0.5 would otherwise add a 31st.
    for (double run = 0.0; run < seconds - 1e-9; run += 1.0 / 60.0)
        Frame();
}

bool TestApp::RunUntil(const std::function<bool()>& done, double maxSeconds)
{
    // The condition is asked before each frame, so one that already holds costs no frame and
    // leaves the clock alone.
    for (double run = 0.0; run < maxSeconds; run += 1.0 / 60.0)
    {
        if (done())
            return true;
        Frame();
    }
    // Asks once more, as the last frame may have fulfilled it.
    return done();
}

void TestApp::Tap(const SceneObject& object)
{
    const Vector2 at = object.Require<RectTransform>().WorldRect().Center();
    // Press and release both come before the single frame, so no time passes between them.
    _engine->Input().PointerDown(at);
    _engine->Input().PointerUp(at);
    Frame();
}

SceneObject* TestApp::Visible(std::string_view path)
{
    // Null before Start too, so a caller may ask at any time.
    SceneObject* object = _root ? _root->Find(path) : nullptr;
    return object && object->ActiveInHierarchy() ? object : nullptr;
}

void TestApp::AcceptConsent()
{
    SceneObject* accept = Visible("Consent/Popup/Panel/Body/Row/Button Accept");
    if (!accept)
        throw std::logic_error("The consent popup is not showing");
    Tap(*accept);
    RunFor(0.5);
}

void TestApp::StartAndWaitForGame(bool openFirstVisit)
{
    Start();
    // The popup can be seen only after the root's first frame. It is looked for just once, here.
    Frame();
    if (Visible("Consent/Popup"))
        AcceptConsent();
    if (!RunUntil([&] { return !Visible("LoadingScreen/Screen"); }, 30.0))
        throw std::runtime_error("The loading screen did not go within 30 s");
    // A first visit opens behind its grand-opening panel, which the player taps away.
    if (!openFirstVisit)
        return;
    Frame();
    for (SceneObject* top : Engine().Scene().TopLevel())
        if (auto* panel = top->GetInChildren<RestaurantOpenUiView>())
            if (ViewButton* open = panel->OpenButton.Get())
            {
                // Tap already runs a frame; another follows before the test goes on. Only the
                // first panel found with its button set is tapped.
                Tap(open->Object());
                Frame();
                break;
            }
}

void TestApp::StartApplication()
{
    // Written before Start, so that the run begins with the consent in place.
    Settings().SetInt("GDPRConsent", 1);
    Start();
    if (!RunUntil([&] { return IsAppRunning(); }, 5.0))
        throw std::runtime_error("The application did not take over within 5 s");
}

} // namespace brindle::testing
