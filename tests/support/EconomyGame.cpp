/*
 * Builds an economy that runs without the full game, from restaurant, city and event data made in
 * memory and a clock that the tests move by hand. The constructor wires assets, templates,
 * barriers and the fixed order of a frame; a test then adds features, initializes them and
 * advances with Step, Frame or Run. The savegame and the world are shared with the game context,
 * so what the features write can be read back through the same objects, while StepAndWrite returns
 * a detached copy.
 */
#include "support/EconomyGame.h"

#include "economy/ads/AdBoostFeature.h"
#include "economy/ads/AdTicketsFeature.h"
#include "economy/balancing/BalancingFeature.h"
#include "economy/currency/CoinExtension.h"
#include "economy/currency/CurrencyFeature.h"
#include "economy/idle/IdleCashFeature.h"
#include "economy/idle/IdleCashPopup.h"
#include "economy/idle/OfflineFeature.h"
#include "economy/level/LevelFeature.h"
#include "economy/progress/ProgressTrackingFeature.h"
#include "economy/restaurant/RestaurantConfigReader.h"
#include "economy/restaurant/RestaurantFeature.h"
#include "economy/restaurantbuy/RestaurantBuyFeature.h"
#include "economy/skills/ActiveSkillsFeature.h"
#include "economy/stats/StatTreeFeature.h"
#include "economy/upgrades/RestaurantUpgradesFeature.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/timers/DateTimerFeature.h"
#include "framework/timers/TimerFeature.h"
#include "framework/views/EntityViews.h"
#include "liveops/gamemode/GameModeFeature.h"
#include "model/config/EventConfig.h"
#include "model/config/IActiveSkillConfig.h"
#include "model/config/IAdBoostConfig.h"
#include "model/config/IIdleConfig.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "model/time/DateTimeProvider.h"

#include <fmt/format.h>

