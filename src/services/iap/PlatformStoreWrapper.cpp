/*
 * Carries a purchase from the game's numeric id to the platform's store and its outcome back.
 * Initialize sends the product definitions through the listener; once the store has started, the
 * listener builds a controller over its products and the wrapper keeps a pointer to that. A
 * purchase is then looked up by store id and started, and its result returns through the
 * processor's or the listener's event. The wrapper matches a success against the pending id to
 * tell a purchase from a restore.
 */
#include "services/iap/PlatformStoreWrapper.h"

#include "engine/core/Console.h"
#include "model/services/ITracker.h"

#include <fmt/format.h>

namespace brindle
{

// The parameter is moved into _product first, so the other two initialisers have to read the
// member. The product must not be null, since its metadata is read here.
StoreProduct::StoreProduct(std::shared_ptr<Product> product)
    : _product(std::move(product)),
      _definition(_product),
      _metadata(std::make_shared<StoreIapMetadata>(_product->Metadata))
{}

std::string StoreProduct::ToString() const
{
    return fmt::format("StoreProduct({}, {})", _product->Definition.Id, _product->Definition.StoreSpecificId);
}

// The products are wrapped once, here; a product the store adds later is not in this list.
PlatformStoreController::PlatformStoreController(IStoreController& storeController) : _storeController(storeController)
{
    for (const auto& product : _storeController.Products())
        _products.push_back(std::make_shared<StoreProduct>(product));
}

void PlatformStoreController::InitiatePurchase(const StoreProduct& product)
{
    _storeController.InitiatePurchase(product.GetPlatformProduct());
}

// Matches the store's own id, not the numeric one, and returns the first hit. The reference points
// at an object that this controller owns.
const StoreProduct& PlatformStoreController::GetProduct(const std::string& storeString) const
{
    for (const auto& product : _products)
        if (product->Definition().StoreSpecificId() == storeString)
            return *product;
    throw std::invalid_argument(fmt::format("The store lists no product {}", storeString));
}

// Two look-ups can fail here: an id missing from the product table, and a store id that the
// started store does not list. Both end in an exception.
const StoreProduct& ProductLibrary::GetProduct(int id, const IPlatformStoreController& storeController) const
{
    return storeController.GetProduct(_iapId->GetPlatformString(id));
}

std::vector<ProductDefinition> ProductLibrary::GetProductDefinitions() const
{
    std::vector<ProductDefinition> definitions;
    // The numeric id becomes the definition's id as decimal text, so 20 is registered as "20".
    // GetIapId relies on this form to find the way back, and the two must change together.
    for (const auto& [id, store] : _iapId->GetStoreStrings())
        definitions.push_back({std::to_string(id), store, _iapId->GetType(id), true});
    return definitions;
}

// Known ids are turned into text and compared, so "20" gives 20, while "020" or text that is no
// number gives an empty result instead of a parse error.
std::optional<int> ProductLibrary::GetIapId(const IStoreProduct& product) const
{
    const std::string id = product.Definition().Id();
    for (int known : _iapId->GetIapIds())
        if (std::to_string(known) == id)
            return known;
    return std::nullopt;
}

PurchaseProcessingResult StorePurchasingProcessor::ProcessPurchase(const StoreProduct& product)
{
    // The subscriber runs to its end before the store is told that the transaction is complete.
    if (SucceededDirectPurchase)
        SucceededDirectPurchase(product);
    return PurchaseProcessingResult::Complete;
}

PlatformStoreListener::PlatformStoreListener(IPurchasing& purchasing, Console& console,
                                             std::shared_ptr<IStorePurchasingProcessor> purchaseProcessor)
    : _purchasing(purchasing), _console(console), _purchaseProcessor(std::move(purchaseProcessor))
{}

void PlatformStoreListener::Initialize(std::vector<ProductDefinition> products)
{
    _purchasing.Initialize(*this, std::move(products));
}

void PlatformStoreListener::OnInitialized(IStoreController& controller, IStoreExtensions& extensions)
{
    _console.Log("Listener IAPs initialized ");
    // Stored before the event is raised, because the wrapper keeps a bare pointer to it. A
    // repeated start replaces the controller, and the event then gives the wrapper the new
    // address.
    _controller = std::make_unique<PlatformStoreController>(controller);
    if (Initialized)
        Initialized(*_controller, extensions);
}

void PlatformStoreListener::OnInitializeFailed(InitializationFailureReason reason)
{
    if (InitializeFailed)
        InitializeFailed(reason);
}

PurchaseProcessingResult PlatformStoreListener::ProcessPurchase(const std::shared_ptr<Product>& product)
{
    // The StoreProduct is a temporary that lives only for this call, so a subscriber must not keep
    // a reference to it.
    return _purchaseProcessor->ProcessPurchase(StoreProduct(product));
}

void PlatformStoreListener::OnPurchaseFailed(const std::shared_ptr<Product>& product, PurchaseFailureReason reason)
{
    if (PurchaseFail)
        PurchaseFail(StoreProduct(product), reason);
}

PlatformStoreWrapper::PlatformStoreWrapper(std::shared_ptr<IProductLibrary> productLibrary,
                                           std::shared_ptr<IStorePurchasingProcessor> purchasingProcessor,
                                           std::shared_ptr<IPlatformStoreListener> storeListener, Console& console,
                                           std::function<ITracker&()> tracker)
    : _productLibrary(std::move(productLibrary)),
      _purchasingProcessor(std::move(purchasingProcessor)),
      _storeListener(std::move(storeListener)),
      _console(console),
      _tracker(std::move(tracker))
{
    // Subscribing in the constructor puts the handlers in place before Initialize can start the
    // store. Each event holds a single function, so an assignment replaces the earlier subscriber.
    _storeListener->Initialized = [this](IPlatformStoreController& controller, IStoreExtensions& extensions) {
        OnInitialized(controller, extensions);
    };
    _storeListener->InitializeFailed = [this](InitializationFailureReason reason) { OnInitializeFailed(reason); };
    _storeListener->PurchaseFail = [this](const StoreProduct& product, PurchaseFailureReason reason) {
        OnPurchaseFailed(product, reason);
    };
    _purchasingProcessor->SucceededDirectPurchase = [this](const StoreProduct& product) {
        OnPurchaseSucceeded(product);
    };
}

void PlatformStoreWrapper::Initialize(std::function<void(bool)> onInitializedChanged,
                                      std::function<void(int)> restorePurchase)
{
    // Both callbacks are stored before the store is started, so they are ready whenever its answer
    // comes.
    _onInitializedChanged = std::move(onInitializedChanged);
    _restorePurchase = std::move(restorePurchase);
    _storeListener->Initialize(_productLibrary->GetProductDefinitions());
}

void PlatformStoreWrapper::OnInitialized(IPlatformStoreController& controller, IStoreExtensions& extensions)
{
    // The pointers are set before the callback runs, since the callback may ask for metadata or
    // start a purchase at once. The restore comes last, as it needs the extensions and the game
    // should know of the start by then.
    _storeController = &controller;
    _extensionProvider = &extensions;
    _console.Log("IAPs initialized");
    if (_onInitializedChanged)
        _onInitializedChanged(true);
    TryRestoreIosPurchases();
}

void PlatformStoreWrapper::OnInitializeFailed(InitializationFailureReason reason)
{
    _console.LogError(fmt::format("[IAP] Couldn't initialize IAPS: {}", InitializationFailureReasonName(reason)));
    if (_onInitializedChanged)
        _onInitializedChanged(false);
}

const StoreProduct& PlatformStoreWrapper::Lookup(int iapId) const
{
    // The controller is null until the store has started, so both Purchase and GetMetadata throw
    // before that.
    if (!_storeController)
        throw std::logic_error("The store has not started");
    return _productLibrary->GetProduct(iapId, *_storeController);
}

void PlatformStoreWrapper::Purchase(int iapId, std::function<void(bool)> onPurchaseComplete)
{
    // Looked up first: a failed look-up must leave no purchase pending behind it.
    const StoreProduct& product = Lookup(iapId);
    // The pending state is complete before the store is called, so an answer from within
    // InitiatePurchase would already find it.
    _onPurchaseComplete = std::move(onPurchaseComplete);
    _pendingIapId = iapId;
    _storeController->InitiatePurchase(product);
}

// With 20 pending, a product with id "20" completes the purchase. If "10" arrives meanwhile, it
// goes to the restore callback and 20 stays pending. The test of id itself matters because two
// empty optionals compare equal, so an unknown product would otherwise match an empty pending id.
void PlatformStoreWrapper::OnPurchaseSucceeded(const StoreProduct& product)
{
    const std::optional<int> id = _productLibrary->GetIapId(product);
    // Only the product that was asked for completes the purchase; any other arrives from a restore.
    if (_onPurchaseComplete && id && id == _pendingIapId)
    {
        _tracker().TrackInAppPurchase(product);
        // The pending state is emptied before the callback runs, because the callback may start
        // the next purchase. Clearing it afterwards would wipe out that new purchase.
        auto complete = std::exchange(_onPurchaseComplete, nullptr);
        _pendingIapId.reset();
        complete(true);
        return;
    }
    if (!id)
    {
        _console.LogError("No Iap ID found for product" + product.ToString());
        return;
    }
    if (_restorePurchase)
        _restorePurchase(*id);
}

void PlatformStoreWrapper::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason)
{
    _console.LogError(
        fmt::format("[IAP] Failed to Purchase: {} Reason: {}", product.ToString(), PurchaseFailureReasonName(reason)));
    // Cleared before the callback for the same reason as on success. A failure with no purchase
    // pending is just logged.
    _pendingIapId.reset();
    if (auto complete = std::exchange(_onPurchaseComplete, nullptr))
        complete(false);
}

std::shared_ptr<const IIapMetadata> PlatformStoreWrapper::GetMetadata(int iapId)
{
    // The caller shares ownership of the metadata, so it stays valid even if the controller is
    // replaced.
    return Lookup(iapId).Metadata();
}

void PlatformStoreWrapper::TryRestoreIosPurchases()
{
    // Before the store has started this does nothing; OnInitialized calls it again once the
    // extensions are known.
    if (!_extensionProvider)
        return;
    // The callback captures the console and not this, so an answer that comes late does not touch
    // the wrapper.
    Console& console = _console;
    _extensionProvider->RestoreTransactions([&console](bool success) {
        if (success)
            console.Log("Ios restoration process succeeded");
        else
            console.LogError("Ios restoration process failed");
    });
}

} // namespace brindle
