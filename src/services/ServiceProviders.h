#pragma once

#include <functional>
#include <string_view>

namespace brindle
{

class Engine;
class HouseAdPresenter;
class PurchaseDialogPresenter;

// What the application hands the local providers.
struct ServiceProviderSetup
{
    // The local store's products and the game's store page (assets/services/LocalStore.json).
    std::string_view LocalStoreJson;
    // Suspends the game while a house ad covers it, and lets it go on afterwards.
    std::function<void(bool)> SuspendGame;
};

// Installs the local providers of every outside service on the engine, with the presenters that show their faces,
// and lets them join the engine's LocalProviders ("ads", "store", "config", "network"). A service that the engine
// has already (the start-up's ad mediation, a test's own crash reporter) is kept; a second call does nothing. Needs
// the engine's files and settings; web requests and links when it has them.
void InstallLocalServiceProviders(Engine& engine, const ServiceProviderSetup& setup);

} // namespace brindle
