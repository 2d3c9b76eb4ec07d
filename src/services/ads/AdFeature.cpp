/*
 * Connects the game's entities and flags to the ad service. One system puts a service into the
 * service context, and another reacts to it, initialises it and passes its readiness on as flags.
 * The watch systems turn a playing flag on an entity into a request to the service, and the
 * service's callback later writes the result to that entity and clears the flag. Further systems
 * derive the state of the reward buttons, switch the banner and track interstitials that were
 * shown. The service must be in its context before a watch request or a banner change is handled.
 */
#include "services/ads/AdFeature.h"

#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"
#include "model/services/IAdService.h"
#include "services/ads/MediationAdWrapper.h"
#include "services/tracking/TrackingService.h"

#include <fmt/format.h>

namespace brindle
{
namespace
{

// Starts the ad service in the first initialise pass.
class AdFrameworkInitializeSystem final : public ecs::IInitializeSystem
{
public:
    explicit AdFrameworkInitializeSystem(Contexts& contexts) : _contexts(contexts) {}

    // Setting the component is all that happens here; AdInitializeSystem reacts to it and
    // initialises the service.
    void Initialize() override { _contexts.service.ReplaceAdService(AdServiceFactory::Create(_contexts)); }

private:
    Contexts& _contexts;
};

// Starts each new ad service after disposing the one before, and reports its readiness through the flags.
class AdInitializeSystem final : public ecs::ReactiveSystem<ServiceEntity>, public ecs::ITearDownSystem
{
public:
    explicit AdInitializeSystem(Contexts& contexts)
        : ReactiveSystem(contexts.service, ServiceMatcher::AdService().Added()), _contexts(contexts)
    {}

    // Disposing also answers a requester that still waits for an ad, so this must happen while the
    // contexts its callback writes to still exist.
    void TearDown() override
    {
        if (_currentAdService)
            _currentAdService->Dispose();
        _currentAdService.reset();
    }

private:
    bool Filter(const ServiceEntity& e) const override { return e.hasAdService(); }

    void Execute(ServiceEntity& e) override
    {
        // The old service is disposed before the new one starts, so its late readiness reports
        // cannot overwrite those of its successor.
        if (_currentAdService)
            _currentAdService->Dispose();
        _currentAdService = e.adService().Value;
        // The callbacks capture the contexts through this local reference and not the system, so
        // they do not depend on the system's lifetime. The contexts must outlive the ad service.
        Contexts& contexts = _contexts;
        _currentAdService->Initialize([&contexts](bool ready) { contexts.app.isAdFeatureInitialized(ready); },
                                      [&contexts](bool ready) { contexts.game.isRewardedAdsReady(ready); },
                                      [&contexts](bool ready) { contexts.game.isBannerAdsReady(ready); },
                                      [&contexts](bool ready) { contexts.game.isInterstitialAdsReady(ready); },
                                      *_contexts.game.serviceConfig().Value);
    }

    Contexts& _contexts;
    std::shared_ptr<IAdService> _currentAdService;
};

// Plays the rewarded ad that an entity asked for and puts the result on that entity.
class RewardedAdWatchSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RewardedAdWatchSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::RewardedVideoPlaying().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isRewardedVideoPlaying(); }

    void Execute(std::span<GameEntity* const> entities) override
    {
        // The whole batch is taken at once so that simultaneous requests are noticed: two entities
        // flagged in the same pass throw instead of competing for the service's single callback.
        if (entities.size() != 1)
            throw std::logic_error("Only one rewarded ad can be requested at a time");
        GameEntity& e = *entities.front();
        const GameEntityRef requester(e);
        Contexts& contexts = _contexts;
        // The callback can run before this call returns, for instance when no ad is ready, or much
        // later when the ad closes. It therefore captures a reference object and asks it for the
        // entity at the time of the answer.
        _contexts.service.adService().Value->WatchRewardedAd(
            e.adPlacement().Value, [&contexts, requester](RewardedResult result) {
                Console& console = EngineOf(contexts).Console();
                console.Log(fmt::format("Rewarded Ad Watch Result: {}", RewardedResultName(result)));
                // Leaving the restaurant may have taken the requester away while the ad ran.
                GameEntity* entity = requester.Entity();
                if (!entity)
                {
                    console.Log("The entity that asked for the rewarded ad is gone: its result is dropped");
                    return;
                }
                // The result is put on the entity before the playing flag is cleared, so whoever
                // sees the flag go finds the result in place.
                entity->ReplaceRewardedAdResult(result);
                entity->isRewardedVideoPlaying(false);
            });
    }

