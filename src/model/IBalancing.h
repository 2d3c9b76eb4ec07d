#pragma once

namespace brindle
{

// The economy's numbers for the live restaurant: tiers, slot openings, cooking times, prices and dish values.
// Levels are zero-based; tier tables hold the levels shown to the player (level + 1).
class IBalancing
{
public:
    virtual ~IBalancing() = default;

    // The walking speed that every area starts with, in tiles a second.
    virtual float BaseSpeed() const = 0;
    // The shown level at which the tier of this level began, and the one at which the next tier begins.
    virtual int GetPreviousTierLevel(int level) const = 0;
    virtual int GetNextTierLevel(int level) const = 0;
    // The tier that a station needs for its slot of this index (0 to 5).
    virtual int GetSlotUnlockTier(int index) const = 0;
    // Seconds to make one dish before any bonus; the second is the same number for the idle earnings.
    virtual double GetItemPrepTime(int itemType) const = 0;
    virtual double GetItemPrepTimeBase(int itemType) const = 0;
    virtual double GetUnlockPrice(int itemType) const = 0;
    // The price of raising a station from this level to the next.
    virtual double GetUpgradePrice(int itemType, int level) const = 0;
    // The factor shown when a station reaches a new tier.
    virtual double TierFactor() const = 0;
    virtual double TierMulti(int level) const = 0;
    // What one dish sells for at a station of this level, bonuses included.
    virtual double GetItemValue(int itemType, int level) const = 0;
    virtual int GetTier(int level) const = 0;
    // The factor by which authored upgrade prices grow in this city.
    virtual double GetCityPriceMultiplier() const = 0;
};

} // namespace brindle
