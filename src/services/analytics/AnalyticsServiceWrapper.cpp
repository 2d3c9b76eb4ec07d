/*
 * Brings up the analytics SDK, then fetches and activates the remote configuration, and separately
 * starts the social SDK. Control runs as a chain of callbacks: the dependency check queues jobs on
 * the main-thread dispatcher, the jobs store the app and set the config defaults, and the callback
 * of the defaults starts the first fetch. A finished fetch either activates the values or
 * schedules another try until the retry limit. The wrapper's callbacks hold it weakly, so one that
 * arrives after its owner is gone does nothing.
 */
#include "services/analytics/AnalyticsServiceWrapper.h"

#include "engine/Engine.h"
#include "engine/io/SettingsStore.h"
#include "generated/Contexts.h"
#include "model/Dispatcher.h"
#include "model/Runtime.h"
#include "model/config/IRemoteConfig.h"
#include "platform/analytics/Analytics.h"
#include "services/tracking/TrackingService.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace brindle
{
namespace
{

Console& Log(Contexts& contexts)
{
    return EngineOf(contexts).Console();
}

IRemoteConfigService& RemoteConfigInstance(Contexts& contexts)
{
    return EngineOf(contexts).Get<IRemoteConfigService>();
}

const RemoteConfigData& RemoteConfigDataOf(Contexts& contexts)
{
    return contexts.game.remoteConfig().Value->RemoteConfigData();
}

} // namespace

void AnalyticsServiceWrapper::Init()
{
    // Read here, on the main thread: the worker gets the dispatcher and nothing else of the game.
    std::shared_ptr<Dispatcher> dispatcher = _contexts.app.mainThreadDispatcher().Value;
    // weak_from_this needs a shared_ptr that owns the wrapper, as AnalyticsServiceInitializeSystem
    // gives it with make_shared; without one the locks below fail and startup ends here.
    std::weak_ptr<AnalyticsServiceWrapper> self = weak_from_this();
    EngineOf(_contexts).Get<IAnalyticsSdk>().CheckAndFixDependencies([dispatcher, self](DependencyStatus status) {
        // Any other status only logs an error: the initialized flag is not raised and no remote
        // config fetch follows from here.
        if (status == DependencyStatus::Available)
        {
            // The weak pointer is locked inside the queued job and not on the worker, so the last
            // owner of the wrapper can't end up being released there.
            dispatcher->Enqueue([self] {
                if (auto wrapper = self.lock())
                    wrapper->SetAnalyticsServiceInit(*wrapper->_contexts.app.mainThreadDispatcher().Value);
            });
            dispatcher->Enqueue([self] {
                if (auto wrapper = self.lock())
                    wrapper->InitializeModules();
            });
        }
        else
            dispatcher->Enqueue([self, status] {
                if (auto wrapper = self.lock())
                    Log(wrapper->_contexts)
                        .LogError(fmt::format("Could not resolve all analytics dependencies: {}",
                                              DependencyStatusName(status)));
            });
    });
}

void AnalyticsServiceWrapper::SetAnalyticsServiceInit(Dispatcher&)
{
    // Stored before the flag goes up, so code that reacts to the flag finds App() filled.
    _app = EngineOf(_contexts).Get<IAnalyticsSdk>().DefaultApp();
    Log(_contexts).Log("Analytics service initialized");
    _contexts.app.isAnalyticsServiceInit(true);
}

void AnalyticsServiceWrapper::InitializeModules()
{
    InitializeRemoteConfig();
}

void AnalyticsServiceWrapper::InitializeRemoteConfig()
{
    Log(_contexts).Log("InitializeRemoteConfig");
    auto& remoteConfig = RemoteConfigInstance(_contexts);
    // Set before SetDefaults, because the callback below starts a fetch that reads this field,
    // which is zero until now.
    _cacheExpiration = remoteConfig.DefaultCacheExpiration();
    std::weak_ptr<AnalyticsServiceWrapper> self = weak_from_this();
    remoteConfig.SetDefaults(RemoteConfigDataOf(_contexts).GetDefaults(), [self] {
        if (auto wrapper = self.lock())
            wrapper->FetchRemoteConfigAsync();
    });
}

void AnalyticsServiceWrapper::FetchRemoteConfigAsync(std::chrono::milliseconds cacheExpiration, int currentRetry)
{
    Log(_contexts).Log("FetchRemoteConfigAsync");
    std::weak_ptr<AnalyticsServiceWrapper> self = weak_from_this();
    RemoteConfigInstance(_contexts).Fetch(cacheExpiration, [self, currentRetry](TaskStatus status) {
        if (auto wrapper = self.lock())
            wrapper->FetchComplete(status, currentRetry);
    });
}

// The service's last fetch status decides the outcome; the task status is only logged. A fetch
// still pending is therefore retried like a failed one.
void AnalyticsServiceWrapper::FetchComplete(TaskStatus status, int currentRetry)
{
    const ConfigInfo info = RemoteConfigInstance(_contexts).Info();
    Log(_contexts).Log(fmt::format("FetchComplete - Retries: {} - TaskStatus: {} - LastFetchStatus: {}", currentRetry,
                                   TaskStatusName(status), FetchStatusName(info.LastFetchStatus)));
    if (info.LastFetchStatus == FetchStatus::Success)
    {
        ActivateConfig(info);
        return;
    }
    LogFailureOrPending(info);
    RescheduleFetch(currentRetry);
}

// Only logs. A failure for a reason not listed here prints nothing, and FetchComplete reschedules
// it all the same.
void AnalyticsServiceWrapper::LogFailureOrPending(const ConfigInfo& info)
{
    Console& console = Log(_contexts);
    if (info.LastFetchStatus == FetchStatus::Pending)
        console.Log("Latest Fetch call still pending...");
    else if (info.LastFetchFailureReason == FetchFailureReason::Throttled)
        console.Log(fmt::format("Fetch throttled until {:%Y-%m-%d %H:%M:%S}", info.ThrottledEndTime));
    else if (info.LastFetchFailureReason == FetchFailureReason::Error)
        console.Log("Fetch failed for unknown reason");
}

// currentRetry counts the retries already made, from 0. With the limit of 15, a failure at 14
// schedules retry 15 and a failure at 15 stops, so one chain makes at most 16 fetches with 15
// waits of 20 s between them, 300 s of waiting in all.
void AnalyticsServiceWrapper::RescheduleFetch(int currentRetry)
{
    Console& console = Log(_contexts);
    if (currentRetry >= MaxRetryCount)
    {
        console.LogWarning(
            fmt::format("Hit maximum retry count ({}) for fetching the remote config. Stopping.", MaxRetryCount));
        return;
    }
    console.Log(fmt::format("Rescheduling remote config fetch in {}s.", TimeBetweenRetries));
    std::weak_ptr<AnalyticsServiceWrapper> self = weak_from_this();
    RemoteConfigInstance(_contexts).ContinueAfter(TimeBetweenRetries, [self, currentRetry] {
        if (auto wrapper = self.lock())
            wrapper->FetchRemoteConfigAsync(wrapper->_cacheExpiration, currentRetry + 1);
    });
}

void AnalyticsServiceWrapper::ActivateConfig(const ConfigInfo& info)
{
    std::weak_ptr<AnalyticsServiceWrapper> self = weak_from_this();
    // The fetch time is copied because info is a local of FetchComplete, which may have returned
    // by the time activation ends.
    RemoteConfigInstance(_contexts).Activate([self, fetchTime = info.FetchTime](bool) {
        auto wrapper = self.lock();
        if (!wrapper)
            return;
        Contexts& contexts = wrapper->_contexts;
        Engine& engine = EngineOf(contexts);
        engine.Console().Log(
            fmt::format("Remote data loaded and ready (last fetch time UTC: {:%Y-%m-%d %H:%M:%S}).", fetchTime));
        const RemoteConfigData& data = RemoteConfigDataOf(contexts);
        // Comes before the activated flag is queued, so systems that react to the flag meet the
        // new values.
        data.ActivateFetchedValues(engine.Get<SettingsStore>());
        engine.Console().Log(data.ToString());
        contexts.app.mainThreadDispatcher().Value->Enqueue([&contexts] { contexts.app.isRemoteConfigActivated(true); });
        TrackingExtensions::Tracking(contexts.service).TrackRemoteConfigActivated();
    });
}

namespace
{

class SocialSdkInitializeSystem final : public ecs::IInitializeSystem
{
public:
    explicit SocialSdkInitializeSystem(Contexts& contexts) : _contexts(contexts) {}

    void Initialize() override
    {
        Engine& engine = EngineOf(_contexts);
        auto& sdk = engine.Get<ISocialSdk>();
        // An SDK that already runs is only activated; the settings in the callback below are not
        // applied again.
        if (sdk.IsInitialized())
        {
            sdk.ActivateApp();
            return;
        }
        sdk.Init(
            [&engine] {
                auto& social = engine.Get<ISocialSdk>();
                social.SetAdvertiserIdCollectionEnabled(true);
                social.SetAutoLogAppEventsEnabled(true);
                social.SetAdvertiserTrackingEnabled(true);
                // The callback alone doesn't count as success: the SDK is asked for its state
                // before the app is activated.
                if (social.IsInitialized())
                    social.ActivateApp();
                else
                    engine.Console().Log("Failed to initialize the social SDK");
            },
            [](bool) {});
    }

private:
    Contexts& _contexts;
};

} // namespace

SocialSdkFeature::SocialSdkFeature(Contexts& contexts) : Feature("SocialSdkFeature")
{
    Add<SocialSdkInitializeSystem>(contexts);
}

} // namespace brindle
