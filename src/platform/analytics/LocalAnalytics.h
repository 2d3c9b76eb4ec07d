#pragma once

#include "platform/ProviderOutcomes.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/CrashReporter.h"

#include <future>
#include <mutex>
#include <thread>

namespace brindle
{

class IClock;
class Time;

// Analytics that writes each event to the event log.
class LocalAnalytics final : public IAnalytics
{
public:
    explicit LocalAnalytics(EventLog& log) : _log(log) {}

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    EventLog& _log;
};

// Attribution that writes each report to the event log.
class LocalAttribution final : public IAttribution
{
public:
    explicit LocalAttribution(EventLog& log) : _log(log) {}

    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& attributes) override;
    void SendEvent(const std::string& name, const std::vector<std::string>& namesAndValues) override;
    void ReportAdRevenue(const AdRevenue& revenue) override;
    void ReportPurchase(const Product& product, bool restored) override;

private:
    EventLog& _log;
};

// Crash reports that go to the event log.
class LocalCrashReporter final : public ICrashReporter
{
public:
    explicit LocalCrashReporter(EventLog& log) : _log(log) {}

    void Log(std::string_view text) override;
    void RecordNonFatal(std::exception_ptr exception) override;

private:
    EventLog& _log;
};

// The analytics SDK's start: the dependency check runs on a worker thread of its own. The worker finishes, running
// the continuation, only when the start of a fixed frame after the request lets it go, and that frame start joins
// it: what the continuation queued is then in place at the same frame of every run.
class LocalAnalyticsSdk final : public IAnalyticsSdk
{
public:
    // Frames between the request and the join.
    static constexpr int JoinAfterFrames = 2;

    LocalAnalyticsSdk(EventLog& log, const Time& time) : _log(log), _time(time) {}
    ~LocalAnalyticsSdk() override;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override;
    std::string DefaultApp() const override;
    bool IsChecking() const { return _worker.joinable(); }

    void OnFrameStart() override;
    void OnQuit() override { Join(); }

private:
    void Join();

    EventLog& _log;
    const Time& _time;
    std::thread _worker;
    std::promise<void> _release;
    std::int64_t _joinAt = 0;
    mutable std::mutex _lock;
    std::string _app;
};

// Remote configuration with nothing remote: fetches answer after a moment with the outcome set ("ok", "fail",
// "throttled" or "silent"), and an activation writes what it took to the event log.
class LocalRemoteConfig final : public IRemoteConfigService, public IOutcomeProvider
{
public:
    static constexpr double FetchDelay = 0.5;
    static constexpr std::chrono::milliseconds CacheExpiration{12 * 60 * 60 * 1000};
    static constexpr std::chrono::minutes ThrottledFor{5};

    LocalRemoteConfig(EventLog& log, const Time& time, const IClock& clock);

    bool SetOutcome(std::string_view word) override;
    std::vector<std::string> OutcomeWords() const override { return {"ok", "fail", "throttled", "silent"}; }

    std::chrono::milliseconds DefaultCacheExpiration() const override { return CacheExpiration; }
    void SetDefaults(const std::map<std::string, std::string>& defaults, std::function<void()> done) override;
    void Fetch(std::chrono::milliseconds cacheExpiration, std::function<void(TaskStatus)> done) override;
    ConfigInfo Info() const override { return _info; }
    void Activate(std::function<void(bool activated)> done) override;
    void ContinueOnMainThread(std::function<void()> step) override;
    void ContinueAfter(double delay, std::function<void()> step) override;
    int FetchCount() const { return _fetches; }

    void OnFrameStart() override;

private:
    void Answer(double delay, std::function<void(ProviderOutcome)> answer);

    EventLog& _log;
    const Time& _time;
    const IClock& _clock;
    ProviderOutcome _outcome = ProviderOutcome::Ok;
    bool _throttled = false;
    ConfigInfo _info;
    std::map<std::string, std::string> _defaults;
    int _fetches = 0;
    struct Self : Trackable
    {
    } _self;
    PendingAnswers _answers;
    std::mutex _lock;
    std::vector<std::function<void()>> _fromOtherThreads;
    std::vector<std::pair<double, std::function<void()>>> _waits;
};

// The social SDK's start, written to the event log.
class LocalSocialSdk final : public ISocialSdk
{
public:
    explicit LocalSocialSdk(EventLog& log) : _log(log) {}

    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> initComplete, std::function<void(bool isGameShown)> hideGame) override;
    void ActivateApp() override;
    void SetAdvertiserIdCollectionEnabled(bool enabled) override;
    void SetAutoLogAppEventsEnabled(bool enabled) override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;

    void OnFrameStart() override;

private:
    EventLog& _log;
    std::function<void()> _initComplete;
    bool _initialized = false;
};

} // namespace brindle
