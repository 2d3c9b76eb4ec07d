#pragma once

#include "model/IBalancing.h"

#include <array>
#include <span>

namespace brindle
{

class Contexts;
class GameContext;

// The numbers of a restaurant of the chain, which grow with its index in the city and with the city.
class Balancing final : public IBalancing
{
public:
    Balancing(int restaurantId, Contexts& contexts);

    float BaseSpeed() const override { return 2.0f; }
    int GetPreviousTierLevel(int level) const override;
    int GetNextTierLevel(int level) const override;
    int GetSlotUnlockTier(int index) const override;
    double GetItemPrepTime(int itemType) const override;
    double GetItemPrepTimeBase(int itemType) const override;
    double GetUnlockPrice(int itemType) const override;
    double GetUpgradePrice(int itemType, int level) const override;
    double TierFactor() const override { return 2.0; }
    double TierMulti(int level) const override;
    double GetItemValue(int itemType, int level) const override;
    int GetTier(int level) const override;
    double GetCityPriceMultiplier() const override;

    // The same numbers without a live restaurant, for whoever composes a restaurant's tables ahead of its entry.
    static double CityPriceMultiplier(int cityIdx);
    static double UpgradePrice(int restaurantId, int itemType, int level);
    static double UnlockPrice(int restaurantId, int itemType);

private:
    std::array<int, 10> _tierLevels{0, 10, 25, 50, 75, 100, 150, 200, 250, 300};
    std::array<int, 6> _slotUnlockTiers{0, 1, 3, 5, 7, 10};
    int _restaurantIdx;
    int _cityIdx;
    Contexts* _contexts;
};

// The numbers of an event restaurant, the same in every one but for the cooking times; no city, no index.
class EventBalancing : public IBalancing
{
public:
    float BaseSpeed() const override { return 2.0f; }
    int GetPreviousTierLevel(int level) const override;
    int GetNextTierLevel(int level) const override;
    int GetSlotUnlockTier(int index) const override;
    double GetItemPrepTime(int itemType) const override;
    double GetItemPrepTimeBase(int itemType) const override;
    double GetUnlockPrice(int itemType) const override;
    double GetUpgradePrice(int itemType, int level) const override;
    double TierFactor() const override { return 2.0; }
    double TierMulti(int level) const override;
    double GetItemValue(int itemType, int level) const override;
    int GetTier(int level) const override;
    double GetCityPriceMultiplier() const override { return 1.0; }

protected:
    // Seconds to make a dish: perDish · itemType + first.
    EventBalancing(Contexts& contexts, int perDish, int first);

private:
    std::array<int, 19> _tierLevels{0,   10,  25,  50,  75,  100, 150, 200, 250, 300,
                                    350, 400, 450, 500, 600, 700, 800, 900, 1000};
    std::array<int, 6> _slotUnlockTiers{0, 1, 4, 7, 9, 10};
    Contexts* _contexts;
    int _perDish;
    int _first;
};

class EventBalancingMine final : public EventBalancing
{
public:
    explicit EventBalancingMine(Contexts& contexts) : EventBalancing(contexts, 10, 13) {}
};

class EventBalancingMoon final : public EventBalancing
{
public:
    explicit EventBalancingMoon(Contexts& contexts) : EventBalancing(contexts, 10, 15) {}
};

class EventBalancingPast final : public EventBalancing
{
public:
    explicit EventBalancingPast(Contexts& contexts) : EventBalancing(contexts, 10, 15) {}
};

namespace BalancingExtensions
{
// The price of the next restaurant, from the highest station's price at its top level.
double GetNextRestaurantPrice(GameContext& context, int highestItemType, int maxLevel);
} // namespace BalancingExtensions

} // namespace brindle
