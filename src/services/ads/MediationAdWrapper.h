#pragma once

#include "engine/core/Weak.h"
#include "model/services/IAdService.h"
#include "platform/ads/AdMediation.h"

#include <functional>
#include <memory>
#include <string>

namespace brindle
{

class Console;
class Contexts;
class Engine;
class ITracker;

// Log lines of the mediation units: "[Mediation] -[Rewarded] ..." and the back-off between failed loads.
namespace MediationHelper
{
inline constexpr const char* Rewarded = "-[Rewarded] ";
inline constexpr const char* Interstitial = "-[Interstitial] ";
inline constexpr const char* Banner = "-[Banner] ";

void Log(Console& console, std::string_view unit, std::string_view text);
void LogError(Console& console, std::string_view unit, std::string_view text);
// Seconds before the next load after that many failures in a row: 4, 8, 16, then 30 however many there were.
double GetTimeToNextTry(int retryAttempts);
} // namespace MediationHelper

// What the mediation units need of the game: the engine, its mediation and the tracker.
struct MediationEnvironment
{
    brindle::Engine* Engine = nullptr;
    IAdMediation* Mediation = nullptr;
    std::function<ITracker&()> Tracker;
    bool IsAndroid = false;
};

// The rewarded unit: loads, shows and answers the requester once, and loads again after each show.
class MediationRewardedAdWrapper final : public Trackable
{
public:
    explicit MediationRewardedAdWrapper(MediationEnvironment environment) : _environment(std::move(environment)) {}

    void Initialize(std::function<void(bool)> adsReadyChanged, const IServiceConfig& config);
    void LoadNextRewardedAd();
    void WatchRewardedAd(const std::string& placement, std::function<void(RewardedResult)> receiveReward);
    void Dispose();
    int RetryAttempts() const { return _retryAttempts; }

private:
    void Load();
    void ReportReadiness();
    void Finish();
    Console& Log() const;

    MediationEnvironment _environment;
    std::string _rewardedAdUnitId;
    std::function<void(bool)> _rewardedAdsReadyChanged;
    int _retryAttempts = 0;
    std::function<void(RewardedResult)> _receiveReward;
    bool _giveReward = false;
    bool _isMediationInitialized = false;
    int _registration = 0;
    bool _disposed = false;
};

// The interstitial unit. Nothing starts it in this build, so a request ends at once without an ad.
class MediationInterstitialAdWrapper final : public Trackable
{
public:
    explicit MediationInterstitialAdWrapper(MediationEnvironment environment) : _environment(std::move(environment)) {}

    void Initialize(const IServiceConfig& config);
    void WatchInterstitial(std::function<void(bool)> onSuccess);
    void Dispose();

private:
    void Load();

    MediationEnvironment _environment;
    std::string _interstitialAdUnitId = "YOUR_AD_UNIT_ID";
    int _retryAttempts = 0;
    std::function<void(bool)> _onSuccess;
    int _registration = 0;
    bool _disposed = false;
};

// The banner unit. Nothing starts it in this build.
class MediationBannerAdWrapper final
{
public:
    explicit MediationBannerAdWrapper(MediationEnvironment environment) : _environment(std::move(environment)) {}

    void Initialize(const IServiceConfig& config);
    void ShowBanner();
    void HideBanner();
    void Dispose();

private:
    MediationEnvironment _environment;
    std::string _bannerAdUnitId;
    int _registration = 0;
};

// The ad service over the mediation, which forwards each operation to its unit.
class MediationAdWrapper final : public IAdService
{
public:
    explicit MediationAdWrapper(const MediationEnvironment& environment);

    void LoadNextRewardedAd() override;
    void Initialize(ReadyChanged sdkInitialized, ReadyChanged rewardedAdsReady, ReadyChanged bannerAdsReady,
                    ReadyChanged interstitialAdsReady, const IServiceConfig& config) override;
    void WatchRewardedAd(const std::string& placement, std::function<void(RewardedResult)> receiveReward) override;
    void WatchInterstitialAd(std::function<void(bool)> onSuccess) override;
    void ShowBanner() override;
    void HideBanner() override;
    void Dispose() override;

private:
    std::unique_ptr<MediationRewardedAdWrapper> _rewardedWrapper;
    std::unique_ptr<MediationInterstitialAdWrapper> _interstitialWrapper;
    std::unique_ptr<MediationBannerAdWrapper> _bannerWrapper;
};

// An ad service without any mediation, for the debug options: ads answer at once with the chosen result.
class DebugAdWrapper final : public IAdService
{
public:
    explicit DebugAdWrapper(Console& console) : _console(console) {}

    static RewardedResult ShouldGiveReward;
    static void SetAdsReady(bool ready);

    void LoadNextRewardedAd() override;
    void Initialize(ReadyChanged sdkInitialized, ReadyChanged rewardedAdsReady, ReadyChanged bannerAdsReady,
                    ReadyChanged interstitialAdsReady, const IServiceConfig& config) override;
    void WatchRewardedAd(const std::string& placement, std::function<void(RewardedResult)> receiveReward) override;
    void WatchInterstitialAd(std::function<void(bool)> onSuccess) override;
    void ShowBanner() override;
    void HideBanner() override;
    void Dispose() override;

private:
    static std::function<void(bool)> _adsReadyChanged;
    Console& _console;
};

namespace AdServiceFactory
{
// Over the engine's mediation.
std::shared_ptr<IAdService> Create(Contexts& contexts);
std::shared_ptr<IAdService> CreateDebug(Contexts& contexts);
} // namespace AdServiceFactory

} // namespace brindle
