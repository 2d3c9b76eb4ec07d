/*
 * Plays ads through the engine's mediation, with one wrapper for each ad format behind a common ad
 * service, and offers a debug service that answers requests at once. A wrapper registers handlers
 * for its ad unit, and for rewarded and interstitial ads it also keeps the requester's callback
 * until the ad closes or fails. The rewarded ad runs in a circle: load, report readiness, show,
 * answer the requester, load the next. Failed loads are tried again after a growing delay. Dispose
 * must run before a wrapper is destroyed, since the registered handlers point to it.
 */
#include "services/ads/MediationAdWrapper.h"

#include "engine/Engine.h"
#include "engine/host/Device.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"
#include "model/config/IServiceConfig.h"
#include "services/tracking/TrackingService.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace brindle
{

void MediationHelper::Log(Console& console, std::string_view unit, std::string_view text)
{
    console.Log(fmt::format("[Mediation] {}{}", unit, text));
}

void MediationHelper::LogError(Console& console, std::string_view unit, std::string_view text)
{
    console.LogError(fmt::format("[Mediation] {}{}", unit, text));
}

// The wait doubles with each failure up to 30. Callers raise the counter first, so the first
// failure passes 1 and gives 1 << 2 = 4, followed by 8 and 16; the fourth would give 32 and is cut
// to 30.
double MediationHelper::GetTimeToNextTry(int retryAttempts)
{
    // Clamped before the power is taken: a long run of failures would overflow it.
    const int exponent = std::clamp(retryAttempts + 1, 0, 5);
    return std::min(30.0, double(1 << exponent));
}

Console& MediationRewardedAdWrapper::Log() const
{
    return _environment.Engine->Console();
}

void MediationRewardedAdWrapper::Initialize(std::function<void(bool)> adsReadyChanged, const IServiceConfig& config)
{
    _isMediationInitialized = true;
    _rewardedAdsReadyChanged = std::move(adsReadyChanged);
    // Listeners start from "not ready", whatever they showed before, until a load reports
    // otherwise.
    if (_rewardedAdsReadyChanged)
        _rewardedAdsReadyChanged(false);
    _rewardedAdUnitId = _environment.IsAndroid ? config.AndroidAdUnitRewarded() : config.iOSAdUnitRewarded();

    using namespace MediationHelper;
    AdUnitHandlers handlers;
    handlers.RewardReceived = [this](const AdDisplayInfo& info) {
        MediationHelper::Log(Log(), Rewarded, "OnRewardedAdSuccess" + info.ToString());
        // The reward is only noted here. It is paid when the ad is hidden, so the game does not
        // react while the ad still covers it.
        _giveReward = true;
    };
    handlers.Hidden = [this](const AdDisplayInfo& info) {
        MediationHelper::Log(Log(), Rewarded, "OnRewardedAdClosed" + info.ToString());
        // The flag decides both the tracking and the answer: closing the ad before the reward
        // arrived counts as cancelled.
        if (_giveReward)
            _environment.Tracker().TrackRewardedImpression(info);
        else
            _environment.Tracker().TrackRewardedCancelled(info);
        Finish();
    };
    handlers.DisplayFailed = [this](const AdError& error, const AdDisplayInfo& info) {
        MediationHelper::Log(Log(), Rewarded, "OnRewardedAdFailedToDisplay " + error.ToString() + info.ToString());
        _environment.Tracker().TrackRewardedFailedToDisplay(info);
        // Clearing the flag makes Finish answer AdCancelled, so an ad that could not be shown pays
        // nothing.
        _giveReward = false;
        Finish();
    };
    handlers.Loaded = [this](const AdDisplayInfo& info) {
        MediationHelper::Log(Log(), Rewarded, "Ad loaded successfully " + info.ToString());
        // A successful load ends the run of failures, so the next failure waits 4 again and not
        // the longer delay reached before.
        _retryAttempts = 0;
        ReportReadiness();
    };
    handlers.LoadFailed = [this](const std::string& adUnitId, const AdError& error) {
        ++_retryAttempts;
        const double delay = GetTimeToNextTry(_retryAttempts);
        MediationHelper::LogError(
            Log(), Rewarded,
            fmt::format("Loading failed, retrying, AddUnitID: {0} ErrorCode: {1}", adUnitId, error.ToString()));
        ReportReadiness();
        // The delayed call may come due after this wrapper was disposed or destroyed. The weak
        // handle covers destruction and the flag covers disposal, and in either case no load is
        // started.
        _environment.Engine->Tweens().DelayedCall(
            float(delay),
            [self = Weak<MediationRewardedAdWrapper>(this)] {
                if (self && !self->_disposed)
                    self->LoadNextRewardedAd();
            },
            true);
    };
    handlers.Displayed = [this](const AdDisplayInfo& info) {
        ReportReadiness();
        MediationHelper::Log(Log(), Rewarded, "Showing Ad " + info.ToString());
    };
    handlers.Clicked = [this](const AdDisplayInfo& info) {
        MediationHelper::Log(Log(), Rewarded, "Ad Clicked " + info.ToString());
    };
    // The handlers are registered before the first load, so its outcome cannot be missed. They
    // capture this wrapper by pointer, and the number returned is needed to remove them.
    _registration = _environment.Mediation->AddAdUnitHandlers(AdFormat::Rewarded, std::move(handlers));
    Load();
}

void MediationRewardedAdWrapper::Load()
{
    MediationHelper::Log(Log(), MediationHelper::Rewarded, "Loading ad");
    _environment.Mediation->LoadAd(AdFormat::Rewarded, _rewardedAdUnitId);
}

// Readiness is asked of the mediation each time and not remembered here, so the report also turns
// false once an ad has been used up.
void MediationRewardedAdWrapper::ReportReadiness()
{
    if (_rewardedAdsReadyChanged)
        _rewardedAdsReadyChanged(_environment.Mediation->IsAdReady(AdFormat::Rewarded, _rewardedAdUnitId));
}

void MediationRewardedAdWrapper::LoadNextRewardedAd()
{
    if (_disposed)
        return;
    ReportReadiness();
    // An ad that is already waiting is kept; a new load starts only when there is none.
    if (!_environment.Mediation->IsAdReady(AdFormat::Rewarded, _rewardedAdUnitId))
        Load();
}

// Answers at once when the unit is not initialised or has no ad, and otherwise when the ad closes
// or fails to display. The callback may therefore run before this method returns.
void MediationRewardedAdWrapper::WatchRewardedAd(const std::string& placement,
                                                 std::function<void(RewardedResult)> receiveReward)
{
    _receiveReward = std::move(receiveReward);
    const auto answer = [this](RewardedResult result) {
        // The callback is moved out and the member cleared before the call, so a callback that
        // asks for another ad does not have its new request wiped.
        auto receive = std::move(_receiveReward);
        _receiveReward = nullptr;
        if (receive)
            receive(result);
    };
    if (!_isMediationInitialized)
    {
        MediationHelper::LogError(Log(), MediationHelper::Rewarded, "The mediation SDK is not initialized");
        _environment.Tracker().TrackRewardedNotInitialized();
        answer(RewardedResult::FrameworkNotInitialized);
        return;
    }
    if (!_environment.Mediation->IsAdReady(AdFormat::Rewarded, _rewardedAdUnitId))
    {
        MediationHelper::LogError(Log(), MediationHelper::Rewarded, "No videos ready");
        _environment.Tracker().TrackRewardedCantLoad();
        answer(RewardedResult::CantLoadAd);
        return;
    }
    // Forgets the reward of the ad before. Without this, a player who earned one reward and then
    // closed the next ad early would be paid again.
    _giveReward = false;
    _environment.Mediation->ShowAd(AdFormat::Rewarded, _rewardedAdUnitId, placement);
}

// Ends a shown ad: answers the requester according to the reward flag, then prepares the next ad.
// The callback is taken out of the member first, so one ad cannot be answered twice.
void MediationRewardedAdWrapper::Finish()
{
    auto receive = std::move(_receiveReward);
    _receiveReward = nullptr;
    if (receive)
        receive(_giveReward ? RewardedResult::Success : RewardedResult::AdCancelled);
    LoadNextRewardedAd();
}

void MediationRewardedAdWrapper::Dispose()
{
    // Set first, so that nothing called from here on can start another load. A second Dispose
    // finds no registration and no callback and so has no further effect.
    _disposed = true;
    if (_registration)
        _environment.Mediation->RemoveAdUnitHandlers(_registration);
    _registration = 0;
    _rewardedAdsReadyChanged = nullptr;
    // A requester still waiting would wait for ever, under the block screen: its ad ends here, without a reward, as
    // nothing this unit hears from now on reaches the game.
    if (auto receive = std::exchange(_receiveReward, nullptr))
        receive(RewardedResult::AdCancelled);
}

void MediationInterstitialAdWrapper::Initialize(const IServiceConfig& config)
{
    _interstitialAdUnitId =
        _environment.IsAndroid ? config.AndroidAdUnitInterstitial() : config.iOSAdUnitInterstitial();
    Console& console = _environment.Engine->Console();
    AdUnitHandlers handlers;
    handlers.Loaded = [this](const AdDisplayInfo&) { _retryAttempts = 0; };
    handlers.LoadFailed = [this, &console](const std::string& adUnitId, const AdError& error) {
        MediationHelper::LogError(
            console, MediationHelper::Interstitial,
            fmt::format("Loading failed, retrying, AddUnitID: {0} ErrorCode: {1}", adUnitId, error.ToString()));
        ++_retryAttempts;
        _environment.Engine->Tweens().DelayedCall(
            float(MediationHelper::GetTimeToNextTry(_retryAttempts)),
            [self = Weak<MediationInterstitialAdWrapper>(this)] {
                if (self && !self->_disposed)
                    self->Load();
            },
            true);
    };
    handlers.DisplayFailed = [this, &console](const AdError& error, const AdDisplayInfo& info) {
        // The exchange empties the member before the callback runs, so a Hidden event that
        // followed for the same ad would find nothing to call.
        if (_onSuccess)
            std::exchange(_onSuccess, nullptr)(false);
        MediationHelper::LogError(console, MediationHelper::Interstitial,
                                  "Failed to load: " + error.ToString() + info.ToString());
        Load();
    };
    // An interstitial has no reward to earn, so simply closing it counts as success. The next one
    // is loaded straight away.
    handlers.Hidden = [this](const AdDisplayInfo&) {
        if (_onSuccess)
            std::exchange(_onSuccess, nullptr)(true);
        Load();
    };
    _registration = _environment.Mediation->AddAdUnitHandlers(AdFormat::Interstitial, std::move(handlers));
    Load();
}

void MediationInterstitialAdWrapper::Load()
{
    MediationHelper::Log(_environment.Engine->Console(), MediationHelper::Interstitial, "Load ad");
    _environment.Mediation->LoadAd(AdFormat::Interstitial, _interstitialAdUnitId);
}

// The callback receives true once the ad is closed and false when it fails to display, when none
// is ready, or when the wrapper is disposed in between.
void MediationInterstitialAdWrapper::WatchInterstitial(std::function<void(bool)> onSuccess)
{
    _onSuccess = std::move(onSuccess);
    if (_environment.Mediation->IsAdReady(AdFormat::Interstitial, _interstitialAdUnitId))
        _environment.Mediation->ShowAd(AdFormat::Interstitial, _interstitialAdUnitId, "");
    else if (_onSuccess)
        std::exchange(_onSuccess, nullptr)(false);
}

void MediationInterstitialAdWrapper::Dispose()
{
    _disposed = true;
    if (_registration)
        _environment.Mediation->RemoveAdUnitHandlers(_registration);
    _registration = 0;
    // A requester that still waits is told the ad failed, so its playing flag does not stay set.
    if (auto onSuccess = std::exchange(_onSuccess, nullptr))
        onSuccess(false);
}

void MediationBannerAdWrapper::Initialize(const IServiceConfig& config)
{
    _bannerAdUnitId = _environment.IsAndroid ? config.AndroidAdUnitBanner() : config.iOSAdUnitBanner();
    // Any configured position other than Bottom puts the banner at the top.
    _environment.Mediation->CreateBanner(_bannerAdUnitId, config.BannerPosition() == BannerPosition::Bottom
                                                              ? BannerPlacement::BottomCenter
                                                              : BannerPlacement::TopCenter);
    // The colour belongs to a banner unit, so it is set after the banner was created under that
    // id.
    _environment.Mediation->SetBannerBackgroundColor(_bannerAdUnitId, config.BannerColor());
    AdUnitHandlers handlers;
    handlers.Clicked = [this](const AdDisplayInfo& info) {
        MediationHelper::Log(_environment.Engine->Console(), MediationHelper::Banner,
                             "Clicked on Banner: " + _bannerAdUnitId + info.ToString());
    };
    _registration = _environment.Mediation->AddAdUnitHandlers(AdFormat::Banner, std::move(handlers));
}

void MediationBannerAdWrapper::ShowBanner()
{
    _environment.Mediation->ShowBanner(_bannerAdUnitId);
}

void MediationBannerAdWrapper::HideBanner()
{
    _environment.Mediation->HideBanner(_bannerAdUnitId);
}

void MediationBannerAdWrapper::Dispose()
{
    if (_registration)
        _environment.Mediation->RemoveAdUnitHandlers(_registration);
    _registration = 0;
}

MediationAdWrapper::MediationAdWrapper(const MediationEnvironment& environment)
    : _rewardedWrapper(std::make_unique<MediationRewardedAdWrapper>(environment)),
      _interstitialWrapper(std::make_unique<MediationInterstitialAdWrapper>(environment)),
      _bannerWrapper(std::make_unique<MediationBannerAdWrapper>(environment))
{}

void MediationAdWrapper::LoadNextRewardedAd()
{
    _rewardedWrapper->LoadNextRewardedAd();
}

void MediationAdWrapper::Initialize(ReadyChanged sdkInitialized, ReadyChanged rewardedAdsReady,
                                    ReadyChanged bannerAdsReady, ReadyChanged interstitialAdsReady,
                                    const IServiceConfig& config)
{
    _rewardedWrapper->Initialize(std::move(rewardedAdsReady), config);
    // The interstitial and banner units are not started in this build.
    bannerAdsReady(true);
    interstitialAdsReady(true);
    // Reported last, so whoever reacts to the initialised flag finds the readiness of each format
    // already reported.
    sdkInitialized(true);
}

void MediationAdWrapper::WatchRewardedAd(const std::string& placement,
                                         std::function<void(RewardedResult)> receiveReward)
{
    _rewardedWrapper->WatchRewardedAd(placement, std::move(receiveReward));
}

void MediationAdWrapper::WatchInterstitialAd(std::function<void(bool)> onSuccess)
{
    _interstitialWrapper->WatchInterstitial(std::move(onSuccess));
}

void MediationAdWrapper::ShowBanner()
{
    _bannerWrapper->ShowBanner();
}

void MediationAdWrapper::HideBanner()
{
    _bannerWrapper->HideBanner();
}

void MediationAdWrapper::Dispose()
{
    _rewardedWrapper->Dispose();
    _interstitialWrapper->Dispose();
    _bannerWrapper->Dispose();
}

// The answer that the debug service gives to every rewarded request. It is static, so it can be
// changed without a service at hand and holds for all debug services; until then requests end as
// FrameworkNotInitialized.
RewardedResult DebugAdWrapper::ShouldGiveReward = RewardedResult::FrameworkNotInitialized;
std::function<void(bool)> DebugAdWrapper::_adsReadyChanged;

// Stands in for the mediation's readiness report. It does nothing before a debug service was
// initialised or after one was disposed, as the callback is then empty.
void DebugAdWrapper::SetAdsReady(bool ready)
{
    if (_adsReadyChanged)
        _adsReadyChanged(ready);
}

void DebugAdWrapper::LoadNextRewardedAd()
{
    _console.Log("Pretending to load ads");
}

void DebugAdWrapper::Initialize(ReadyChanged sdkInitialized, ReadyChanged rewardedAdsReady, ReadyChanged bannerAdsReady,
                                ReadyChanged interstitialAdsReady, const IServiceConfig&)
{
    // Unlike the others, rewarded readiness is not reported here; it changes only through
    // SetAdsReady.
    _adsReadyChanged = std::move(rewardedAdsReady);
    bannerAdsReady(true);
    interstitialAdsReady(true);
    sdkInitialized(true);
}

// Answers within the call, without any ad, so requesters must cope with a result that arrives
// before the request returns.
void DebugAdWrapper::WatchRewardedAd(const std::string&, std::function<void(RewardedResult)> receiveReward)
{
    if (receiveReward)
        receiveReward(ShouldGiveReward);
}

void DebugAdWrapper::WatchInterstitialAd(std::function<void(bool)> onSuccess)
{
    if (onSuccess)
        onSuccess(true);
}

void DebugAdWrapper::ShowBanner()
{
    _console.Log("Showing Banner - no banner is drawn by the debug service");
}

void DebugAdWrapper::HideBanner()
{
    _console.Log("Hiding Banner");
}

void DebugAdWrapper::Dispose()
{
    _adsReadyChanged = nullptr;
}

namespace
{

MediationEnvironment EnvironmentOf(Contexts& contexts)
{
    Engine& engine = EngineOf(contexts);
    const Device* device = engine.Find<Device>();
    // The tracker is given as a function and looked up at each use, so it need not exist yet when
    // the service is created. The contexts are captured by reference and must outlive the
    // wrappers. Without a device IsAndroid is false, and the iOS ad units are used.
    return {.Engine = &engine,
            .Mediation = &engine.Get<IAdMediation>(),
            .Tracker = [&contexts]() -> ITracker& { return TrackingExtensions::Tracking(contexts.service); },
            .IsAndroid = device && device->Platform == "Android"};
}

} // namespace

// The service returned here has loaded nothing yet; its Initialize must run before rewarded ads
// can be watched.
std::shared_ptr<IAdService> AdServiceFactory::Create(Contexts& contexts)
{
    return std::make_shared<MediationAdWrapper>(EnvironmentOf(contexts));
}

std::shared_ptr<IAdService> AdServiceFactory::CreateDebug(Contexts& contexts)
{
    return std::make_shared<DebugAdWrapper>(EngineOf(contexts).Console());
}

} // namespace brindle
