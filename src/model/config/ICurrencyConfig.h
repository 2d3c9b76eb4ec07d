#pragma once

#include "model/AssetRef.h"

namespace brindle
{

class Sprite; // a picture for the interface

// The currencies' icons.
class ICurrencyConfig
{
public:
    virtual ~ICurrencyConfig() = default;

    virtual const AssetRef<Sprite>& EventCoin() const = 0;
    virtual const AssetRef<Sprite>& RegularCoin() const = 0;
    virtual const AssetRef<Sprite>& PremiumCoin() const = 0;
    virtual const AssetRef<Sprite>& AdTicket() const = 0;
};

} // namespace brindle
