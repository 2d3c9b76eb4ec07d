#pragma once

#include "model/AssetRef.h"
#include "model/config/OfferConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brindle
{

class Sprite;

// A pack of gems for real money; pack i is sold as in-app product i.
struct GemPackData
{
    AssetRef<Sprite> Icon;
    std::int64_t Amount = 0;
};

// Cash for gems: what the restaurant earns while idle for Seconds, times its sales multiplier.
struct InstantCashPackData
{
    AssetRef<Sprite> Icon;
    std::int64_t Seconds = 0;
    double GemPrice = 0;
};

// A timed sales boost for gems; id 0 is the small one, id 1 the big one.
struct BoostData
{
    AssetRef<Sprite> Icon;
    int DurationInSeconds = 0;
    int GemPrice = 0;
    double Multiplier = 1;
};

// An equipment chest for gems; Id is the chest type, 0 small or 1 big.
struct ChestPackData
{
    int Id = 0;
    double GemPrice = 0;
    AssetRef<Sprite> Icon;
    std::string Name;
};

// The shop's packs, boosts, chests and offers. A pack's id is its position in its list.
class IShopConfig
{
public:
    virtual ~IShopConfig() = default;

    virtual int AdTicketPackTutorialAmount() const = 0;
    virtual int StarterPackageIapId() const = 0;
    virtual const std::vector<GemPackData>& GemPacks() const = 0;
    virtual const std::vector<InstantCashPackData>& InstantCashPacks() const = 0;
    virtual const std::vector<BoostData>& Boosts() const = 0;
    virtual const std::vector<ChestPackData>& ChestPacks() const = 0;
    virtual const std::vector<OfferConfig>& OfferConfigs() const = 0;
};

} // namespace brindle
