#pragma once

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "platform/analytics/EventLog.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace brindle
{

struct Product;

// The analytics service: events with parameters, and user properties.
class IAnalytics : public IEngineService
{
public:
    using Parameter = std::pair<std::string, std::variant<std::string, std::int64_t, double>>;

    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

// The attribution service: events, ad revenue and in-app purchases.
class IAttribution : public IEngineService
{
public:
    struct AdRevenue
    {
        std::string Source;
        std::string Currency;
        double Revenue = 0.0;
        std::string AdUnitId;
        std::string AdType;
        std::string NetworkName;
        std::string PlacementName;
    };

    virtual void SendEvent(const std::string& name) = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& attributes) = 0;
    // Names and values in turn.
    virtual void SendEvent(const std::string& name, const std::vector<std::string>& namesAndValues) = 0;
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
    virtual void ReportPurchase(const Product& product, bool restored) = 0;
};

enum class DependencyStatus
{
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

std::string_view DependencyStatusName(DependencyStatus status);

// The analytics SDK itself: its start checks what it depends on and then hands out its app.
class IAnalyticsSdk : public IEngineService
{
public:
    // `continuation` runs on a worker thread of the SDK once the check is over.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) = 0;
    // The SDK's default app; empty until the check succeeded.
    virtual std::string DefaultApp() const = 0;
};

enum class FetchStatus
{
    Success,
    Failure,
    Pending,
};

enum class FetchFailureReason
{
    Invalid,
    Throttled,
    Error,
};

enum class TaskStatus
{
    RanToCompletion,
    Faulted,
    Canceled,
};

std::string_view FetchStatusName(FetchStatus status);
std::string_view TaskStatusName(TaskStatus status);

struct ConfigInfo
{
    FetchStatus LastFetchStatus = FetchStatus::Pending;
    FetchFailureReason LastFetchFailureReason = FetchFailureReason::Invalid;
    UtcTime ThrottledEndTime{};
    UtcTime FetchTime{};
};

// The remote-configuration service. Every completion runs on the main thread, at the start of a later frame.
class IRemoteConfigService : public IEngineService
{
public:
    virtual std::chrono::milliseconds DefaultCacheExpiration() const = 0;
    virtual void SetDefaults(const std::map<std::string, std::string>& defaults, std::function<void()> done) = 0;
    virtual void Fetch(std::chrono::milliseconds cacheExpiration, std::function<void(TaskStatus)> done) = 0;
    virtual ConfigInfo Info() const = 0;
    virtual void Activate(std::function<void(bool activated)> done) = 0;
    // Runs `step` on the main thread at the start of the next frame, also when asked from another thread.
    virtual void ContinueOnMainThread(std::function<void()> step) = 0;
    // Runs `step` on the main thread once `delay` seconds of real time have passed.
    virtual void ContinueAfter(double delay, std::function<void()> step) = 0;
};

// The social SDK, which counts installs and app starts.
class ISocialSdk : public IEngineService
{
public:
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> initComplete, std::function<void(bool isGameShown)> hideGame) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

} // namespace brindle
