#pragma once

#include <map>
#include <string>
#include <vector>

namespace brindle
{

enum class ProductType;

// The game's real-money products: numeric purchase ids and their store ids.
class IIapId
{
public:
    virtual ~IIapId() = default;
    // Throws std::out_of_range for an id not in the table.
    virtual const std::string& GetPlatformString(int iapId) const = 0;
    virtual const std::map<int, std::string>& GetStoreStrings() const = 0;
    virtual std::vector<int> GetIapIds() const = 0;
    virtual ProductType GetType(int iapId) const = 0;
};

// The product table. The Android store lists the bare store ids, the other store the same with a prefix.
class IapId final : public IIapId
{
public:
    static constexpr int GemBundle0 = 0;
    static constexpr int GemBundle1 = 1;
    static constexpr int GemBundle2 = 2;
    static constexpr int GemBundle3 = 3;
    static constexpr int GemBundle4 = 4;
    static constexpr int GemBundle5 = 5;
    static constexpr int PermanentBoost = 10;
    static constexpr int ChestOffer0 = 20;
    static constexpr int ChestOffer1 = 21;
    static constexpr int AdTicketBundle0 = 30;
    static constexpr int AdTicketBundle1 = 31;
    static constexpr int AdTicketBundle2 = 32;
    static constexpr int AdTicketOffer = 100;
    static constexpr int SmallEventOffer = 200;
    static constexpr int BigEventOffer = 201;

    static const std::map<int, std::string> StoreStringsAndroid;
    static const std::map<int, std::string> StoreStringsIOS;
    static const std::map<int, ProductType> ProductTypes;

    explicit IapId(bool isAndroid) : _isAndroid(isAndroid) {}

    const std::string& GetPlatformString(int iapId) const override { return GetStoreStrings().at(iapId); }
    const std::map<int, std::string>& GetStoreStrings() const override
    {
        return _isAndroid ? StoreStringsAndroid : StoreStringsIOS;
    }
    std::vector<int> GetIapIds() const override;
    ProductType GetType(int iapId) const override { return ProductTypes.at(iapId); }

private:
    bool _isAndroid;
};

} // namespace brindle
