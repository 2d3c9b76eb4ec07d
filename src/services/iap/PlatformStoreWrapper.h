/*
 * Puts the platform's purchase service behind the game's store interface, in layers that each
 * depend on interfaces of the layer below. Product classes wrap what the store reports, the
 * controller owns them, and the library translates between numeric ids and store definitions.
 * Calls from the store enter through the listener and leave it as events or through the processor,
 * which ends in the wrapper. Until the store has started there is no controller, and product
 * look-ups throw.
 */
#pragma once

#include "platform/store/Purchasing.h"
#include "services/iap/IapService.h"

#include <optional>

namespace brindle
{

class ITracker;

// Holds its own copy of the texts and price, taken when the product is wrapped. Later changes to
// the store's product do not show here.
class StoreIapMetadata final : public IIapMetadata
{
public:
    explicit StoreIapMetadata(ProductMetadata metadata) : _metadata(std::move(metadata)) {}
    std::string LocalizedPriceString() const override { return _metadata.LocalizedPriceString; }
    std::string LocalizedTitle() const override { return _metadata.LocalizedTitle; }
    std::string LocalizedDescription() const override { return _metadata.LocalizedDescription; }
    std::string IsoCurrencyCode() const override { return _metadata.IsoCurrencyCode; }
    double LocalizedPrice() const override { return _metadata.LocalizedPrice; }

private:
    ProductMetadata _metadata;
};

// Reads through to the shared product on each call, unlike the metadata, which is a copy. A change
// to the product's definition is therefore visible at once.
class StoreProductDefinition final : public IStoreProductDefinition
{
public:
    explicit StoreProductDefinition(const std::shared_ptr<Product>& product) : _product(product) {}
    std::string Id() const override { return _product->Definition.Id; }
    std::string StoreSpecificId() const override { return _product->Definition.StoreSpecificId; }
    ProductType Type() const override { return _product->Definition.Type; }
    bool Enabled() const override { return _product->Definition.Enabled; }

private:
    std::shared_ptr<Product> _product;
};

// One product of the purchase service.
class StoreProduct final : public IStoreProduct
{
public:
    // Takes shared ownership of the product, which must not be null.
    explicit StoreProduct(std::shared_ptr<Product> product);

    // The store's own object, which InitiatePurchase has to hand back to the store.
    const std::shared_ptr<Product>& GetPlatformProduct() const override { return _product; }
    const IStoreProductDefinition& Definition() const override { return _definition; }
    const std::shared_ptr<const IIapMetadata>& Metadata() const override { return _metadata; }
    // This and the transaction getters below read the live product, so their answers can change
    // between calls.
    bool AvailableToPurchase() const override { return _product->AvailableToPurchase; }
    std::string TransactionId() const override { return _product->TransactionId; }
    bool HasReceipt() const override { return _product->HasReceipt(); }
    std::string Receipt() const override { return _product->Receipt; }
    std::string ToString() const override;

private:
    // Must stay the first member: the definition and the metadata are built from it, and members
    // are initialised in the order of their declaration.
    std::shared_ptr<Product> _product;
    StoreProductDefinition _definition;
    std::shared_ptr<const IIapMetadata> _metadata;
};

// The started store's products, found by store id.
class IPlatformStoreController
{
public:
    virtual ~IPlatformStoreController() = default;
    // The list belongs to the controller, so the reference is good only as long as the controller
    // is.
    virtual const std::vector<std::shared_ptr<StoreProduct>>& Products() const = 0;
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
    // Throws std::invalid_argument when the store lists no such product.
    virtual const StoreProduct& GetProduct(const std::string& storeString) const = 0;
};

// Owns the wrapped products but just refers to the store's controller, which must outlive it.
class PlatformStoreController final : public IPlatformStoreController
{
public:
    explicit PlatformStoreController(IStoreController& storeController);
    const std::vector<std::shared_ptr<StoreProduct>>& Products() const override { return _products; }
    void InitiatePurchase(const StoreProduct& product) override;
    const StoreProduct& GetProduct(const std::string& storeString) const override;

private:
    IStoreController& _storeController;
    std::vector<std::shared_ptr<StoreProduct>> _products;
};

// Between the game's numeric ids and the store's product definitions.
class IProductLibrary
{
public:
    virtual ~IProductLibrary() = default;
    // The result belongs to the controller passed in, not to the library, and goes away with it.
    virtual const StoreProduct& GetProduct(int id, const IPlatformStoreController& storeController) const = 0;
    virtual std::vector<ProductDefinition> GetProductDefinitions() const = 0;
    // Empty when the product's definition id matches none of the game's ids.
    virtual std::optional<int> GetIapId(const IStoreProduct& product) const = 0;
};

// Keeps no products itself. The id table is asked on each call, so definitions and look-ups work
// from the same source.
class ProductLibrary final : public IProductLibrary
{
public:
    explicit ProductLibrary(std::shared_ptr<IIapId> iapId) : _iapId(std::move(iapId)) {}
    const StoreProduct& GetProduct(int id, const IPlatformStoreController& storeController) const override;
    std::vector<ProductDefinition> GetProductDefinitions() const override;
    std::optional<int> GetIapId(const IStoreProduct& product) const override;

private:
    std::shared_ptr<IIapId> _iapId;
};

// Turns each completed transaction into one event, and tells the store it is complete.
class IStorePurchasingProcessor
{
public:
    virtual ~IStorePurchasingProcessor() = default;
    // Raised for each processed transaction, restored ones too, whatever the name suggests; the
    // subscriber has to tell them apart. It holds one function, so assigning again replaces the
    // subscriber.
    std::function<void(const StoreProduct&)> SucceededDirectPurchase;
    // The return value is the answer the listener gives to the store for this transaction.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
};

class StorePurchasingProcessor final : public IStorePurchasingProcessor
{
public:
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override;
};

// The purchase service's listener, which hands its calls on as events.
class IPlatformStoreListener
{
public:
    virtual ~IPlatformStoreListener() = default;
    virtual void Initialize(std::vector<ProductDefinition> products) = 0;
    // The controller passed here is owned by the listener, so a subscriber may keep its address
    // only while it keeps the listener and no new start has replaced it.
    std::function<void(IPlatformStoreController&, IStoreExtensions&)> Initialized;
    std::function<void(InitializationFailureReason)> InitializeFailed;
    // The product is valid only during the call.
    std::function<void(const StoreProduct&, PurchaseFailureReason)> PurchaseFail;
};

// Has two faces: the store calls it as an IStoreListener, and the wrapper sees only the events.
// Completed transactions go to the processor, while start results and failures become events here.
class PlatformStoreListener final : public IPlatformStoreListener, public IStoreListener
{
public:
    PlatformStoreListener(IPurchasing& purchasing, Console& console,
                          std::shared_ptr<IStorePurchasingProcessor> purchaseProcessor);

