/*
 * Records analytics, attribution, crash and social calls as lines in an EventLog, and plays the
 * dependency check and the remote configuration with local timing. The check runs its continuation
 * on a worker thread that stays parked until Join releases it, from a later frame, a new check or
 * the destructor. Remote configuration collects steps from other threads, timed waits and service
 * answers, and its OnFrameStart runs them in that order. The social SDK likewise holds its
 * completion callback until a frame starts.
 */
#include "platform/analytics/LocalAnalytics.h"

#include "engine/core/Time.h"
#include "platform/store/Purchasing.h"

#include <fmt/format.h>

namespace brindle
{

std::string_view DependencyStatusName(DependencyStatus status)
{
    switch (status)
    {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

std::string_view FetchStatusName(FetchStatus status)
{
    switch (status)
    {
    case FetchStatus::Success: return "Success";
    case FetchStatus::Failure: return "Failure";
    case FetchStatus::Pending: return "Pending";
    }
    return "Pending";
}

std::string_view TaskStatusName(TaskStatus status)
{
    switch (status)
    {
    case TaskStatus::RanToCompletion: return "RanToCompletion";
    case TaskStatus::Faulted: return "Faulted";
    case TaskStatus::Canceled: return "Canceled";
    }
    return "Faulted";
}

void LocalAnalytics::LogEvent(const std::string& name)
{
    _log.Append("analytics", "event", {{"name", name}});
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters)
{
    EventFields fields{{"name", name}};
    // Each value keeps its type on the way into the wider EventValue, so an integer 3 is logged as
    // a number and not as text. The key is named in the capture because a C++17 lambda cannot
    // capture a structured binding directly.
    for (const auto& [key, value] : parameters)
        std::visit([&, &key = key](const auto& v) { fields.emplace_back(key, EventValue(v)); }, value);
    _log.Append("analytics", "event", fields);
}

void LocalAnalytics::LogEvent(const std::string& name, const std::string& parameter, std::int64_t value)
{
    _log.Append("analytics", "event", {{"name", name}, {parameter, value}});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value)
{
    _log.Append("analytics", "user_property", {{"name", name}, {"value", value}});
}

void LocalAttribution::SendEvent(const std::string& name)
{
    _log.Append("attribution", "event", {{"name", name}});
}

void LocalAttribution::SendEvent(const std::string& name, const std::map<std::string, std::string>& attributes)
{
    EventFields fields{{"name", name}};
    for (const auto& [key, value] : attributes)
        fields.emplace_back(key, value);
    _log.Append("attribution", "event", fields);
}

void LocalAttribution::SendEvent(const std::string& name, const std::vector<std::string>& namesAndValues)
{
    EventFields fields{{"name", name}};
    // Comparing i + 1 with the size drops a last name that has no value: five entries give the
    // pairs at 0 and 2. It also holds for an empty list, where size() - 1 would wrap round.
    for (std::size_t i = 0; i + 1 < namesAndValues.size(); i += 2)
        fields.emplace_back(namesAndValues[i], namesAndValues[i + 1]);
    _log.Append("attribution", "event", fields);
}

void LocalAttribution::ReportAdRevenue(const AdRevenue& revenue)
{
    _log.Append("attribution", "ad_revenue",
                {{"source", revenue.Source},
                 {"currency", revenue.Currency},
                 {"revenue", revenue.Revenue},
                 {"ad_unit_id", revenue.AdUnitId},
                 {"ad_type", revenue.AdType},
                 {"network_name", revenue.NetworkName},
                 {"placement_name", revenue.PlacementName}});
}

void LocalAttribution::ReportPurchase(const Product& product, bool restored)
{
    _log.Append("attribution", "purchase",
                {{"product", product.Definition.StoreSpecificId},
                 {"transaction", product.TransactionId},
                 {"price", product.Metadata.LocalizedPrice},
                 {"currency", product.Metadata.IsoCurrencyCode},
                 {"restored", restored}});
}

void LocalCrashReporter::Log(std::string_view text)
{
    _log.Append("crash", "log", {{"text", std::string(text)}});
}

void LocalCrashReporter::RecordNonFatal(std::exception_ptr exception)
{
    std::string what = "an exception of unknown type";
    try
    {
        // Rethrowing a null pointer is not allowed, so a null keeps the default text.
        if (exception)
            std::rethrow_exception(exception);
    }
    catch (const std::exception& error)
    {
        what = error.what();
    }
    catch (...)
    {
        // The text above stands for what cannot be read.
    }
    _log.Append("crash", "non_fatal", {{"exception", what}});
}

LocalAnalyticsSdk::~LocalAnalyticsSdk()
{
    // The worker uses this object's members, and destroying a std::thread that is still joinable
    // ends the program.
    Join();
}

void LocalAnalyticsSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation)
{
    // Finishes an earlier check first, its continuation included, because assigning to a joinable
    // std::thread would end the program.
    Join();
    _log.Append("analytics", "check_dependencies");
    _joinAt = _time.FrameCount() + JoinAfterFrames;
    // A promise can be fulfilled only once, so each check needs a fresh one.
    _release = std::promise<void>();
    _worker = std::thread([this, released = _release.get_future(), continuation = std::move(continuation)] {
        {
            // The lock must be gone before the wait below: a thread blocked in DefaultApp could
            // not go on to call Join, which ends that wait.
            std::lock_guard hold(_lock);
            _app = "[DEFAULT]";
        }
        // The continuation runs while the thread that called Join is blocked in join(), so it must
        // not wait for that thread to do anything.
        released.wait();
        if (continuation)
            continuation(DependencyStatus::Available);
    });
}

std::string LocalAnalyticsSdk::DefaultApp() const
{
    std::lock_guard hold(_lock);
    return _app;
}

void LocalAnalyticsSdk::Join()
{
    if (!_worker.joinable())
        return;
    // Releasing comes first; joining a worker that still waits would never return.
    _release.set_value();
    _worker.join();
}

void LocalAnalyticsSdk::OnFrameStart()
{
    if (_worker.joinable() && _time.FrameCount() >= _joinAt)
        Join();
}

LocalRemoteConfig::LocalRemoteConfig(EventLog& log, const Time& time, const IClock& clock)
    : _log(log), _time(time), _clock(clock)
{}

bool LocalRemoteConfig::SetOutcome(std::string_view word)
{
    // Throttling is a failure with a flag beside it, which the answer to Fetch reads to choose the
    // reason and the end time. The ordinary words clear the flag, and an unknown word changes
    // neither field.
    if (word == "throttled")
    {
        _outcome = ProviderOutcome::Fail;
        _throttled = true;
        return true;
    }
    const auto outcome = ParseProviderOutcome(word);
    if (!outcome)
        return false;
    _outcome = *outcome;
    _throttled = false;
    return true;
}

void LocalRemoteConfig::Answer(double delay, std::function<void(ProviderOutcome)> answer)
{
    _answers.Add(Weak<Trackable>(&_self), _time.UnscaledTimeSinceStart(), delay, std::move(answer));
}

void LocalRemoteConfig::SetDefaults(const std::map<std::string, std::string>& defaults, std::function<void()> done)
{
    _defaults = defaults;
    // Setting defaults asks nothing of the service's servers: a silent service still takes them.
    ContinueAfter(0.0, [done = std::move(done)] {
        if (done)
            done();
    });
}

void LocalRemoteConfig::Fetch(std::chrono::milliseconds cacheExpiration, std::function<void(TaskStatus)> done)
{
    ++_fetches;
    _log.Append("remote_config", "fetch", {{"cache_expiration_ms", std::int64_t(cacheExpiration.count())}});
    _info.LastFetchStatus = FetchStatus::Pending;
    Answer(FetchDelay, [this, done = std::move(done)](ProviderOutcome outcome) {
        if (outcome == ProviderOutcome::Ok)
        {
            _info.LastFetchStatus = FetchStatus::Success;
            _info.FetchTime = _clock.Now();
        }
        else
        {
            _info.LastFetchStatus = FetchStatus::Failure;
            // The flag is read when the answer arrives, so SetOutcome can still change the result
            // of a fetch under way.
            _info.LastFetchFailureReason = _throttled ? FetchFailureReason::Throttled : FetchFailureReason::Error;
            if (_throttled)
                _info.ThrottledEndTime = _clock.Now() + ThrottledFor;
        }
        if (done)
            done(outcome == ProviderOutcome::Ok ? TaskStatus::RanToCompletion : TaskStatus::Faulted);
    });
}

void LocalRemoteConfig::Activate(std::function<void(bool activated)> done)
{
    // Whichever outcome the answer is delivered with, activation reports true; the logged count is
    // that of the defaults last set.
    Answer(0.0, [this, done = std::move(done)](ProviderOutcome) {
        _log.Append("remote_config", "activate", {{"values", std::int64_t(_defaults.size())}});
        if (done)
            done(true);
    });
}

void LocalRemoteConfig::ContinueOnMainThread(std::function<void()> step)
{
    // The lock covers only this list. _waits is touched without it, so ContinueAfter belongs on
    // the thread that runs OnFrameStart.
    std::lock_guard hold(_lock);
    _fromOtherThreads.push_back(std::move(step));
}

void LocalRemoteConfig::ContinueAfter(double delay, std::function<void()> step)
{
    // A wait in real time, which a silent outcome does not hold back: only the service's answers are held.
    _waits.emplace_back(_time.UnscaledTimeSinceStart() + delay, std::move(step));
}

void LocalRemoteConfig::OnFrameStart()
{
    // Taking the list by swap lets the steps run with the lock released, so a step may call
    // ContinueOnMainThread itself; what it adds runs in the next frame.
    std::vector<std::function<void()>> steps;
    {
        std::lock_guard hold(_lock);
        steps.swap(_fromOtherThreads);
    }
    const double now = _time.UnscaledTimeSinceStart();
    // Due waits are moved out before any step runs, since a step that calls ContinueAfter would
    // change _waits during the walk. Waits that fall due in the same frame run in the order they
    // were added: a delay of 0.3 and then one of 0.1, both past, run in that order.
    for (auto it = _waits.begin(); it != _waits.end();)
    {
        if (it->first <= now)
        {
            steps.push_back(std::move(it->second));
            it = _waits.erase(it);
        }
        else
            ++it;
    }
    for (auto& step : steps)
        step();
    _answers.Deliver(_time.UnscaledTimeSinceStart(), _outcome);
}

void LocalSocialSdk::Init(std::function<void()> initComplete, std::function<void(bool isGameShown)> hideGame)
{
    (void)hideGame;
    _log.Append("social", "init");
    _initComplete = std::move(initComplete);
}

void LocalSocialSdk::ActivateApp()
{
    _log.Append("social", "activate_app");
}

void LocalSocialSdk::SetAdvertiserIdCollectionEnabled(bool enabled)
{
    _log.Append("social", "advertiser_id_collection", {{"enabled", enabled}});
}

void LocalSocialSdk::SetAutoLogAppEventsEnabled(bool enabled)
{
    _log.Append("social", "auto_log_app_events", {{"enabled", enabled}});
}

void LocalSocialSdk::SetAdvertiserTrackingEnabled(bool enabled)
{
    _log.Append("social", "advertiser_tracking", {{"enabled", enabled}});
}

void LocalSocialSdk::OnFrameStart()
{
    if (!_initComplete)
        return;
    _initialized = true;
    // The callback is taken out before it runs, so it runs once and may itself call Init for a
    // later frame. A moved-from std::function has an unspecified state, hence the explicit null
    // that the test above relies on.
    auto done = std::move(_initComplete);
    _initComplete = nullptr;
    done();
}

} // namespace brindle
