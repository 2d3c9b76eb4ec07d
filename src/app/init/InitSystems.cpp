#include "app/init/InitSystems.h"

#include "app/config/AuthoredConfigs.h"
#include "app/config/ConfigLoading.h"
#include "app/debug/DebugPages.h"
#include "app/logging/LoggingSystems.h"
#include "ecs/ReactiveSystem.h"
#include "engine/io/SettingsStore.h"
#include "generated/Contexts.h"
#include "generated/InitEventSystems.h"
#include "model/Runtime.h"
#include "model/services/ITracker.h"
#include "platform/ads/AdMediation.h"

namespace brindle
{
namespace
{

// The settings-store key of the consent: 1 when the player accepted.
constexpr std::string_view ConsentKey = "GDPRConsent";

// Stores the consent as soon as it is there, and writes the store at once. In the first frame this also rewrites a
// consent that was read from the store.
class ConsentSaveSystem final : public ecs::ReactiveSystem<InitEntity>
{
public:
    explicit ConsentSaveSystem(Contexts& contexts)
        : ReactiveSystem(contexts.init, InitMatcher::GDPRConsent().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const InitEntity& e) const override { return e.isGDPRConsent(); }

    void Execute(InitEntity&) override
    {
        auto& settings = EngineOf(_contexts).Get<SettingsStore>();
        settings.SetInt(ConsentKey, 1);
        settings.Save();
    }

    Contexts& _contexts;
};

// Any stored value but 1 counts as no consent.
class ConsentInitializeSystem final : public ecs::IInitializeSystem
{
public:
    explicit ConsentInitializeSystem(Contexts& contexts) : _contexts(contexts) {}

    void Initialize() override
    {
        const int stored = EngineOf(_contexts).Get<SettingsStore>().GetInt(ConsentKey, 0);
        _contexts.init.isGDPRConsent(stored == 1);
    }

private:
    Contexts& _contexts;
};

// The ad network processes no data under special options.
class AdNetworkSettingsInitSystem final : public ecs::IInitializeSystem
{
public:
    explicit AdNetworkSettingsInitSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override { EngineOf(_contexts).Get<IAdMediation>().SetDataProcessingOptions({}); }

private:
    Contexts& _contexts;
};

// Starts the ad mediation with the key of the service configuration. Its handlers outlive the start-up (ad revenue
// arrives while the game runs), so they hold the contexts, not this system.
class MediationInitSystem final : public ecs::IInitializeSystem
{
public:
    explicit MediationInitSystem(Contexts& contexts) : _contexts(contexts) {}

    void Initialize() override
    {
        Engine& engine = EngineOf(_contexts);
        const auto config = RequireConfig<AuthoredServiceConfig>(GameAssets::Of(engine));
        auto& mediation = engine.Get<IAdMediation>();
        Contexts& contexts = _contexts;
        const auto onRevenue = [&contexts](const std::string& adUnitId, const AdInfo& adInfo) {
            OnAdRevenue(contexts, adUnitId, adInfo);
        };
        for (AdFormat format :
             {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::MediumRectangle})
            mediation.AddRevenuePaidHandler(format, onRevenue);
        mediation.AddInitializedHandler([&contexts](const MediationConfiguration&) { OnMediationReady(contexts); });
        mediation.SetSdkKey(config->MediationSdkKey());
        mediation.Initialize();
    }

private:
    static void OnAdRevenue(Contexts& contexts, const std::string&, const AdInfo& adInfo)
    {
        if (!contexts.service.hasTrackingService())
        {
            EngineOf(contexts).Console().LogError("[Mediation] Ad revenue arrived before the tracker exists");
            return;
        }
        contexts.service.trackingService().Value->TrackAdRevenuePaid(adInfo);
    }

    static void OnMediationReady(Contexts& contexts)
    {
        EngineOf(contexts).Console().Log("[Mediation] The ad mediation is initialized");
        contexts.init.isMediationInit(true);
    }

    Contexts& _contexts;
};

// Ends the start-up once both the consent and the mediation are there.
class InitCompleteSystem final : public ecs::ReactiveSystem<InitEntity>
{
public:
    explicit InitCompleteSystem(Contexts& contexts)
        : ReactiveSystem(contexts.init, {InitMatcher::GDPRConsent().Added(), InitMatcher::MediationInit().Added()}),
          _contexts(contexts)
    {}

private:
    bool Filter(const InitEntity&) const override
    {
        return _contexts.init.isGDPRConsent() && _contexts.init.isMediationInit();
    }

    void Execute(std::span<InitEntity* const>) override { _contexts.init.isInitComplete(true); }

    Contexts& _contexts;
};

} // namespace

// The initialise steps run in this order: the logger first, the stored consent before the mediation starts.
InitSystems::InitSystems(Contexts& contexts) : Feature("InitSystems")
{
    Add<LoggingInitializeSystem>(contexts);
    Add<ConsentSaveSystem>(contexts);
    Add<ConsentInitializeSystem>(contexts);
    Add<AdNetworkSettingsInitSystem>(contexts);
    Add<MediationInitSystem>(contexts);
    Add<CheatInitSystem>(contexts); // opens the debug options in development builds
    Add<InitCompleteSystem>(contexts);
    Add<InitEventSystems>(contexts);
}

} // namespace brindle
