#pragma once

#include "economy/restaurant/RestaurantSavegameExtensions.h"
#include "model/RestaurantExtensions.h"
#include "support/EconomyGame.h"
#include "support/RecordingTracker.h"

#include <memory>
#include <vector>

namespace brindle::testing
{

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

    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
};

} // namespace brindle::testing
