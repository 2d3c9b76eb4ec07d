/*
 * Declares a separate getter for each upgrade icon, so a caller picks an icon by method and not by
 * a key that could be missing at run time. Each returns a const reference that the implementation
 * must keep alive.
 */
#pragma once

#include "model/AssetRef.h"

namespace brindle
{

class Sprite; // a picture for the interface

// The icons of the restaurant upgrades.
class IRestaurantIconConfig
{
public:
    // Virtual, so that destroying an implementation through a pointer to this interface also runs
    // the derived destructor.
    virtual ~IRestaurantIconConfig() = default;

    virtual const AssetRef<Sprite>& CookSpeedIcon() const = 0;
    virtual const AssetRef<Sprite>& SellPriceIcon() const = 0;
    virtual const AssetRef<Sprite>& CarIcon() const = 0;
    virtual const AssetRef<Sprite>& CustomerIcon() const = 0;
    virtual const AssetRef<Sprite>& TableIcon() const = 0;
    virtual const AssetRef<Sprite>& AllProfitIcon() const = 0;
    virtual const AssetRef<Sprite>& WalkSpeedIcon() const = 0;
    virtual const AssetRef<Sprite>& SpaceShipIcon() const = 0;
    virtual const AssetRef<Sprite>& HorseIcon() const = 0;
    virtual const AssetRef<Sprite>& SailShipIcon() const = 0;
    virtual const AssetRef<Sprite>& MineCartIcon() const = 0;
    virtual const AssetRef<Sprite>& PickaxeIcon() const = 0;
    virtual const AssetRef<Sprite>& AreaUnlockIcon() const = 0;
    virtual const AssetRef<Sprite>& ElevatorIcon() const = 0;
};

} // namespace brindle
