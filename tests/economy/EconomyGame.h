#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "generated/Contexts.h"
#include "generated/GameCleanupSystems.h"
#include "model/Barrier.h"
#include "model/GameConsole.h"
#include "model/IRestaurantRewardsConfig.h"
#include "model/IWorldConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "support/FreshContexts.h"

#include <functional>
#include <map>
#include <memory>

namespace brindle::testing
{

// A world of small restaurants: per city the number of restaurants, each with the given number of dishes; events
// likewise. Restaurant configurations load through a loader that counts, so that letting one go can be seen.
class TestWorld final : public IWorldConfig
{
public:
    explicit TestWorld(std::vector<int> restaurantsPerCity = {3}, int events = 3, int dishes = 1);

    const std::vector<LazyRef<CityConfig>>& Cities() const override { return _cities; }
    const std::vector<LazyRef<EventConfig>>& Events() const override { return _events; }
    // How often the restaurant of this name ("City0/1", "Event2") has been loaded.
    int Loads(const std::string& name) const;
    CityConfig& City(int index) { return *_cityConfigs.at(std::size_t(index)); }

private:
    std::vector<std::shared_ptr<CityConfig>> _cityConfigs;
    std::vector<LazyRef<CityConfig>> _cities;
    std::vector<LazyRef<EventConfig>> _events;

    LazyRef<RestaurantConfig> Restaurant(std::string name, int dishes);
    std::shared_ptr<std::map<std::string, int>> _loads = std::make_shared<std::map<std::string, int>>();
};

class TestRewards final : public IRestaurantRewardsConfig
{
public:
    explicit TestRewards(std::vector<RestaurantRewardsData> rewards) : _rewards(std::move(rewards)) {}
    const std::vector<RestaurantRewardsData>& Rewards() const override { return _rewards; }

private:
    std::vector<RestaurantRewardsData> _rewards;
};

// The frame of the game around the economy's features: the barriers on either side of the game's features, the
// Game context's end-of-frame cleanup and the destruction of flagged entities. It holds a new game's savegame, the
// configuration of a small world and a clock; its console keeps what was logged.
class EconomyGame
{
public:
    explicit EconomyGame(std::shared_ptr<BrindlecourtSavegame> savegame = NewSavegame(),
                         std::shared_ptr<TestWorld> world = std::make_shared<TestWorld>());
    ~EconomyGame();

    static std::shared_ptr<BrindlecourtSavegame> NewSavegame();

    Contexts& contexts() { return *_contexts; }
    GameContext& game() { return _contexts->game; }
    Console& console() { return _console; }
    BrindlecourtSavegame& savegame() { return *_savegame; }
    const std::shared_ptr<BrindlecourtSavegame>& sharedSavegame() { return _savegame; }
    TestWorld& world() { return *_world; }
    ManualClock& clock() { return _clock; }

    template <class F, class... Args>
    F& AddFeature(Args&&... args)
    {
        return _features.Add<F>(*_contexts, std::forward<Args>(args)...);
    }
    ecs::Feature& features() { return _features; }
    // A step of the game's list that runs this every frame, where it stands in the list.
    void AddProbe(std::function<void()> probe);
    // The economy's features in the order of the game's list: game mode, restaurant, currency, level, stat tree,
    // balancing and the stats calculation; the game mode is the savegame's unless one is set before.
    void AddEconomy();

    void Initialize();
    // One frame: the before-game barrier, the features, the after-game barrier, then cleanup and destruction.
    void Step();
    // Leaves the live restaurant in one frame and enters another in the next.
    void Travel(int restaurantId);

    double Cash();
    double Gems();

private:
    FreshContexts _contexts;
    Console _console;
    ManualClock _clock{UtcTime{std::chrono::milliseconds{1767614400000}}};
    std::shared_ptr<BrindlecourtSavegame> _savegame;
    std::shared_ptr<TestWorld> _world;
    std::shared_ptr<Barrier> _before = std::make_shared<Barrier>("BeforeGame");
    std::shared_ptr<Barrier> _after = std::make_shared<Barrier>("AfterGame");
    ecs::Feature _features{"GameSystems"};
    std::unique_ptr<GameCleanupSystems> _cleanup;
    ecs::Feature _frame{"Frame"};
};

} // namespace brindle::testing
