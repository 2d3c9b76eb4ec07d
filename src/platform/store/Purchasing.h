#pragma once

#include "engine/Engine.h"
#include "platform/ProviderOutcomes.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace brindle
{

class Console;
class IFileStore;
class Time;

enum class ProductType
{
    Consumable,
    NonConsumable,
    Subscription,
};

struct ProductDefinition
{
    std::string Id;
    std::string StoreSpecificId;
    ProductType Type = ProductType::Consumable;
    bool Enabled = true;
};

// What the store says about a product, in the player's own currency.
struct ProductMetadata
{
    std::string LocalizedPriceString;
    std::string LocalizedTitle;
    std::string LocalizedDescription;
    std::string IsoCurrencyCode;
    // Whole cents are enough for every price the store lists.
    double LocalizedPrice = 0.0;
};

// A product as the store lists it, with its last transaction.
struct Product
{
    ProductDefinition Definition;
    ProductMetadata Metadata;
    bool AvailableToPurchase = true;
    std::string TransactionId;
    std::string Receipt;

    bool HasReceipt() const { return !Receipt.empty(); }
};

enum class InitializationFailureReason
{
    PurchasingUnavailable,
    NoProductsAvailable,
    AppNotKnown,
};

enum class PurchaseFailureReason
{
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

std::string_view InitializationFailureReasonName(InitializationFailureReason reason);
std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason);

enum class PurchaseProcessingResult
{
    Complete,
    Pending,
};

// The started store: its products, and purchases of them.
class IStoreController
{
public:
    virtual ~IStoreController() = default;
    virtual const std::vector<std::shared_ptr<Product>>& Products() const = 0;
    virtual void InitiatePurchase(const std::shared_ptr<Product>& product) = 0;
};

// The store's extra operations: bringing back what was bought before.
class IStoreExtensions
{
public:
    virtual ~IStoreExtensions() = default;
    // Delivers every owned non-consumable again through ProcessPurchase, then `done(success)`.
    virtual void RestoreTransactions(std::function<void(bool success)> done) = 0;
};

// What the store tells the game. Its calls come at the start of a frame, and stop once the listener is gone.
class IStoreListener : public Trackable
{
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController& controller, IStoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const std::shared_ptr<Product>& product) = 0;
    virtual void OnPurchaseFailed(const std::shared_ptr<Product>& product, PurchaseFailureReason reason) = 0;
};

// The in-app purchase service.
class IPurchasing : public IEngineService
{
public:
    virtual void Initialize(IStoreListener& listener, std::vector<ProductDefinition> products) = 0;
};

// Asks the player whether to buy. The application hands it to the store.
class IPurchaseDialogPresenter
{
public:
    virtual ~IPurchaseDialogPresenter() = default;
    // `answer(true)` to buy, `answer(false)` to cancel; called once.
    virtual void Ask(const ProductMetadata& product, std::function<void(bool buy)> answer) = 0;
};

// A product's texts in the local store.
struct CatalogueEntry
{
    std::string Title;
    std::string Description;
    std::string Price;
    double Amount = 0.0;
};

// A store that runs on this machine and takes no money. A purchase asks the player through the presenter, and
// what was bought for good is kept in its own file of the data folder, apart from the savegame, so that a restore
// brings it back. The outcome ("ok", "fail", "silent") decides how the start and purchases answer.
class LocalPurchasing final : public IPurchasing,
                              public IStoreController,
                              public IStoreExtensions,
                              public IOutcomeProvider
{
public:
    static constexpr const char* OwnedFile = "store/owned.json";
    static constexpr double AnswerDelay = 0.3;

    LocalPurchasing(Console& console, const Time& time, IFileStore& files,
                    std::map<std::string, CatalogueEntry> catalogue);

    void SetPresenter(IPurchaseDialogPresenter* presenter) { _presenter = presenter; }
    bool SetOutcome(std::string_view word) override;
    std::vector<std::string> OutcomeWords() const override { return {"ok", "fail", "silent"}; }

    void Initialize(IStoreListener& listener, std::vector<ProductDefinition> products) override;
    const std::vector<std::shared_ptr<Product>>& Products() const override { return _products; }
    void InitiatePurchase(const std::shared_ptr<Product>& product) override;
    void RestoreTransactions(std::function<void(bool success)> done) override;

    // The store-specific ids of what was bought for good.
    const std::set<std::string>& Owned() const { return _owned; }

    void OnFrameStart() override;

private:
    void Deliver(const std::shared_ptr<Product>& product);
    void LoadOwned();
    void SaveOwned();
    void Answer(std::function<void(ProviderOutcome)> answer);

    Console& _console;
    const Time& _time;
    IFileStore& _files;
    std::map<std::string, CatalogueEntry> _catalogue;
    IPurchaseDialogPresenter* _presenter = nullptr;
    ProviderOutcome _outcome = ProviderOutcome::Ok;
    Weak<IStoreListener> _listener;
    std::vector<std::shared_ptr<Product>> _products;
    std::set<std::string> _owned;
    bool _purchasing = false;
    int _transactions = 0;
    PendingAnswers _answers;
};

// What the local store sells, and the game's page that store links open.
struct LocalStoreContent
{
    std::map<std::string, CatalogueEntry> Catalogue;
    std::string StorePage;
};

// Reads {"storePage": address, "products": {store-specific id: {"title", "description", "price", "amount"}}}.
// Throws std::runtime_error naming the key that is wrong.
LocalStoreContent ParseLocalStore(std::string_view json);

} // namespace brindle
