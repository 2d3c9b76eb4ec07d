#pragma once

namespace brindle
{

// The shop's packs, boosts, chests and offers.
class IShopConfig
{
public:
    virtual ~IShopConfig() = default;

    virtual int AdTicketPackTutorialAmount() const = 0;
    virtual int StarterPackageIapId() const = 0;
};

} // namespace brindle