    Contexts& _contexts;
};

// What the reward buttons show: no internet, an ad ready, or none.
class RewardedAdStateSystem final : public ecs::ReactiveSystem<GameEntity>, public ecs::IInitializeSystem
{
public:
    explicit RewardedAdStateSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::ConnectedToInternet().AddedOrRemoved(),
                                         GameMatcher::RewardedAdsReady().AddedOrRemoved()}),
          _game(contexts.game)
    {}

    // Gives the buttons a defined state before the first change of connection or readiness
    // arrives.
    void Initialize() override { _game.ReplaceRewardedAdState(RewardedAdState::NoInternet); }

private:
    // Lost flags matter as much as gained ones, so no entity is filtered out; Execute reads the
    // context and ignores the entities.
    bool Filter(const GameEntity&) const override { return true; }

    void Execute(std::span<GameEntity* const>) override
    {
        // The connection outranks readiness: with an ad loaded but no internet the state is
        // NoInternet. Once connected, it is Ready or NoAdReady according to the flag.
        if (!_game.isConnectedToInternet())
            _game.ReplaceRewardedAdState(RewardedAdState::NoInternet);
        else
            _game.ReplaceRewardedAdState(_game.isRewardedAdsReady() ? RewardedAdState::Ready
                                                                    : RewardedAdState::NoAdReady);
    }

    GameContext& _game;
};

// Plays the interstitial that was asked for and puts the result on the asking entity.
class InterstitialAdWatchSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit InterstitialAdWatchSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::InterstitialVideoPlaying().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isInterstitialVideoPlaying(); }

    void Execute(std::span<GameEntity* const> entities) override
    {
        // As with rewarded ads, a batch of more than one request throws, because the interstitial
        // wrapper holds a single callback.
        if (entities.size() != 1)
            throw std::logic_error("Only one interstitial can be requested at a time");
        const GameEntityRef requester(*entities.front());
        Contexts& contexts = _contexts;
        _contexts.service.adService().Value->WatchInterstitialAd([&contexts, requester](bool success) {
            EngineOf(contexts).Console().Log(
                fmt::format("Interstitial Ad Watch Success: {}", success ? "True" : "False"));
            // The asking entity may have gone while the ad was showing; the result is then
            // dropped.
            GameEntity* entity = requester.Entity();
            if (!entity)
                return;
            entity->ReplaceInterstitialVideoResult(success);
            entity->isInterstitialVideoPlaying(false);
        });
    }

    Contexts& _contexts;
};

// Shows the banner while it is wanted.
class BannerSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit BannerSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::ShowBanner().AddedOrRemoved()), _contexts(contexts)
    {}

private:
    // Removing the flag has to reach Execute too, since that is what hides the banner.
    bool Filter(const GameEntity&) const override { return true; }

    void Execute(std::span<GameEntity* const>) override
    {
        auto& ads = *_contexts.service.adService().Value;
        if (_contexts.game.isShowBanner())
            ads.ShowBanner();
        else
            ads.HideBanner();
    }

    Contexts& _contexts;
};

// Reports an interstitial impression for each pass result that says success; a failed or
// unavailable ad is not counted.
class InterstitialTrackingSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit InterstitialTrackingSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::InterstitialVideoResult().Added()), _contexts(contexts)
    {}

private:
    // The component is tested before it is read, since it may have been removed between the
    // trigger and this pass.
    bool Filter(const GameEntity& e) const override
    {
        return e.hasInterstitialVideoResult() && e.interstitialVideoResult().Success;
    }

    void Execute(GameEntity&) override
    {
        TrackingExtensions::Tracking(_contexts.service).TrackInterstitialImpression();
    }

    Contexts& _contexts;
};

} // namespace

// The first system supplies the service and the second initialises it; the watch and banner
// systems fetch it from the context each time, so they follow a replacement without being told.
AdFeature::AdFeature(Contexts& contexts) : Feature("AdFeature")
{
    Add<AdFrameworkInitializeSystem>(contexts);
    Add<AdInitializeSystem>(contexts);
    Add<RewardedAdWatchSystem>(contexts);
    Add<RewardedAdStateSystem>(contexts);
    Add<InterstitialAdWatchSystem>(contexts);
    Add<BannerSystem>(contexts);
    Add<InterstitialTrackingSystem>(contexts);
}

} // namespace brindle
