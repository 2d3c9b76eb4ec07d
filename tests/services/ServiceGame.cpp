/*
 * Builds a headless engine with in-memory files and local providers, puts the service features on
 * top and lets tests drive them frame by frame. The constructor's order matters: stores, web
 * requests and providers are installed first, then the outcomes and the context data are set, and
 * the features are initialized at the end. From then on Step makes the engine run frames, which
 * come back through OnFrame to execute and clean up the features. The outcome is read from the
 * console lines, the event log and the recorder's result lists.
 */
#include "services/ServiceGame.h"

#include "ecs/Group.h"
#include "engine/io/FileStore.h"
#include "engine/io/Links.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/WebRequests.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/timers/TimerFeature.h"
#include "generated/AppCleanupSystems.h"
#include "generated/GameCleanupSystems.h"
#include "generated/GameEventSystems.h"
#include "generated/ServiceCleanupSystems.h"
#include "generated/UiCleanupSystems.h"
#include "model/Dispatcher.h"
#include "model/Runtime.h"
#include "model/config/IRemoteConfig.h"
#include "model/config/IServiceConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/savegame/Savegame.h"
#include "platform/LocalProviders.h"
#include "platform/analytics/EventLog.h"
#include "platform/network/ConnectionProbe.h"
#include "services/ServiceProviders.h"
#include "services/ads/AdFeature.h"
#include "services/analytics/AnalyticsServiceWrapper.h"
#include "services/iap/IapFeature.h"
#include "services/internet/InternetConnectionFeature.h"
#include "services/notifications/PushNotificationsFeature.h"
#include "services/screens/BlockScreenFeature.h"
#include "services/tracking/TrackingFeature.h"

#include <fstream>
#include <sstream>

namespace brindle::testing
{
namespace
{

class TestServiceConfig final : public IServiceConfig
{
public:
    const std::string& MediationSdkKey() const override { return _key; }
    const Color& BannerColor() const override { return _color; }
    // The method hides the enum of the same name inside the class, so the return type needs its
    // namespace; in the body, lookup before :: skips functions and finds the enum.
    brindle::BannerPosition BannerPosition() const override { return BannerPosition::Bottom; }
    const std::string& AndroidAdUnitRewarded() const override { return _rewarded; }
    const std::string& AndroidAdUnitInterstitial() const override { return _interstitial; }
    const std::string& AndroidAdUnitBanner() const override { return _banner; }
    const std::string& iOSAdUnitRewarded() const override { return _rewarded; }
    const std::string& iOSAdUnitInterstitial() const override { return _interstitial; }
    const std::string& iOSAdUnitBanner() const override { return _banner; }
    const std::string& ChannelID() const override { return _channel; }
    const std::string& ChannelName() const override { return _channelName; }
    const std::string& ChannelDescription() const override { return _channelDescription; }

private:
    std::string _key = "local-key", _rewarded = "rewarded-unit", _interstitial = "interstitial-unit",
                _banner = "banner-unit", _channel = "idle", _channelName = "Idle earnings",
                _channelDescription = "When the tills are full";
    Color _color = Color::Hex(0xFFF8EC);
};

class TestRemoteConfig final : public IRemoteConfig
{
public:
    brindle::RemoteConfigData Data;
    const brindle::RemoteConfigData& RemoteConfigData() const override { return Data; }
};

// Searches depth first and returns the first match, testing an object before its children. An
// inactive object ends the search of its whole branch, so a name below a hidden panel is not
// found.
SceneObject* FindShown(SceneObject& object, std::string_view name)
{
    if (!object.ActiveInHierarchy())
        return nullptr;
    if (object.Name() == name)
        return &object;
    for (SceneObject* child : object.Children())
        if (SceneObject* found = FindShown(*child, name))
            return found;
    return nullptr;
}

// Writes down each result in the frame it comes, as the features that asked for it react to it.
class ResultRecorder final : public ecs::IExecuteSystem
{
public:
    ResultRecorder(Contexts& contexts, ServiceGame& game)
        : _rewarded(contexts.game.GetGroup(GameMatcher::RewardedAdResult())),
          _purchases(contexts.game.GetGroup(GameMatcher::IapPurchaseResult())),
          _app(contexts.app),
          _game(game)
    {}

