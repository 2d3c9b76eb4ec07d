#include "services/ServiceProviders.h"

#include "engine/Engine.h"
#include "engine/io/FileStore.h"
#include "engine/io/Links.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/WebRequests.h"
#include "platform/LocalProviders.h"
#include "platform/ProviderOutcomes.h"
#include "platform/ads/AdMediation.h"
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
    providers.Join(name, provider.OutcomeWords(), [&provider](std::string_view word) { provider.SetOutcome(word); });
    provider.SetOutcome(providers.Outcome(name));
}

} // namespace

void InstallLocalServiceProviders(Engine& engine, const ServiceProviderSetup& setup)
{
    auto& files = engine.Get<IFileStore>();
    auto& providers = LocalProviders::Of(engine);
    auto& presenters = engine.Install(std::make_unique<ServicePresenters>(engine, setup.SuspendGame));
    const LocalStoreContent store = ParseLocalStore(setup.LocalStoreJson);

    auto& log = engine.Install(std::make_unique<EventLog>(files));
    engine.Install<IAnalytics>(std::make_unique<LocalAnalytics>(log));
    engine.Install<IAttribution>(std::make_unique<LocalAttribution>(log));
    engine.Install<ICrashReporter>(std::make_unique<LocalCrashReporter>(log));
    engine.Install<IAnalyticsSdk>(std::make_unique<LocalAnalyticsSdk>(log, engine.Time()));
    auto& config = static_cast<LocalRemoteConfig&>(
        engine.Install<IRemoteConfigService>(std::make_unique<LocalRemoteConfig>(log, engine.Time(), engine.Clock())));
    Join(providers, "config", config);
    engine.Install<ISocialSdk>(std::make_unique<LocalSocialSdk>(log));
    engine.Install<ILocalNotifications>(std::make_unique<FileNotifications>(files));
    if (auto* links = engine.Find<ILinks>())
        engine.Install(std::make_unique<StoreLinks>(*links, store.StorePage));

    auto& probe = engine.Install(
        std::make_unique<ConnectionProbe>(engine.Time(), engine.Find<IWebRequests>(), engine.Get<SettingsStore>()));
    Join(providers, "network", probe);

    auto purchasing = std::make_unique<LocalPurchasing>(engine.Console(), engine.Time(), files, store.Catalogue);
    purchasing->SetPresenter(&presenters.PurchaseDialog);
    Join(providers, "store", *purchasing);
    engine.Install<IPurchasing>(std::move(purchasing));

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
