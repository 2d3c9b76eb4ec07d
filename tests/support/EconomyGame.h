#pragma once

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "generated/Contexts.h"
#include "generated/GameCleanupSystems.h"
#include "model/Barrier.h"
#include "model/Runtime.h"
#include "model/config/ConfigAssets.h"
#include "model/config/IRestaurantRewardsConfig.h"
#include "model/config/IWorldConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "support/FreshContexts.h"

#include <functional>
#include <map>
#include <memory>

namespace brindle::testing
{

// A world of small restaurants, as authored files: per city the number of restaurants ("restaurants/City0-1"), each
// with the given number of dishes; events likewise ("restaurants/Event2").
class TestWorld final : public IWorldConfig
{
public:
    explicit TestWorld(std::vector<int> restaurantsPerCity = {3}, int events = 3, int dishes = 1);

    const std::vector<LazyRef<CityConfig>>& Cities() const override { return _cities; }
    const std::vector<LazyRef<EventConfig>>& Events() const override { return _events; }

    // The authored files by path, and how often each was read.
    std::map<std::string, std::string> Files;
    std::map<std::string, int> Reads;
    // How many tables each restaurant's bare floor has, for upgrade tables that add some.
    int Tables = 0;

private:
    std::vector<LazyRef<CityConfig>> _cities;
    std::vector<LazyRef<EventConfig>> _events;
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
// Game context's end-of-frame cleanup and the destruction of flagged entities, on an engine bound to fresh contexts
// that reads the test world's files. It holds a new game's savegame unless handed another.
class EconomyGame
{
public:
    explicit EconomyGame(std::shared_ptr<BrindlecourtSavegame> savegame = NewSavegame(),
                         std::shared_ptr<TestWorld> world = std::make_shared<TestWorld>());
    ~EconomyGame();

    static std::shared_ptr<BrindlecourtSavegame> NewSavegame();

    Contexts& contexts() { return *_contexts; }
    GameContext& game() { return _contexts->game; }
    Console& console() { return _engine.Console(); }
    Engine& engine() { return _engine; }
    ConfigAssets& assets() { return *_assets; }
    BrindlecourtSavegame& savegame() { return *_savegame; }
    TestWorld& world() { return *_world; }
    ManualClock& clock() { return *_clock; }

    template <class F, class... Args>
    F& AddFeature(Args&&... args)
    {
        return _features.Add<F>(*_contexts, std::forward<Args>(args)...);
    }
    ecs::Feature& features() { return _features; }
    // A step of the game's list that runs this every frame, where it stands in the list.
    void AddProbe(std::function<void()> probe);
    // The economy's features in the order of the game's list: game mode, restaurant, currency, level, stat tree,
    // balancing and the stats calculation. The game mode is the savegame's.
    void AddEconomy();
    // Every feature of the economy in the game's order, progression included (offline time, skills, ad tickets and
    // boost, upgrades, the next restaurant's purchase, idle cash, progress reports), with the countdowns of end dates
    // and timers running before them and the game's clock on the test's. The configurations are small test ones
    // unless set before.
    void AddProgression();
    // A frame that took this long, on the clock as in the countdowns and tweens.
    void Frame(double seconds = 1.0 / 60.0);
    // Frames of a quarter second until this much time has passed.
    void Run(double seconds);

    void Initialize();
    // One frame: the before-game barrier, the features, the after-game barrier, then cleanup, the savegame's sync
    // barrier and destruction.
    void Step();
    // A frame at whose end the savegame is written; the records as they were written.
    BrindlecourtSavegame StepAndWrite();
    // Leaves the live restaurant in one frame and enters another in the next.
    void Travel(int restaurantId);

    double Cash();
    double Gems();

private:
    FreshContexts _contexts;
    std::shared_ptr<ManualClock> _clock =
        std::make_shared<ManualClock>(UtcTime{std::chrono::milliseconds{1767614400000}});
    Engine _engine;
    EngineBinding _binding;
    ConfigAssets* _assets;
    std::shared_ptr<BrindlecourtSavegame> _savegame;
    std::shared_ptr<TestWorld> _world;
    std::shared_ptr<Barrier> _before = std::make_shared<Barrier>("BeforeGame");
    std::shared_ptr<Barrier> _after = std::make_shared<Barrier>("AfterGame");
    std::shared_ptr<Barrier> _sync = std::make_shared<Barrier>("SavegameSyncBarrier");
    ecs::Feature _timers{"Timers"};
    ecs::Feature _features{"GameSystems"};
    std::unique_ptr<GameCleanupSystems> _cleanup;
    ecs::Feature _frame{"Frame"};
};

} // namespace brindle::testing
