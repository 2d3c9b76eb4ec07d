#pragma once

#include "economy/restaurant/RestaurantSavegameExtensions.h"
#include "model/RestaurantExtensions.h"
#include "model/services/ITracker.h"
#include "support/EconomyGame.h"

#include <memory>
#include <vector>

namespace brindle::testing
{

// Remembers the progress reports and unlocks; ignores the rest.
class ProgressTracker final : public ITracker
{
public:
    void TrackRewardedCantLoad() override {}
    void TrackRewardedNotInitialized() override {}
    void TrackInterstitialImpression() override {}
    void TrackRewardedImpression(const AdDisplayInfo&) override {}
    void TrackRewardedCancelled(const AdDisplayInfo&) override {}
    void TrackRewardedFailedToDisplay(const AdDisplayInfo&) override {}
    void TrackAdRevenuePaid(const AdDisplayInfo&) override {}
    void TrackUserProperty(const std::string&, const std::string&) override {}
    void TrackRemoteConfigActivated() override {}
    void TrackFirstOpenTime(DateTime) override {}
    void TrackInAppPurchase(const IStoreProduct&) override {}
    void TrackCurrencyReceived(const std::string&, int, const std::string&) override {}
    void TrackCurrencySpent(const std::string&, int, const std::string&) override {}
    void TrackEventRestaurantProgress(const EventRestaurantProgressData&) override {}
    void TrackProgression(const ProgressEventData& data) override { Progress.push_back(data); }
    void TrackRestaurantUnlocked(int id) override { Unlocked.push_back(id); }

    std::vector<ProgressEventData> Progress;
    std::vector<int> Unlocked;
};

// The game of the economy with every progression feature, on a savegame whose dates are the test clock's start.
class ProgressionGame : public EconomyGame
{
public:
    explicit ProgressionGame(std::shared_ptr<BrindlecourtSavegame> savegame = Savegame(0),
                             std::shared_ptr<TestWorld> world = std::make_shared<TestWorld>(std::vector<int>{3}, 3, 3))
        : EconomyGame(std::move(savegame), std::move(world))
    {
        contexts().service.SetTrackingService(tracker);
        AddProgression();
    }

    // A new game's records, entering restaurant id, made at the clock's start.
    static std::shared_ptr<BrindlecourtSavegame> Savegame(int id);
    static DateTime Start();

    DateTime Now();
    // Enters the saved restaurant.
    void Begin()
    {
        Initialize();
        Step();
    }

    // A bought station of the live restaurant (Level present), or one still for sale.
    GameEntity& Station(int index, int level, bool bought = true, int maxLevel = 19);

    RestaurantSavegame& Record() { return RestaurantSavegameExtensions::GetCurrentRestaurantSavegame(game()); }

    std::shared_ptr<ProgressTracker> tracker = std::make_shared<ProgressTracker>();
};

} // namespace brindle::testing
