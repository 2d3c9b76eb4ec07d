#pragma once

#include "model/services/IIapService.h"
#include "services/iap/IapId.h"

#include <functional>
#include <memory>

namespace brindle
{

class Console;
class Contexts;
class Engine;

// The store under the purchase service: the platform's or the debug one.
class IStoreWrapper
{
public:
    virtual ~IStoreWrapper() = default;
    virtual void Purchase(int iapId, std::function<void(bool)> onPurchaseComplete) = 0;
    virtual void Initialize(std::function<void(bool)> onInitializedChanged,
                            std::function<void(int)> restorePurchase) = 0;
    virtual std::shared_ptr<const IIapMetadata> GetMetadata(int iapId) = 0;
    virtual void TryRestoreIosPurchases() = 0;
};

// What a product bought earlier gives back when the store delivers it again.
class IRestorePurchaseHandler
{
public:
    virtual ~IRestorePurchaseHandler() = default;
    virtual void RestorePurchase(int iapId) = 0;
};

// Only the permanent boost can be restored: it sets the shop's record, which the permanent multiplier reads.
class RestorePurchaseHandler final : public IRestorePurchaseHandler
{
public:
    explicit RestorePurchaseHandler(Contexts& contexts) : _contexts(contexts) {}
    void RestorePurchase(int iapId) override;

private:
    Contexts& _contexts;
};

class IapService final : public IIapService
{
public:
    IapService(std::shared_ptr<IStoreWrapper> storeWrapper, std::shared_ptr<IIapId> iapId,
               std::shared_ptr<IRestorePurchaseHandler> restorePurchaseHandler, Console& console)
        : _storeWrapper(std::move(storeWrapper)),
          _iapId(std::move(iapId)),
          _restorePurchaseHandler(std::move(restorePurchaseHandler)),
          _console(console)
    {}

    // A store that throws reports the failure to the caller and then throws on.
    void Purchase(int iapId, std::function<void(bool)> onPurchaseComplete) override;
    void Initialize(std::function<void(bool)> onInitializedChanged) override;
    std::vector<int> IapIds() const override { return _iapId->GetIapIds(); }
    std::shared_ptr<const IIapMetadata> GetMetaData(int iapId) override { return _storeWrapper->GetMetadata(iapId); }
    void TryRestoreIosPurchases() override { _storeWrapper->TryRestoreIosPurchases(); }

    IStoreWrapper& StoreWrapper() const { return *_storeWrapper; }

private:
    std::shared_ptr<IStoreWrapper> _storeWrapper;
    std::shared_ptr<IIapId> _iapId;
    std::shared_ptr<IRestorePurchaseHandler> _restorePurchaseHandler;
    Console& _console;
};

// Fixed texts, for the debug store.
class DebugMetaData final : public IIapMetadata
{
public:
    std::string LocalizedPriceString() const override { return "99.99$"; }
    std::string LocalizedTitle() const override { return "Muchos monetos"; }
    std::string LocalizedDescription() const override { return "Muchos monetos"; }
    std::string IsoCurrencyCode() const override { return "Dollarinos"; }
    double LocalizedPrice() const override { return 99; }
};

// A store for the debug options: started only when they say so, and every purchase succeeds after 2 seconds.
class DebugStoreWrapper final : public IStoreWrapper, public Trackable
{
public:
    DebugStoreWrapper(Engine& engine, Contexts& contexts) : _engine(engine), _contexts(contexts) {}

    static void SetInitialized(bool initialized);
    static void RestorePurchase(Contexts& contexts, int iapId);

    void Purchase(int iapId, std::function<void(bool)> onPurchaseComplete) override;
    void Initialize(std::function<void(bool)> onInitializedChanged, std::function<void(int)> restorePurchase) override;
    std::shared_ptr<const IIapMetadata> GetMetadata(int) override { return std::make_shared<DebugMetaData>(); }
    void TryRestoreIosPurchases() override;

private:
    static std::function<void(bool)> _onInitializedChanged;
    static bool _isInitialized;
    Engine& _engine;
    Contexts& _contexts;
};

namespace IapServiceFactory
{
std::shared_ptr<IIapService> Create(Contexts& contexts);
std::shared_ptr<IIapService> CreateDebug(Contexts& contexts);
std::shared_ptr<IIapService> CreateService(Contexts& contexts, std::shared_ptr<IStoreWrapper> storeWrapper,
                                           std::shared_ptr<IIapId> iapId);
std::shared_ptr<IStoreWrapper> CreatePlatformStoreWrapper(Contexts& contexts, std::shared_ptr<IIapId> iapId);
} // namespace IapServiceFactory

} // namespace brindle
