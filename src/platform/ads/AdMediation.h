#pragma once

#include "engine/Engine.h"

#include <functional>
#include <string>
#include <vector>

namespace brindle
{

class Console;
class Time;

enum class AdFormat
{
    Interstitial,
    Rewarded,
    Banner,
    MediumRectangle,
};

// What the mediation says about an ad that earned money.
struct AdInfo
{
    std::string AdUnitId;
    AdFormat Format = AdFormat::Rewarded;
    std::string NetworkName;
    std::string Placement;
    // In US dollars.
    double Revenue = 0.0;
};

// What the mediation reports once it has started.
struct MediationConfiguration
{
    std::string CountryCode;
};

// The ad mediation service: started once with its key, it reports when it is ready and tells of every ad's revenue.
// Its answers arrive at the start of a later frame, never inside a call.
class IAdMediation : public IEngineService
{
public:
    using RevenueHandler = std::function<void(const std::string& adUnitId, const AdInfo& adInfo)>;
    using InitializedHandler = std::function<void(const MediationConfiguration& configuration)>;

    // The ad network's data-processing options; an empty list asks for none.
    virtual void SetDataProcessingOptions(std::vector<std::string> options) = 0;
    virtual void AddRevenuePaidHandler(AdFormat format, RevenueHandler handler) = 0;
    virtual void AddInitializedHandler(InitializedHandler handler) = 0;
    virtual void SetSdkKey(std::string key) = 0;
    // Starts the service with no ad units of its own; the ad features load units later.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    // Forgets every handler, for the game that registered them is going.
    virtual void ClearHandlers() = 0;
};

// Mediation that runs on this machine: it shows no ads and pays nothing, and reports itself ready a moment after it
// is started, unless told to stay silent. An empty key never starts, as with the real service.
class LocalAdMediation final : public IAdMediation
{
public:
    enum class Outcome
    {
        Ready,
        // Never reports ready: start-up waits for ever, as it would with a service that does not answer.
        Silent,
    };

    // Seconds of real time between the start and the ready report.
    static constexpr double ReadyDelay = 0.25;

    LocalAdMediation(Console& console, const Time& time);

    void SetOutcome(Outcome outcome) { _outcome = outcome; }

    void SetDataProcessingOptions(std::vector<std::string> options) override { _options = std::move(options); }
    const std::vector<std::string>& DataProcessingOptions() const { return _options; }
    void AddRevenuePaidHandler(AdFormat format, RevenueHandler handler) override;
    void AddInitializedHandler(InitializedHandler handler) override;
    void SetSdkKey(std::string key) override { _key = std::move(key); }
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    void ClearHandlers() override;

    // Pays revenue as if an ad of that format had been watched, for tests and the headless driver.
    void PayRevenue(const AdInfo& adInfo);
    int RevenueHandlerCount(AdFormat format) const;

    void OnFrameStart() override;

private:
    Console& _console;
    const Time& _time;
    Outcome _outcome = Outcome::Ready;
    std::vector<std::string> _options;
    std::vector<std::pair<AdFormat, RevenueHandler>> _revenueHandlers;
    std::vector<InitializedHandler> _initializedHandlers;
    std::string _key;
    double _startedAt = -1.0;
    bool _initialized = false;
};

} // namespace brindle
