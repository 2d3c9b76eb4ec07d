#pragma once

#include "ecs/Systems.h"

#include <chrono>
#include <memory>
#include <string>

namespace brindle
{

class Contexts;
class Dispatcher;
struct ConfigInfo;
enum class TaskStatus;

// Starts the analytics and crash-reporting SDK, whose dependency check ends on a worker thread, and then fetches and
// activates the remote configuration with bounded retries. The worker touches nothing but the dispatcher it was
// handed: everything after the check runs on the main thread.
class AnalyticsServiceWrapper final : public std::enable_shared_from_this<AnalyticsServiceWrapper>
{
public:
    static constexpr double TimeBetweenRetries = 20.0;
    static constexpr int MaxRetryCount = 15;

    explicit AnalyticsServiceWrapper(Contexts& contexts) : _contexts(contexts) {}

    void Init();
    void InitializeModules();
    void InitializeRemoteConfig();
    void FetchRemoteConfigAsync() { FetchRemoteConfigAsync(_cacheExpiration, 0); }
    void FetchRemoteConfigAsync(std::chrono::milliseconds cacheExpiration, int currentRetry);

    const std::string& App() const { return _app; }

private:
    void SetAnalyticsServiceInit(Dispatcher& dispatcher);
    void FetchComplete(TaskStatus status, int currentRetry);
    void ActivateConfig(const ConfigInfo& info);
    void LogFailureOrPending(const ConfigInfo& info);
    void RescheduleFetch(int currentRetry);

    Contexts& _contexts;
    std::string _app;
    std::chrono::milliseconds _cacheExpiration{0};
};

// Fourth in the application's features: starts the SDK.
class AnalyticsServiceInitializeSystem final : public ecs::IInitializeSystem
{
public:
    explicit AnalyticsServiceInitializeSystem(Contexts& contexts)
        : _wrapper(std::make_shared<AnalyticsServiceWrapper>(contexts))
    {}

    void Initialize() override { _wrapper->Init(); }
    const AnalyticsServiceWrapper& Wrapper() const { return *_wrapper; }

private:
    std::shared_ptr<AnalyticsServiceWrapper> _wrapper;
};

// Starts the social SDK.
class SocialSdkFeature final : public ecs::Feature
{
public:
    explicit SocialSdkFeature(Contexts& contexts);
};

} // namespace brindle
