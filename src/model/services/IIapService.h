#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brindle
{

struct Product;
enum class ProductType;

// What the store says about one product.
class IIapMetadata
{
public:
    virtual ~IIapMetadata() = default;
    virtual std::string LocalizedPriceString() const = 0;
    virtual std::string LocalizedTitle() const = 0;
    virtual std::string LocalizedDescription() const = 0;
    virtual std::string IsoCurrencyCode() const = 0;
    virtual double LocalizedPrice() const = 0;
};

// How the store defines a product.
class IStoreProductDefinition
{
public:
    virtual ~IStoreProductDefinition() = default;
    virtual std::string Id() const = 0;
    virtual std::string StoreSpecificId() const = 0;
    virtual ProductType Type() const = 0;
    virtual bool Enabled() const = 0;
};

// A product of the store, with its last transaction.
class IStoreProduct
{
public:
    virtual ~IStoreProduct() = default;
    virtual const std::shared_ptr<brindle::Product>& GetPlatformProduct() const = 0;
    virtual const IStoreProductDefinition& Definition() const = 0;
    virtual const std::shared_ptr<const IIapMetadata>& Metadata() const = 0;
    virtual bool AvailableToPurchase() const = 0;
    virtual std::string TransactionId() const = 0;
    virtual bool HasReceipt() const = 0;
    virtual std::string Receipt() const = 0;
    // The wrapper's own text, for logs.
    virtual std::string ToString() const = 0;
};

// In-app purchases, held by the Service context.
class IIapService
{
public:
    virtual ~IIapService() = default;
    virtual void Purchase(int iapId, std::function<void(bool)> onPurchaseComplete) = 0;
    // `onInitializedChanged` says started or failed, possibly more than once.
    virtual void Initialize(std::function<void(bool)> onInitializedChanged) = 0;
    virtual std::vector<int> IapIds() const = 0;
    virtual std::shared_ptr<const IIapMetadata> GetMetaData(int iapId) = 0;
    virtual void TryRestoreIosPurchases() = 0;
};

} // namespace brindle
