/*
 * Starts the store, passes purchases on to it, and assembles the service with either the
 * platform's store or the debug one. A numeric purchase id travels from the service to the store
 * wrapper, and the outcome comes back through the callback given with it. Products that the
 * platform store delivers again take a second path, from the wrapper to the restore handler, which
 * writes to the savegame. Initialize connects that second path, so it has to run before the
 * platform store can restore anything.
 */
#include "services/iap/IapService.h"

#include "engine/Engine.h"
#include "engine/host/Device.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "services/iap/PlatformStoreWrapper.h"
#include "services/tracking/TrackingService.h"

#include <fmt/format.h>

namespace brindle
{

// Id 10 sets the savegame flag, and a second delivery of it just writes true again. An id such as
// 20 is logged as an error and leaves the savegame as it was. The savegame has to be in place
// before the call.
void RestorePurchaseHandler::RestorePurchase(int iapId)
{
    Console& console = EngineOf(_contexts).Console();
    if (iapId != IapId::PermanentBoost)
    {
        console.LogError("This iap ID can't be restored");
        return;
    }
    console.Log("Restoring permanent purchases");
    _contexts.game.gameSavegame().Value->ShopSavegame->PermanentMultiplierBought = true;
}

void IapService::Purchase(int iapId, std::function<void(bool)> onPurchaseComplete)
{
    try
    {
        // The callback is passed as a copy, not moved, because the catch block below may still
        // have to call it.
        _storeWrapper->Purchase(iapId, onPurchaseComplete);
    }
    catch (const std::exception& error)
    {
        _console.LogError(fmt::format("[IAP] Exception while purchasing: {}", error.what()));
        if (onPurchaseComplete)
            onPurchaseComplete(false);
        throw;
    }
}

void IapService::Initialize(std::function<void(bool)> onInitializedChanged)
{
    // The lambda holds its own shared pointer to the handler, so a restore that arrives late does
    // not depend on the service still existing.
    auto handler = _restorePurchaseHandler;
    _storeWrapper->Initialize(std::move(onInitializedChanged), [handler](int id) { handler->RestorePurchase(id); });
}

// Both are static, so the debug options can switch the store without having a wrapper at hand.
// SetInitialized(true) before any Initialize is remembered and reported by the next one; after it,
// the stored callback hears the change at once.
std::function<void(bool)> DebugStoreWrapper::_onInitializedChanged;
bool DebugStoreWrapper::_isInitialized = false;

void DebugStoreWrapper::SetInitialized(bool initialized)
{
    _isInitialized = initialized;
    if (_onInitializedChanged)
        _onInitializedChanged(initialized);
}

void DebugStoreWrapper::RestorePurchase(Contexts& contexts, int iapId)
{
    EngineOf(contexts).Console().Log("Debug Wrapper Restore Purchase");
    RestorePurchaseHandler(contexts).RestorePurchase(iapId);
}

void DebugStoreWrapper::Purchase(int, std::function<void(bool)> onPurchaseComplete)
{
    _engine.Console().Log("Debug Wrapper Purchase");
    // The weak self is tested when the delay ends: if the wrapper has been destroyed by then, the
    // callback is not called at all.
    _engine.Tweens().DelayedCall(2.0f, [self = Weak<DebugStoreWrapper>(this), done = std::move(onPurchaseComplete)] {
        if (self && done)
            done(true);
    });
}

void DebugStoreWrapper::Initialize(std::function<void(bool)> onInitializedChanged, std::function<void(int)>)
{
    _engine.Console().Log("Debug Wrapper initialize");
    _onInitializedChanged = std::move(onInitializedChanged);
    _onInitializedChanged(_isInitialized);
}

void DebugStoreWrapper::TryRestoreIosPurchases()
{
    _engine.Console().LogError("Debug wrapper is not restoring ios purchases");
}

namespace
{

// Without a Device the answer is false, so the product table then uses the iOS store ids.
bool IsAndroid(Engine& engine)
{
    const Device* device = engine.Find<Device>();
    return device && device->Platform == "Android";
}

} // namespace

std::shared_ptr<IIapService> IapServiceFactory::Create(Contexts& contexts)
{
    auto iapId = std::make_shared<IapId>(IsAndroid(EngineOf(contexts)));
    return CreateService(contexts, CreatePlatformStoreWrapper(contexts, iapId), iapId);
}

std::shared_ptr<IIapService> IapServiceFactory::CreateDebug(Contexts& contexts)
{
    Engine& engine = EngineOf(contexts);
    engine.Console().Log("Creating debug iap service");
    return CreateService(contexts, std::make_shared<DebugStoreWrapper>(engine, contexts),
                         std::make_shared<IapId>(IsAndroid(engine)));
}

std::shared_ptr<IIapService> IapServiceFactory::CreateService(Contexts& contexts,
                                                              std::shared_ptr<IStoreWrapper> storeWrapper,
                                                              std::shared_ptr<IIapId> iapId)
{
    return std::make_shared<IapService>(std::move(storeWrapper), std::move(iapId),
                                        std::make_shared<RestorePurchaseHandler>(contexts),
                                        EngineOf(contexts).Console());
}

std::shared_ptr<IStoreWrapper> IapServiceFactory::CreatePlatformStoreWrapper(Contexts& contexts,
                                                                             std::shared_ptr<IIapId> iapId)
{
    Engine& engine = EngineOf(contexts);
    // One processor goes to both the listener, which feeds it transactions, and the wrapper, which
    // subscribes to its event. With two separate instances no success would reach the wrapper.
    auto processor = std::make_shared<StorePurchasingProcessor>();
    auto library = std::make_shared<ProductLibrary>(std::move(iapId));
    auto listener = std::make_shared<PlatformStoreListener>(engine.Get<IPurchasing>(), engine.Console(), processor);
    // The tracker is looked up when a purchase is tracked, not here, so the tracking service need
    // not exist yet.
    return std::make_shared<PlatformStoreWrapper>(
        library, processor, listener, engine.Console(),
        [&contexts]() -> ITracker& { return TrackingExtensions::Tracking(contexts.service); });
}

} // namespace brindle