    void Execute() override
    {
        for (GameEntity& e : _rewarded.GetEntities())
            _game.RewardedResults.emplace_back(e.id().Value, e.rewardedAdResult().Value);
        for (GameEntity& e : _purchases.GetEntities())
            _game.PurchaseResults.emplace_back(e.iapId().Value, e.iapPurchaseResult().Success);
        _game.RemoteConfigActivatedFrames += _app.isRemoteConfigActivated();
    }

private:
    ecs::Group<GameEntity>& _rewarded;
    ecs::Group<GameEntity>& _purchases;
    AppContext& _app;
    ServiceGame& _game;
};

// Gives an empty string when the file can't be opened. The path is relative, so the working
// directory must be the one that holds the assets folder.
std::string ReadAsset(const char* path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

ServiceGame::ServiceGame() : ServiceGame(Options{}) {}

ServiceGame::ServiceGame(Options options)
    : _engine(std::make_unique<brindle::Engine>(EngineOptions{.EchoConsole = false}))
{
    auto& engine = *_engine;
    engine.Console().AddSink([this](LogLevel, std::string_view line) { _lines.emplace_back(line); });
    auto& files = engine.Install<IFileStore>(std::make_unique<MemoryFileStore>());
    // The files go in before SettingsStore is built on top of them, so whatever a test supplies is
    // already there for it.
    for (const auto& [path, contents] : options.Files)
        files.Write(path, contents);
    auto& settings = engine.Install(std::make_unique<SettingsStore>(files, engine.Console()));
    settings.SetString(ConnectionProbe::ProbeAddressKey, options.ProbeAddress);
    if (options.Web)
        engine.Install<IWebRequests>(std::make_unique<CurlWebRequests>());
    else
        engine.Install<IWebRequests>(std::make_unique<OfflineWebRequests>());
    engine.Install<ILinks>(std::make_unique<LinkLog>());
    _binding = std::make_unique<EngineBinding>(*_contexts, engine);

    InstallLocalServiceProviders(
        engine, {.LocalStoreJson = ReadAsset("assets/services/LocalStore.json"), .SuspendGame = [this](bool suspend) {
                     ++(suspend ? Suspensions : Resumptions);
                     if (suspend)
                         _contexts->app.isAppPaused(true);
                     else
                         _contexts->app.isAppPaused(false);
                 }});
    // Set after the providers exist and before the features start. A misspelled provider or
    // outcome throws here, so a test can't go on with the default by mistake.
    for (const auto& [provider, outcome] : options.Outcomes)
        if (!SetOutcome(provider, outcome))
            throw std::invalid_argument("No such provider outcome: " + provider + " " + outcome);

    // What the start-up and the savegame put in place before these features run.
    Contexts& contexts = *_contexts;
    contexts.game.SetServiceConfig(std::make_shared<TestServiceConfig>());
    contexts.game.SetRemoteConfig(std::make_shared<TestRemoteConfig>());
    contexts.app.SetMainThreadDispatcher(std::make_shared<Dispatcher>());
    auto iap = std::make_shared<IapSavegame>();
    for (int id : options.BoughtIapIds)
        iap->BoughtIapIds.Add(id);
    contexts.game.SetIapSavegame(iap);
    auto record = std::make_shared<BrindlecourtSavegame>();
    record->ShopSavegame = std::make_shared<ShopSavegame>();
    contexts.game.SetGameSavegame(record);

    _systems = std::make_unique<ecs::Feature>("Services");
    _systems->Add<AnalyticsServiceInitializeSystem>(contexts);
    _systems->Add<SocialSdkFeature>(contexts);
    _systems->Add<TimerFeature>(contexts);
    _systems->Add<AdFeature>(contexts);
    _systems->Add<TrackingFeature>(contexts);
    _systems->Add<InternetConnectionFeature>(contexts);
    _systems->Add<BlockScreenFeature>(contexts);
    _systems->Add<IapFeature>(contexts);
    _systems->Add<PushNotificationsFeature>(contexts);
    // Comes after the service features, so it sees the results they leave in the same frame,
    // before the cleanup pass has run.
    _systems->Add<ResultRecorder>(contexts, *this);
    _systems->Add<GameEventSystems>(contexts);
    _systems->Add<GameCleanupSystems>(contexts);
    _systems->Add<UiCleanupSystems>(contexts);
    _systems->Add<AppCleanupSystems>(contexts);
    _systems->Add<ServiceCleanupSystems>(contexts);
    engine.SetRoot(Weak<IRoot>(this));
    _systems->Initialize();
}

ServiceGame::~ServiceGame()
{
    // The features tear down first, while the scene, the binding and the engine's services still
    // exist. The binding goes last here because it was built on the contexts and the engine, which
    // are destroyed as members after this body.
    _systems->TearDown();
    _systems.reset();
    _engine->Scene().DestroyAll();
    _binding.reset();
}

IFileStore& ServiceGame::Files()
{
    return _engine->Get<IFileStore>();
}

SettingsStore& ServiceGame::Settings()
{
    return _engine->Get<SettingsStore>();
}

EventLog& ServiceGame::Log()
{
    return _engine->Get<EventLog>();
}

LinkLog& ServiceGame::Links()
{
    // Holds because the constructor installed a LinkLog as ILinks; the cast itself checks nothing.
    return static_cast<LinkLog&>(_engine->Get<ILinks>());
}

void ServiceGame::OnFrame()
{
    // Work queued for the main thread runs before the features, so they see its effects in this
    // frame. Cleanup follows the whole execute pass, so a one-frame component lasts until the last
    // system has had its turn.
    _contexts->app.mainThreadDispatcher().Value->Run();
    _systems->Execute();
    _systems->Cleanup();
}

void ServiceGame::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        _engine->Frame(1.0 / 60);
}

void ServiceGame::Wait(double seconds)
{
    // Adding 0.5 rounds to the nearest frame instead of cutting off: 3.0 gives 180 frames, and
    // 0.01 gives 0.6 + 0.5 = 1.1, so 1 frame.
    Step(int(seconds * 60 + 0.5));
}

bool ServiceGame::IsShown(std::string_view object)
{
    for (SceneObject* root : _engine->Scene().TopLevel())
        if (FindShown(*root, object))
            return true;
    return false;
}

bool ServiceGame::Tap(std::string_view button)
{
    for (SceneObject* root : _engine->Scene().TopLevel())
        if (SceneObject* found = FindShown(*root, button))
        {
            // The press goes to a position, not to the object, so the layout has to be up to date
            // before the rectangle is read.
            UiSystem::Of(*_engine).ForceLayout();
            const Vector2 at = found->Require<RectTransform>().WorldRect().Center();
            _engine->Input().PointerDown(at);
            // A frame between press and release lets the engine see them as two inputs. The true
            // result means that the button was found and pressed, not that something reacted to
            // it.
            Step();
            _engine->Input().PointerUp(at);
            Step();
            return true;
        }
    return false;
}

int ServiceGame::CountLines(std::string_view text) const
{
    int count = 0;
    // Counts lines, not occurrences: a line that holds the text twice adds 1. The list starts in
    // the constructor, so start-up output is included.
    for (const auto& line : _lines)
        count += line.find(text) != std::string::npos;
    return count;
}

int ServiceGame::CountEvents(std::string_view text)
{
    int count = 0;
    std::istringstream lines(Log().Contents());
    for (std::string line; std::getline(lines, line);)
        count += line.find(text) != std::string::npos;
    return count;
}

// Turns the rejection of an unknown provider or outcome into false; other exceptions pass through.
bool ServiceGame::SetOutcome(std::string_view provider, std::string_view outcome)
{
    try
    {
        LocalProviders::Of(*_engine).Set(provider, outcome);
        return true;
    }
    catch (const std::invalid_argument&)
    {
        return false;
    }
}

} // namespace brindle::testing