    void Initialize(std::vector<ProductDefinition> products) override;
    void OnInitialized(IStoreController& controller, IStoreExtensions& extensions) override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const std::shared_ptr<Product>& product) override;
    void OnPurchaseFailed(const std::shared_ptr<Product>& product, PurchaseFailureReason reason) override;

private:
    IPurchasing& _purchasing;
    Console& _console;
    // Shared with the wrapper, which subscribes to this same instance.
    std::shared_ptr<IStorePurchasingProcessor> _purchaseProcessor;
    // Null until the store reports a successful start, and replaced if it reports another.
    std::unique_ptr<PlatformStoreController> _controller;
};

// The store wrapper over the platform's purchase service: one purchase at a time, successes tracked, and
// transactions that no purchase waits for handed to the restore handler.
class PlatformStoreWrapper final : public IStoreWrapper
{
public:
    // Expects the listener to use the same processor that is passed here; otherwise successes
    // never reach the wrapper.
    PlatformStoreWrapper(std::shared_ptr<IProductLibrary> productLibrary,
                         std::shared_ptr<IStorePurchasingProcessor> purchasingProcessor,
                         std::shared_ptr<IPlatformStoreListener> storeListener, Console& console,
                         std::function<ITracker&()> tracker);

    void Purchase(int iapId, std::function<void(bool)> onPurchaseComplete) override;
    void Initialize(std::function<void(bool)> onInitializedChanged, std::function<void(int)> restorePurchase) override;
    std::shared_ptr<const IIapMetadata> GetMetadata(int iapId) override;
    void TryRestoreIosPurchases() override;

private:
    void OnInitialized(IPlatformStoreController& controller, IStoreExtensions& extensions);
    void OnInitializeFailed(InitializationFailureReason reason);
    void OnPurchaseSucceeded(const StoreProduct& product);
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason);
    // Throws std::logic_error before the store has started. The reference belongs to the current
    // controller.
    const StoreProduct& Lookup(int iapId) const;

    // Not owned: it points at the controller inside the listener, which _storeListener keeps
    // alive. Null means that the store has not started.
    IPlatformStoreController* _storeController = nullptr;
    // Not owned either, and set together with the controller.
    IStoreExtensions* _extensionProvider = nullptr;
    std::shared_ptr<IProductLibrary> _productLibrary;
    std::shared_ptr<IStorePurchasingProcessor> _purchasingProcessor;
    std::function<void(bool)> _onInitializedChanged;
    // Empty when no purchase is waiting. It is taken out before it is called, so it runs at most
    // once for a purchase.
    std::function<void(bool)> _onPurchaseComplete;
    // The product that the pending purchase is for.
    std::optional<int> _pendingIapId;
    // Receives the numeric id of a known product that does not complete the pending purchase.
    std::function<void(int)> _restorePurchase;
    std::shared_ptr<IPlatformStoreListener> _storeListener;
    Console& _console;
    // Called for each tracked purchase, so the tracker in use at that time gets the event.
    std::function<ITracker&()> _tracker;
};

} // namespace brindle