namespace brindle::testing
{

namespace
{

// Wraps a callable as a system, so that AddProbe can place it among the features without a new
// class for each test.
class Probe final : public ecs::IExecuteSystem
{
public:
    explicit Probe(std::function<void()> probe) : _probe(std::move(probe)) {}
    void Execute() override { _probe(); }

private:
    std::function<void()> _probe;
};

std::string RestaurantFile(const std::string& name, int dishes)
{
    std::string items;
    for (int i = 0; i < dishes; ++i)
        items += fmt::format("{}\"items/Dish{}\"", i ? ", " : "", i);
    // Doubled braces are fmt's escape for literal ones. With two dishes the list reads
    // "items/Dish0", "items/Dish1"; with none it is an empty array.
    return fmt::format(R"({{"RestaurantName": "{}", "Items": [{}], "MaxStationLevel": 20, "Layout": "layouts/{}"}})",
                       name, items, name);
}

} // namespace

// Files are keyed with their .json ending while the references between them leave it off.
// Restaurants {2, 1} give City0-0, City0-1 and City1-0, the first two listed in City0 and the last
// in City1.
TestWorld::TestWorld(std::vector<int> restaurantsPerCity, int events, int dishes)
{
    for (int i = 0; i < dishes; ++i)
        Files[fmt::format("items/Dish{}.json", i)] = fmt::format(R"({{"Name": "Dish {}"}})", i);
    for (std::size_t c = 0; c < restaurantsPerCity.size(); ++c)
    {
        std::string restaurants;
        for (int r = 0; r < restaurantsPerCity[c]; ++r)
        {
            const std::string name = fmt::format("City{}-{}", c, r);
            Files["restaurants/" + name + ".json"] = RestaurantFile(name, dishes);
            restaurants += fmt::format("{}\"restaurants/{}\"", r ? ", " : "", name);
        }
        Files[fmt::format("cities/City{}.json", c)] =
            fmt::format(R"({{"Name": "City {}", "Restaurants": [{}]}})", c, restaurants);
        _cities.push_back({fmt::format("cities/City{}", c), "WorldConfig"});
    }
    for (int e = 0; e < events; ++e)
    {
        const std::string name = fmt::format("Event{}", e);
        Files["restaurants/" + name + ".json"] = RestaurantFile(name, dishes);
        // Only the event's restaurant gets a text here; the EventConfig behind this reference is
        // made and kept by EconomyGame's constructor.
        _events.push_back({"events/" + name, "WorldConfig"});
    }
}

// Members are initialized in the order of their declaration, so _contexts and _clock must stay
// declared ahead of _engine, and _engine ahead of _binding, which uses them.
EconomyGame::EconomyGame(std::shared_ptr<BrindlecourtSavegame> savegame, std::shared_ptr<TestWorld> world)
    : _engine({.Clock = _clock, .EchoConsole = false}),
      _binding(*_contexts, _engine),
      _savegame(std::move(savegame)),
      _world(std::move(world))
{
    // The reader shares ownership of the world and looks each text up when asked, not in advance.
    // A read is counted before the lookup, so a path that isn't there counts too and then yields
    // nullopt.
    _assets = &_engine.Install(std::make_unique<ConfigAssets>([world = _world](const std::string& path) {
        ++world->Reads[path];
        auto found = world->Files.find(path);
        return found == world->Files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }));
    RestaurantConfigReader::Register(*_assets);
    // The economy's restaurants stand on bare floors: no areas, stations or seats.
    for (const auto& [path, text] : _world->Files)
        if (path.starts_with("restaurants/"))
        {
            // Cuts the 12 characters of "restaurants/" and the 5 of ".json":
            // "restaurants/City0-1.json" has 24, which leaves the 7 of "City0-1". The layout kept
            // under that name is the one the restaurant's text refers to.
            const std::string name = path.substr(12, path.size() - 12 - 5);
            auto layout = std::make_shared<RestaurantLayoutConfig>();
            // The table count is taken here, once, so a test has to set Tables on the world before
            // it constructs the game.
            layout->Tables.resize(std::size_t(_world->Tables), TableData{.Template = "BareTable"});
            _assets->Keep<RestaurantLayoutConfig>("layouts/" + name, std::move(layout));
        }
    for (const LazyRef<EventConfig>& ref : _world->Events())
    {
        auto event = std::make_shared<EventConfig>();
        // Swaps the folder and keeps the rest: "events/Event2" leads to "restaurants/Event2", the
        // name TestWorld stored the text under.
        event->Restaurant = {"restaurants/" + ref.Name.substr(ref.Name.find('/') + 1), ref.Name};
        _assets->Keep<EventConfig>(ref.Name, event);
    }

    // The popups that the economy opens itself go under a safe area, as on the main canvas.
    SceneObject& safeArea = _engine.Scene().Create("SafeArea");
    safeArea.Add<RectTransform>();
    _contexts->ui.SetSafeAreaParent(Weak<SceneObject>(&safeArea));
    RegisterTemplate(_engine, IdleCashPopup::TemplateName, BuildIdleCashPopup);
    // The bare floors' tables and their gift boxes show nothing.
    RegisterTemplate(_engine, "BareTable", [](SceneObject&) {});
    RegisterTemplate(_engine, "Gift", [](SceneObject&) {});

    // The context receives the same barrier objects that _frame runs below, so features and frame
    // meet at one instance of each.
    _contexts->app.SetBeforeGameBarrier(_before);
    _contexts->app.SetAfterGameBarrier(_after);
    _contexts->app.SetSavegameSyncBarrier(_sync);
    game().SetGameSavegame(_savegame);
    game().SetWorldConfig(_world);
    game().SetRestaurantRewardsConfig(std::make_shared<TestRewards>(std::vector<RestaurantRewardsData>{
        {.StationCountMax = 2, .SmallChests = 1}, {.StationCountMax = 4, .SmallChests = 3}}));
    _cleanup = std::make_unique<GameCleanupSystems>(*_contexts);
    // The order of these calls is the order within a frame. _timers and _features are still empty
    // and are filled later, so _frame has to refer to these very objects.
    _frame.Add(_timers);
    _frame.Add(*_before);
    _frame.Add(_features);
    _frame.Add(*_after);
    _frame.Add(*_cleanup);
    _frame.Add(*_sync);
}

EconomyGame::~EconomyGame() = default;

// Fills in the restaurant and currency records only; StepAndWrite therefore checks for an ad
// ticket record before copying it.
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
    AddFeature<RestaurantFeature>([clock = _clock] {
        // A tick is 100 nanoseconds, so each millisecond on the clock counts for 10000: one second
        // past the epoch adds 10,000,000 ticks.
        return DateTime{DateTime::UnixEpochTicks + clock->Now().time_since_epoch().count() * 10000, DateTimeKind::Utc};
    });
    AddFeature<CurrencyFeature>();
    AddFeature<LevelFeature>();
    AddFeature<StatTreeFeature>();
    AddFeature<BalancingFeature>();
    AddFeature<StatsCalculateFeature>();
}

namespace
{

class TestIdleConfig final : public IIdleConfig
{
public:
    int MinIdleDuration() const override { return 60; }
    int MaxIdleDuration() const override { return 7200; }
    float IdleMultiplier() const override { return 0.25f; }
    float IdleRewardedMultiplier() const override { return 3.0f; }
    const std::vector<std::string>& PushNotificationMessages() const override { return _messages; }
    int PushNotificationCooldown() const override { return 14400; }

private:
    std::vector<std::string> _messages{"Come back"};
};

// The maximum is no multiple of one boost: two last 3600 seconds and a third would pass 4000, so a
// capped total can be told from a whole number of boosts.
class TestAdBoostConfig final : public IAdBoostConfig
{
public:
    float Multiplier() const override { return 2.0f; }
    double BoostDuration() const override { return 1800.0; }
    double MaxBoostDuration() const override { return 4000.0; }
};

class TestActiveSkillConfig final : public IActiveSkillConfig
{
public:
    const std::vector<ActiveSkillData>& ActiveSkills() const override { return _skills; }

private:
    // The third skill has no cooldown while the others have 300, which gives tests both cases.
    std::vector<ActiveSkillData> _skills{
        {.Type = ActiveSkillType::StationSuperSpeed, .BaseDuration = 60, .BaseCooldown = 300, .Multiplier = 2},
        {.Type = ActiveSkillType::StationOrderBoost, .BaseDuration = 60, .BaseCooldown = 300, .Multiplier = 0.5},
        {.Type = ActiveSkillType::StationCostReduction, .BaseDuration = 60, .BaseCooldown = 0, .Multiplier = 0.3}};
};

} // namespace

