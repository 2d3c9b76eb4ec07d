#pragma once

#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "platform/ProviderOutcomes.h"

#include <functional>
#include <map>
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

std::string_view AdFormatName(AdFormat format);

// The mediation's description of one ad, as it comes with the ad's events.
struct AdDisplayInfo
{
    std::string AdUnitId;
    AdFormat Format = AdFormat::Rewarded;
    std::string NetworkName;
    std::string Placement;
    std::string CreativeId;
    // In US dollars.
    double Revenue = 0.0;

    // For log lines.
    std::string ToString() const;
};

// The name the mediation start knows the description by.
using AdInfo = AdDisplayInfo;

// Why an ad could not be loaded or shown.
struct AdError
{
    int Code = 0;
    std::string Message;

    std::string ToString() const;
};

// What the mediation reports once it has started.
struct MediationConfiguration
{
    std::string CountryCode;
};

// The events of one ad format. Every handler may be empty; RewardReceived comes only with rewarded ads.
struct AdUnitHandlers
{
    std::function<void(const AdDisplayInfo&)> Loaded;
    std::function<void(const std::string& adUnitId, const AdError&)> LoadFailed;
    std::function<void(const AdDisplayInfo&)> Displayed;
    std::function<void(const AdError&, const AdDisplayInfo&)> DisplayFailed;
    std::function<void(const AdDisplayInfo&)> Clicked;
    std::function<void(const AdDisplayInfo&)> RewardReceived;
    std::function<void(const AdDisplayInfo&)> Hidden;
};

enum class BannerPlacement
{
    TopCenter,
    BottomCenter,
};

// What covers the game while an ad is shown. The application hands it to the mediation: it suspends the game, shows
// the ad with its countdown and close button, and tells when the player closed it.
class IAdPresenter
{
public:
    virtual ~IAdPresenter() = default;
    // `closed(true)` when the ad ran to its end before the player closed it.
    virtual void Show(const AdDisplayInfo& ad, double seconds, std::function<void(bool watchedToEnd)> closed) = 0;
    // Takes the ad away and lets the game go on, after the mediation has told the game how it ended.
    virtual void Dismiss() = 0;
    // The mediation's own page of its state, one line each, over the game until the developer closes it.
    virtual void ShowDebugger(const std::vector<std::string>& lines) = 0;
};

// The ad mediation service: started once with its key, it reports when it is ready, loads and shows ads of its units
// and tells of every ad's revenue. Its answers arrive at the start of a later frame, never inside a call, and never to
// handlers that were removed.
class IAdMediation : public IEngineService
{
public:
    using RevenueHandler = std::function<void(const std::string& adUnitId, const AdDisplayInfo& adInfo)>;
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

    // Returns an id for RemoveAdUnitHandlers.
    virtual int AddAdUnitHandlers(AdFormat format, AdUnitHandlers handlers) = 0;
    virtual void RemoveAdUnitHandlers(int id) = 0;
    virtual void LoadAd(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsAdReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPlacement placement) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    // The service's own debugger screen, for development builds.
    virtual void ShowMediationDebugger() = 0;
};

// Mediation that runs on this machine: its ads are the house's own, shown by the presenter for a few seconds, and it
// pays nothing. It reports itself ready a moment after it is started, also offline, since the game's loading waits
// for it, unless its start is told to stay silent; the ads' outcome ("ok", "fail", "silent") decides how loads and
// shows answer, and never holds back the start. An empty key never starts, as with the real service.
class LocalAdMediation final : public IAdMediation, public IOutcomeProvider
{
public:
    // How the start answers.
    enum class Outcome
    {
        Ready,
        // Never reports ready: start-up waits for ever, as it would with a service that does not answer.
        Silent,
    };

    // Seconds of real time between the start and the ready report, and between a load and its answer.
    static constexpr double ReadyDelay = 0.25;
    static constexpr double LoadDelay = 0.5;
    // How long a house ad runs before it counts as watched. Far shorter than any away time that pays idle cash.
    static constexpr double AdSeconds = 5.0;
    static constexpr const char* NetworkName = "House";

    LocalAdMediation(Console& console, const Time& time);

    void SetPresenter(IAdPresenter* presenter) { _presenter = presenter; }
    void SetOutcome(Outcome outcome) { _startOutcome = outcome; }
    void SetAdsOutcome(ProviderOutcome outcome) { _outcome = outcome; }
    // The ads' outcome, by its word.
    bool SetOutcome(std::string_view word) override;
    std::vector<std::string> OutcomeWords() const override { return {"ok", "fail", "silent"}; }

    void SetDataProcessingOptions(std::vector<std::string> options) override { _options = std::move(options); }
    const std::vector<std::string>& DataProcessingOptions() const { return _options; }
    void AddRevenuePaidHandler(AdFormat format, RevenueHandler handler) override;
    void AddInitializedHandler(InitializedHandler handler) override;
    void SetSdkKey(std::string key) override { _key = std::move(key); }
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    void ClearHandlers() override;

    int AddAdUnitHandlers(AdFormat format, AdUnitHandlers handlers) override;
    void RemoveAdUnitHandlers(int id) override;
    void LoadAd(AdFormat format, const std::string& adUnitId) override;
    bool IsAdReady(AdFormat format, const std::string& adUnitId) const override;
    void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) override;

    void CreateBanner(const std::string& adUnitId, BannerPlacement placement) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    bool IsBannerShown(const std::string& adUnitId) const;
    void ShowMediationDebugger() override;
    // What the debugger screen lists: the start, the outcome, and each ad unit and banner the game has used.
    std::vector<std::string> DebuggerLines() const;

    // Pays revenue as if an ad of that format had been watched, for tests and the headless driver.
    void PayRevenue(const AdDisplayInfo& adInfo);
    int RevenueHandlerCount(AdFormat format) const;
    bool IsShowing() const { return _showing.has_value(); }

    void OnFrameStart() override;

private:
    struct Registration
    {
        AdFormat Format;
        AdUnitHandlers Handlers;
    };
    struct Banner
    {
        BannerPlacement Placement = BannerPlacement::BottomCenter;
        Color Background{};
        bool Shown = false;
    };

    // The registrations of a format now: an answer goes only to those that asked and are still there.
    std::vector<int> Asking(AdFormat format) const;
    void Tell(const std::vector<int>& asking, const std::function<void(const AdUnitHandlers&)>& call);
    void Answer(double delay, std::function<void(ProviderOutcome)> answer);
    AdDisplayInfo Describe(AdFormat format, const std::string& adUnitId, const std::string& placement);
    void StartShow(AdDisplayInfo ad);

    Console& _console;
    const Time& _time;
    ProviderOutcome _outcome = ProviderOutcome::Ok;
    Outcome _startOutcome = Outcome::Ready;
    IAdPresenter* _presenter = nullptr;
    std::vector<std::string> _options;
    std::vector<std::pair<AdFormat, RevenueHandler>> _revenueHandlers;
    std::vector<InitializedHandler> _initializedHandlers;
    std::map<int, Registration> _registrations;
    int _lastRegistration = 0;
    std::map<std::pair<AdFormat, std::string>, bool> _ready;
    std::map<std::string, Banner> _banners;
    std::optional<AdDisplayInfo> _showing;
    // Stands for the mediation itself, for answers that belong to no registration.
    struct Self : Trackable
    {
    } _self;
    PendingAnswers _answers;
    std::string _key;
    double _startedAt = 0.0;
    bool _reportDue = false;
    int _creatives = 0;
    bool _initialized = false;
};

} // namespace brindle
