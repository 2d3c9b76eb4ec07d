#include "services/ServiceProviders.h"

#include "engine/Engine.h"
#include "engine/io/FileStore.h"
#include "engine/io/Links.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/WebRequests.h"
#include "platform/LocalProviders.h"
#include "platform/ProviderOutcomes.h"
#include "platform/ads/AdMediation.h"
#include "platform/analytics/Installations.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/network/ConnectionProbe.h"
#include "platform/network/StoreLinks.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/store/Purchasing.h"
#include "services/screens/ServiceScreens.h"

namespace brindle
{
namespace
{

// Keeps the presenters for as long as the providers that show through them.
class ServicePresenters final : public IEngineService
{
public:
    ServicePresenters(Engine& engine, std::function<void(bool)> suspendGame)
        : HouseAd(engine, std::move(suspendGame)), PurchaseDialog(engine)
    {}

    HouseAdPresenter HouseAd;
    PurchaseDialogPresenter PurchaseDialog;
};

// Joins the engine's registry under `name`; an outcome set before the provider was installed applies at once.
void Join(LocalProviders& providers, const std::string& name, IOutcomeProvider& provider)
{
    // The registry keeps a callback that refers to the provider itself, so the provider must live
    // for as long as outcomes can be set through the registry.
    providers.Join(name, provider.OutcomeWords(), [&provider](std::string_view word) { provider.SetOutcome(word); });
    provider.SetOutcome(providers.Outcome(name));
}

// Installs the local provider of a service that the engine does not have yet; null when it has another already.
template <class Service, class Local, class... Arguments>
Local* InstallLocal(Engine& engine, Arguments&&... arguments)
{
    // The cast gives null when the installed service is of another type. Callers that go on to
    // configure the local provider must therefore test the result.
    if (Service* installed = engine.Find<Service>())
        return dynamic_cast<Local*>(installed);
    return &static_cast<Local&>(
        engine.Install<Service>(std::make_unique<Local>(std::forward<Arguments>(arguments)...)));
}

} // namespace

void InstallLocalServiceProviders(Engine& engine, const ServiceProviderSetup& setup)
{
    // The presenters double as the mark of an earlier call: once they are installed, the whole
    // function is skipped.
    if (engine.Find<ServicePresenters>())
        return;
    auto& files = engine.Get<IFileStore>();
    auto& providers = LocalProviders::Of(engine);
    const LocalStoreContent store = ParseLocalStore(setup.LocalStoreJson);
    auto& presenters = engine.Install(std::make_unique<ServicePresenters>(engine, setup.SuspendGame));

    // Service and local type are the same here, so the cast inside InstallLocal cannot fail and
    // the result may be dereferenced without a test.
    EventLog& log = *InstallLocal<EventLog, EventLog>(engine, files);
    InstallLocal<IAnalytics, LocalAnalytics>(engine, log);
    InstallLocal<IAttribution, LocalAttribution>(engine, log);
    InstallLocal<ICrashReporter, LocalCrashReporter>(engine, log);
    InstallLocal<IAnalyticsSdk, LocalAnalyticsSdk>(engine, log, engine.Time());
    // Only the local configuration provider joins the registry. If the engine already has one of
    // another type, the pointer is null and "config" is not joined here.
    if (auto* config =
            InstallLocal<IRemoteConfigService, LocalRemoteConfig>(engine, log, engine.Time(), engine.Clock()))
        Join(providers, "config", *config);
    if (auto* installations =
            InstallLocal<IInstallations, LocalInstallations>(engine, files, engine.Time(), engine.Random()))
        Join(providers, "installations", *installations);
    InstallLocal<ISocialSdk, LocalSocialSdk>(engine, log);
    InstallLocal<ILocalNotifications, FileNotifications>(engine, files);
    if (auto* links = engine.Find<ILinks>())
        InstallLocal<StoreLinks, StoreLinks>(engine, *links, store.StorePage);

    // Web requests are optional, so the probe may be handed a null pointer, while the settings
    // store is required.
    if (auto* probe = InstallLocal<ConnectionProbe, ConnectionProbe>(engine, engine.Find<IWebRequests>(),
                                                                     engine.Get<SettingsStore>()))
        Join(providers, "network", *probe);

    if (auto* purchasing =
            InstallLocal<IPurchasing, LocalPurchasing>(engine, engine.Console(), engine.Time(), files, store.Catalogue))
    {
        // The presenter is set before joining, because Join applies an outcome at once.
        purchasing->SetPresenter(&presenters.PurchaseDialog);
        Join(providers, "store", *purchasing);
    }

    // This has three cases. An installed local mediation is reused, a missing one is created, and
    // one of another type leaves the pointer null, so it gets neither the house ad presenter nor
    // the name "ads".
    auto* mediation = dynamic_cast<LocalAdMediation*>(engine.Find<IAdMediation>());
    if (!engine.Find<IAdMediation>())
        mediation = &static_cast<LocalAdMediation&>(
            engine.Install<IAdMediation>(std::make_unique<LocalAdMediation>(engine.Console(), engine.Time())));
    if (mediation)
    {
        mediation->SetPresenter(&presenters.HouseAd);
        Join(providers, "ads", *mediation);
    }
}

} // namespace brindle