// Takes the place of AddEconomy and isn't meant to follow it, as the features common to both would
// then stand in the list twice.
void EconomyGame::AddProgression()
{
    // The provider is static, so the latest call decides the time for whoever asks it. The lambda
    // shares ownership of the clock, which keeps it valid even after this game is gone.
    DateTimeProvider::SetUtcNow([clock = _clock] {
        return DateTime{DateTime::UnixEpochTicks + clock->Now().time_since_epoch().count() * 10000, DateTimeKind::Utc};
    });
    if (!game().hasIdleConfig())
        game().SetIdleConfig(std::make_shared<TestIdleConfig>());
    if (!game().hasAdBoostConfig())
        game().SetAdBoostConfig(std::make_shared<TestAdBoostConfig>());
    if (!game().hasActiveSkillConfig())
        game().SetActiveSkillConfig(std::make_shared<TestActiveSkillConfig>());
    // These go into _timers, which runs ahead of the before-game barrier as well as the features,
    // so both come after the frame's countdowns.
    _timers.Add<DateTimerFeature>(*_contexts);
    _timers.Add<TimerFeature>(*_contexts);
    const auto utcNow = [] { return DateTimeProvider::UtcNow(); };
    AddFeature<GameModeFeature>();
    AddFeature<RestaurantFeature>(utcNow);
    AddFeature<OfflineFeature>();
    AddFeature<CurrencyFeature>();
    AddFeature<LevelFeature>();
    AddFeature<StatTreeFeature>();
    AddFeature<ActiveSkillsFeature>();
    AddFeature<BalancingFeature>();
    AddFeature<AdTicketsFeature>();
    AddFeature<AdBoostFeature>();
    AddFeature<RestaurantUpgradesFeature>();
    AddFeature<StatsCalculateFeature>();
    AddFeature<RestaurantBuyFeature>(utcNow);
    AddFeature<IdleCashFeature>();
    AddFeature<ProgressTrackingFeature>("1.2.3");
}

// The clock and the frame time move before Step, so the features see the new moment by date and by
// delta alike; the tweens follow, starting from what the features have just set. Step on its own
// leaves the clock where it is.
void EconomyGame::Frame(double seconds)
{
    _clock->Advance(seconds);
    _engine.Time().BeginFrame(seconds);
    Step();
    _engine.Tweens().Update(_engine.Time().DeltaTime(), _engine.Time().UnscaledDeltaTime());
}

void EconomyGame::Run(double seconds)
{
    // Run(0.6) makes frames of 0.25, 0.25 and 0.1. The small threshold keeps a rounding remainder
    // from adding an almost empty frame, and zero or less runs none.
    for (; seconds > 1e-9; seconds -= 0.25)
        Frame(std::min(seconds, 0.25));
}

void EconomyGame::Initialize()
{
    // Goes through _frame and so reaches what has been added by now; add the features first.
    _frame.Initialize();
}

void EconomyGame::Step()
{
    _frame.Execute();
    _frame.Cleanup();
    // Destruction comes last, so flagged entities can still be read by every system and barrier of
    // the frame that flagged them.
    for (GameEntity& e : game().GetGroup(GameMatcher::Destroyed()).GetEntities())
        e.Destroy();
}

BrindlecourtSavegame EconomyGame::StepAndWrite()
{
    // The flag is up for this one step and lowered again, so that later steps don't write as well.
    contexts().app.isSavegameWrite(true);
    Step();
    contexts().app.isSavegameWrite(false);
    // This copies the record pointers, not the records, which later frames would go on changing.
    // Each record is therefore cloned below, and one added to the savegame needs its own clone to
    // stay as written.
    BrindlecourtSavegame written = *_savegame;
    written.RestaurantSavegame = std::make_shared<RestaurantSavegame>(*_savegame->RestaurantSavegame);
    written.CurrencySavegame = std::make_shared<CurrencySavegame>(*_savegame->CurrencySavegame);
    if (_savegame->AdTicketSavegame)
        written.AdTicketSavegame = std::make_shared<AdTicketSavegame>(*_savegame->AdTicketSavegame);
    return written;
}

void EconomyGame::Travel(int restaurantId)
{
    // The exit gets a step to itself, so the old restaurant is left before the request to enter
    // the next one exists. Both use Step, so no time passes on the clock.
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
