/*
 * Builds a small world whose restaurant configurations count their own loading, and runs a game
 * frame loop over it by hand. The constructor puts the savegame, the world, the rewards and both
 * barriers into the contexts first, so that features constructed later find them there. Tests then
 * add features or probes, initialize, and move time forward one Step at a time. Features and test
 * code meet in the contexts: a test sets a flag or component, steps, and reads what came of it.
 */
#include "economy/EconomyGame.h"

#include "economy/balancing/BalancingFeature.h"
#include "economy/currency/CoinExtension.h"
#include "economy/currency/CurrencyFeature.h"
#include "economy/restaurant/RestaurantFeature.h"
#include "economy/stats/StatTreeFeature.h"
#include "liveops/gamemode/GameModeFeature.h"

namespace brindle::testing
{

namespace
{

// Holds the callback by value, but whatever the callback captured by reference must live as long
// as frames are run.
class Probe final : public ecs::IExecuteSystem
{
public:
    explicit Probe(std::function<void()> probe) : _probe(std::move(probe)) {}
    void Execute() override { _probe(); }

private:
    std::function<void()> _probe;
};

} // namespace

TestWorld::TestWorld(std::vector<int> restaurantsPerCity, int events, int dishes)
{
    // Names are made from indices: {5, 5} gives "City0/0" to "City0/4" and "City1/0" to "City1/4",
    // the same strings that Loads expects.
    for (std::size_t c = 0; c < restaurantsPerCity.size(); ++c)
    {
        auto city = std::make_shared<CityConfig>();
        city->Name = "City " + std::to_string(c);
        for (int r = 0; r < restaurantsPerCity[c]; ++r)
            city->Restaurants.push_back(Restaurant("City" + std::to_string(c) + "/" + std::to_string(r), dishes));
        _cities.emplace_back(city, city->Name);
        // The pointer is kept as non-const too, so that City() can hand out a configuration that a
        // test may still change.
        _cityConfigs.push_back(city);
    }
    for (int e = 0; e < events; ++e)
    {
        auto event = std::make_shared<EventConfig>();
        event->Restaurant = Restaurant("Event" + std::to_string(e), dishes);
        _events.emplace_back(event, "Event" + std::to_string(e));
    }
}

LazyRef<RestaurantConfig> TestWorld::Restaurant(std::string name, int dishes)
{
    // The loader shares ownership of the counter map instead of capturing the world, so it stays
    // valid even if a reference outlives the TestWorld.
    return LazyRef<RestaurantConfig>(std::move(name), [loads = _loads, dishes](const std::string& name) {
        ++(*loads)[name];
        auto config = std::make_shared<RestaurantConfig>();
        config->RestaurantName = name;
        config->MaxStationLevel = 20;
        for (int i = 0; i < dishes; ++i)
            config->Items.emplace_back(std::make_shared<ItemConfig>(ItemConfig{.Name = "Dish " + std::to_string(i)}));
        return std::shared_ptr<const RestaurantConfig>(config);
    });
}

int TestWorld::Loads(const std::string& name) const
{
    // Looks up without inserting: a name that was not loaded yet gives 0 and leaves the map as it
    // was.
    auto found = _loads->find(name);
    return found == _loads->end() ? 0 : found->second;
}

EconomyGame::EconomyGame(std::shared_ptr<BrindlecourtSavegame> savegame, std::shared_ptr<TestWorld> world)
    : _savegame(std::move(savegame)), _world(std::move(world))
{
    _console.SetEcho(false);
    GameConsole::Use(&_console);
    _contexts->app.SetBeforeGameBarrier(_before);
    _contexts->app.SetAfterGameBarrier(_after);
    game().SetGameSavegame(_savegame);
    game().SetWorldConfig(_world);
    game().SetRestaurantRewardsConfig(std::make_shared<TestRewards>(std::vector<RestaurantRewardsData>{
        {.StationCountMax = 2, .SmallChests = 1}, {.StationCountMax = 4, .SmallChests = 3}}));
    _cleanup = std::make_unique<GameCleanupSystems>(*_contexts);
    // The order of these calls is the order within a frame.
    _frame.Add(*_before);
    _frame.Add(_features);
    _frame.Add(*_after);
    _frame.Add(*_cleanup);
}

EconomyGame::~EconomyGame()
{
    // The console is a member of this object, so its pointer is withdrawn before the member goes.
    GameConsole::Use(nullptr);
}

std::shared_ptr<BrindlecourtSavegame> EconomyGame::NewSavegame()
{
    auto savegame = std::make_shared<BrindlecourtSavegame>();
    savegame->RestaurantSavegame = RestaurantSavegameExtensions::CreateRestaurantSavegame(0, DateTime{});
    savegame->CurrencySavegame = std::make_shared<CurrencySavegame>();
    return savegame;
}

void EconomyGame::AddProbe(std::function<void()> probe)
{
    _features.Add(std::make_unique<Probe>(std::move(probe)));
}

void EconomyGame::AddEconomy()
{
    AddFeature<GameModeFeature>();
    AddFeature<RestaurantFeature>(_clock);
    AddFeature<CurrencyFeature>();
    AddFeature<LevelFeature>();
    AddFeature<StatTreeFeature>();
    AddFeature<BalancingFeature>();
    AddFeature<StatsCalculateFeature>();
}

void EconomyGame::Initialize()
{
    _frame.Initialize();
}

void EconomyGame::Step()
{
    _frame.Execute();
    _frame.Cleanup();
    // Comes after Cleanup, so a flagged entity still exists for the rest of its last frame.
    for (GameEntity& e : game().GetGroup(GameMatcher::Destroyed()).GetEntities())
        e.Destroy();
}

void EconomyGame::Travel(int restaurantId)
{
    // The exit has a whole frame to itself, cleanup and destruction included, before the entry is
    // requested.
    game().isExitRestaurant(true);
    Step();
    game().ReplaceEnterRestaurant(restaurantId);
    Step();
}

double EconomyGame::Cash()
{
    return CoinExtension::GetCurrencyAmount(game(), CurrencyType::Cash);
}

double EconomyGame::Gems()
{
    return CoinExtension::GetCurrencyAmount(game(), CurrencyType::Gems);
}

} // namespace brindle::testing
