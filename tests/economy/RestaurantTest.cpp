/*
 * Tests how a restaurant is entered, left and saved, and how its configuration files are read. The
 * entry tests run an EconomyGame on an invented TestWorld: the savegame picks the restaurant, the
 * first frame enters it, an exit request clears it, and a new enter request may follow only then.
 * Event play takes the same path on its own record. The configuration tests need no game; they
 * register the readers on a ConfigAssets, over the project's real files or over small texts in
 * memory, and check the values or the error message.
 */
#include "economy/currency/CoinExtension.h"
#include "economy/restaurant/CityConfigExtensions.h"
#include "economy/restaurant/RestaurantConfigReader.h"
#include "economy/restaurant/RestaurantSavegameExtensions.h"
#include "model/IBalancing.h"
#include "model/RestaurantExtensions.h"
#include "model/config/CityConfig.h"
#include "model/config/RestaurantConfig.h"
#include "model/config/RestaurantUpgradeConfig.h"
#include "model/config/SceneryConfig.h"
#include "model/config/TransportConfig.h"
#include "model/config/WorkerConfig.h"
#include "support/EconomyGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace brindle
{
namespace
{

using testing::EconomyGame;
using testing::TestWorld;

// Counts the entities marked to go with the visit, so zero after an exit means that none of them
// was left behind.
int CleanupOnExitCount(GameContext& game)
{
    return game.GetGroup(GameMatcher::CleanupOnExit()).Count();
}

// One frame must do the whole entry: the restaurant, its configuration, the starting cash and the
// record. If the cash reached the record a frame later, a game closed in between would come back
// entered but without the money for its first station.
TEST(RestaurantEntry, ANewGameEntersTheFirstRestaurantWithItsStartingCashAlreadySaved)
{
    EconomyGame game;
    game.AddEconomy();
    game.Initialize();
    const BrindlecourtSavegame written = game.StepAndWrite();

    ASSERT_TRUE(game.game().hasRestaurantId());
    EXPECT_EQ(game.game().restaurantId().Value, 0);
    EXPECT_TRUE(game.game().restaurantIdEntity()->isFirstRestaurant());
    EXPECT_EQ(game.game().restaurantConfig().Value->RestaurantName, "City0-0");
    EXPECT_EQ(game.Cash(), 6.0);
    // A savegame written at the end of this very frame must hold a restaurant that can be played.
    EXPECT_TRUE(written.RestaurantSavegame->EnteredRestaurant);
    EXPECT_EQ(written.RestaurantSavegame->CashAmount, 6.0);
    // The request is used up in the frame that serves it; left standing, it would ask for another
    // entry in the next one.
    EXPECT_FALSE(game.game().hasEnterRestaurant());

    // Until the floor plan gives its own, the camera frames a fixed box.
    const Bounds bounds = game.game().cameraBounds().Value;
    // A box of 9 by 9 around (4, -4) reaches from -0.5 to 8.5 across and from -8.5 to 0.5 down.
    EXPECT_EQ(bounds.Center, Vector3(4, -4, 0));
    EXPECT_EQ(bounds.Size(), Vector3(9, 9, 1));
    // A restaurant panel among the asset entities would show up here with its suffix and break the
    // comparison, which is how the test knows that the panel has no Asset of its own.
    std::vector<std::string> views;
    for (GameEntity& e : game.game().GetGroup(GameMatcher::Asset()))
    {
        EXPECT_TRUE(e.isCleanupOnExit());
        views.push_back(e.asset().Value + (e.isRestaurantUi() ? " (panel)" : ""));
    }
    EXPECT_EQ(views, (std::vector<std::string>{"SaleParticlesView"}));
    // The restaurant's panel has its view made on the main canvas, and goes with the visit.
    ASSERT_TRUE(game.game().restaurantUiEntity());
    EXPECT_TRUE(game.game().restaurantUiEntity()->isCleanupOnExit());
}

// EnteredRestaurant marks a visit that has already begun, so the starting cash is not given again
// and the saved 42.5 must come through both the entry and the next write.
TEST(RestaurantEntry, ARelaunchKeepsTheSavedCash)
{
    auto savegame = EconomyGame::NewSavegame();
    savegame->RestaurantSavegame->EnteredRestaurant = true;
    savegame->RestaurantSavegame->CashAmount = 42.5;
    EconomyGame game(savegame);
    game.AddEconomy();
    game.Initialize();
    game.Step();
    EXPECT_EQ(game.Cash(), 42.5);
    game.Step();
    EXPECT_EQ(game.savegame().RestaurantSavegame->CashAmount, 42.5);
}

TEST(RestaurantEntry, TheNextRestaurantOfTheChainStartsAFreshRecordAndNothingOfTheOldOneSurvives)
{
    EconomyGame game;
    game.AddEconomy();
    game.Initialize();
    game.Step();
    // Planted so that the empty list further down shows a fresh record, and not merely one that
    // never had upgrades.
    game.savegame().RestaurantSavegame->BoughtUpgrades = {0, 1};

    game.game().isExitRestaurant(true);
    game.Step();
    // The exit takes the id, the configuration and the balancing away together. Nothing new is
    // entered yet, as the game waits for its next request.
    EXPECT_FALSE(game.game().hasRestaurantId());
    EXPECT_FALSE(game.game().hasRestaurantConfig());
    EXPECT_FALSE(game.game().hasBalancing());
    EXPECT_EQ(CleanupOnExitCount(game.game()), 0);
    EXPECT_TRUE(game.console().Contains("RESET"));

    game.game().ReplaceEnterRestaurant(1);
    const RestaurantSavegame record = *game.StepAndWrite().RestaurantSavegame;
    EXPECT_EQ(record.RestaurantId, 1);
    EXPECT_TRUE(record.EnteredRestaurant);
    EXPECT_TRUE(record.BoughtUpgrades.empty());
    // The fresh record counts its time away from the test clock's start, so the new restaurant
    // does not begin with an absence.
    EXPECT_EQ(record.OfflineSavegame->LastOnlineDateUTC.Ticks, DateTime::UnixEpochTicks + 1767614400000LL * 10000);
    EXPECT_FALSE(game.game().restaurantIdEntity()->isFirstRestaurant());
    // Index 1 starts with its first station's price, 5, and one more.
    EXPECT_EQ(game.Cash(), 6.0);
    EXPECT_EQ(record.CashAmount, 6.0);
}

TEST(RestaurantEntry, ReenteringTheSameRestaurantKeepsItsRecordAndLoadsItsConfigurationAfresh)
{
    EconomyGame game;
    game.AddEconomy();
    game.Initialize();
    game.Step();
    // An amount no entry would give, so that finding 99 after the return can only come from the
    // kept record.
    CoinExtension::ReplaceCurrencyAmount(game.game(), CurrencyType::Cash, 99);
    game.Step();
    EXPECT_EQ(game.world().Reads["restaurants/City0-0.json"], 1);

    game.Travel(0);
    EXPECT_EQ(game.Cash(), 99.0);
    // The second read shows that leaving let the first copy go, and that coming back did not reuse
    // it.
    EXPECT_EQ(game.world().Reads["restaurants/City0-0.json"], 2);
    EXPECT_EQ(game.console().ErrorCount(), 0);
}

// A configuration that stays loaded is only worth a message. The exit must still finish and take
// the component away, or the player would be held in the restaurant.
TEST(RestaurantEntry, AConfigurationThatCannotBeLetGoIsReportedAndTheExitGoesOn)
{
    EconomyGame game;
    // The test makes this configuration itself and hands it over under the name the game will ask
    // for, so it was never loaded from a file.
    auto kept = std::make_shared<RestaurantConfig>();
    kept->Items.push_back({"items/Dish0"});
    kept->Layout = {"layouts/City0-0"};
    game.assets().Keep<RestaurantConfig>("restaurants/City0-0", kept);
    game.AddEconomy();
    game.Initialize();
    game.Step();
    game.game().isExitRestaurant(true);
    game.Step();
    EXPECT_TRUE(game.console().Contains("Config was not unloaded: restaurants/City0-0"));
    EXPECT_FALSE(game.game().hasRestaurantConfig());
}

// Ids are the city times 1000 plus the index. With cities of 2, 3 and 1 restaurants, 1002 is index
// 2 of three and so the last, while 2000 is both first and last in its city.
TEST(RestaurantEntry, TheLastRestaurantOfACityIsMarkedInTheChainOnly)
{
    struct Case
    {
        int Id;
        bool Last;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{1000, false}, Case{1002, true}, Case{2000, true}})
    {
        auto savegame = EconomyGame::NewSavegame();
        savegame->RestaurantSavegame->RestaurantId = c.Id;
        EconomyGame game(savegame, std::make_shared<TestWorld>(std::vector<int>{2, 3, 1}));
        game.AddEconomy();
        game.Initialize();
        game.Step();
        EXPECT_EQ(game.game().restaurantIdEntity()->isLastRestaurant(), c.Last) << c.Id;
    }
}

// An event being played, whose record was made by the event's start.
std::shared_ptr<BrindlecourtSavegame> InEvent(int type, bool entered)
{
    auto savegame = EconomyGame::NewSavegame();
    savegame->RestaurantSavegame->EnteredRestaurant = true;
    // An amount unlike any starting cash, so that a mix-up between the chain's record and the
    // event's would show.
    savegame->RestaurantSavegame->CashAmount = 77;
    savegame->EventSavegame = std::make_shared<EventSavegame>();
    savegame->EventSavegame->RestaurantSavegame = RestaurantSavegameExtensions::CreateRestaurantSavegame(type, {});
    savegame->EventSavegame->RestaurantSavegame->UpgradesUnlocked = true;
    savegame->EventSavegame->RestaurantSavegame->EnteredRestaurant = entered;
    savegame->LastGameMode = GameMode::Event;
    return savegame;
}

// Both records exist at once here. The active event decides that the second one is played: Event0
// is loaded instead of the chain's restaurant, and the cash is written to the event's record
// alone.
TEST(RestaurantEntry, AnEventRestaurantPlaysOnItsOwnRecordWithTheEventsNumbers)
{
    EconomyGame game(InEvent(0, false));
    game.game().isActiveEvent(true);
    game.AddEconomy();
    game.Initialize();
    game.StepAndWrite();

    GameEntity& restaurant = *game.game().restaurantIdEntity();
    EXPECT_TRUE(restaurant.isFirstRestaurant());
    EXPECT_FALSE(restaurant.isLastRestaurant());
    EXPECT_EQ(game.game().restaurantConfig().Value->RestaurantName, "Event0");
    // The event's first station costs 5: its first visit starts with 6, and the chain's cash is untouched.
    EXPECT_EQ(game.Cash(), 6.0);
    EXPECT_EQ(game.savegame().EventSavegame->RestaurantSavegame->CashAmount, 6.0);
    EXPECT_EQ(game.savegame().RestaurantSavegame->CashAmount, 77.0);
    EXPECT_EQ(game.game().balancing().Value->GetItemPrepTime(0), 15.0);
}

// The world has four events, so type 3 has a configuration but no balancing of its own.
TEST(RestaurantEntry, EachEventTypeHasItsBalancingAndAnUnknownOneFallsBackToTheMoon)
{
    for (int type : {1, 2, 3})
    {
        EconomyGame game(InEvent(type, true), std::make_shared<TestWorld>(std::vector<int>{3}, 4));
        game.game().isActiveEvent(true);
        game.AddEconomy();
        game.Initialize();
        game.Step();
        // Indexed by the type, so the first slot is a filler. Types 2 and 3 both give 15, which
        // means the number alone cannot show the fallback; the message expected for type 3 only
        // does.
        const double expected[] = {0, 13, 15, 15};
        EXPECT_EQ(game.game().balancing().Value->GetItemPrepTime(0), expected[type]) << type;
        EXPECT_EQ(game.console().Contains("No balancing for event id"), type == 3) << type;
        // Entered before: no starting cash.
        EXPECT_EQ(game.Cash(), 0.0) << type;
    }
}

TEST(RestaurantEntry, WhatTheGameMakesDuringTheExitFrameIsSweptToo)
{
    EconomyGame game;
    game.AddEconomy();
    // Makes an entity while the exit request is standing. The sweep has to come after it within
    // the frame, or the entity would live on into the next restaurant.
    game.AddProbe([&] {
        if (game.game().isExitRestaurant())
            RestaurantExtensions::CreateRestaurantEntity(game.game());
    });
    game.Initialize();
    game.Step();
    game.game().isExitRestaurant(true);
    game.Step();
    EXPECT_EQ(CleanupOnExitCount(game.game()), 0);

    // A second exit with no restaurant only says so.
    game.game().isExitRestaurant(true);
    game.Step();
    EXPECT_FALSE(game.game().hasRestaurantId());
}

// The exit must have run before the next entry is asked for. Asking too early ends the frame with
// an exception instead of laying one restaurant over another.
TEST(RestaurantEntry, EnteringWithoutLeavingFailsTheFrame)
{
    EconomyGame game;
    game.AddEconomy();
    game.Initialize();
    game.Step();
    game.game().ReplaceEnterRestaurant(1);
    EXPECT_THROW(game.Step(), ecs::SystemFailure);
}

// The game is never initialized, as only its world and assets are asked. An empty result means
// that every record present names something the world has.
TEST(RestaurantEntry, ASavedRestaurantThatTheWorldDoesNotHaveIsFound)
{
    EconomyGame game(EconomyGame::NewSavegame(), std::make_shared<TestWorld>(std::vector<int>{2, 3}, 3));
    struct Case
    {
        int Restaurant;
        int Event; // -1 for no event record
        bool Known;
    };
    // The world has cities of 2 and 3 restaurants and 3 events. Id 2 is past the first city's end,
    // 1003 past the second's, and 2000 names a third city. In the last case restaurant 1 exists
    // but event 3 does not, so one unknown record is enough.
    for (const Case& c : {Case{0, -1, true}, Case{1002, 2, true}, Case{2, -1, false}, Case{2000, -1, false},
                          Case{1003, -1, false}, Case{-1, -1, false}, Case{1, 3, false}})
    {
        BrindlecourtSavegame savegame;
        savegame.RestaurantSavegame = RestaurantSavegameExtensions::CreateRestaurantSavegame(c.Restaurant, {});
        // Without an event the pointer stays null, as in a savegame that never joined one, and the
        // search must accept that.
        if (c.Event >= 0)
        {
            savegame.EventSavegame = std::make_shared<EventSavegame>();
            savegame.EventSavegame->RestaurantSavegame =
                RestaurantSavegameExtensions::CreateRestaurantSavegame(c.Event, {});
        }
        EXPECT_EQ(
            !RestaurantSavegameExtensions::FindUnknownRestaurant(game.world(), game.assets(), savegame).has_value(),
            c.Known)
            << c.Restaurant << " " << c.Event;
    }
}

// Two dishes earn 1 small chest and three earn 3. The first restaurant, id 0, gets none where its
// number of dishes matches a tier.
TEST(RestaurantEntry, ChestTiersGoByTheNumberOfDishes)
{
    EconomyGame game;
    RestaurantConfig config;
    const auto rewards = [&](int dishes, int id) {
        // The same dish is repeated, since only the length of the list matters to the tier.
        config.Items.assign(std::size_t(dishes), LazyRef<ItemConfig>{"items/Dish0"});
        return RestaurantRewardsExtensions::GetRewards(game.game(), config, id);
    };
    EXPECT_EQ(rewards(2, 1).SmallChests, 1);
    EXPECT_EQ(rewards(3, 1).SmallChests, 3);
    EXPECT_EQ(rewards(3, 0).SmallChests, 0);
    // More dishes than any tier: the last tier as it stands, even for the first restaurant.
    EXPECT_EQ(rewards(9, 0).SmallChests, 3);
    EXPECT_EQ(rewards(9, 0).StationCountMax, 4);
}

// The files under the project's assets folder; tests run from the project's root.
std::optional<std::string> ReadAsset(const std::string& path)
{
    std::ifstream file("assets/" + path);
    // A file that cannot be opened gives no value rather than an empty text, which lets
    // ConfigAssets tell a missing file from a blank one.
    if (!file)
        return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(RestaurantConfigs, TheFirstRestaurantCanBePlayedFromItsStartingCash)
{
    ConfigAssets assets(ReadAsset);
    // The readers must be registered before the first Get, which needs them to turn a file into a
    // configuration.
    RestaurantConfigReader::Register(assets);
    const CityConfig& city = assets.Get(LazyRef<CityConfig>{"cities/KettleBay", "test"});
    ASSERT_FALSE(city.Restaurants.empty());
    const RestaurantConfig& first = assets.Get(city.Restaurants[0]);
    EXPECT_EQ(first.Items.size(), 1u);
    EXPECT_GE(first.MaxStationLevel - 1, 20);
    EXPECT_FALSE(assets.Get(first.Items[0]).Name.empty());
    // The floor plan is the world's to author.
    EXPECT_EQ(first.Layout.Name, "layouts/BrindleCorner.plan");
    // No upgrade is as cheap as the starting 6, which are for the first station.
    const RestaurantUpgradeConfig& upgrades = assets.Get(first.RestaurantUpgradeConfig);
    // Starts above any real price, so the first row found replaces it and the smallest price over
    // the four kinds of upgrades remains.
    double cheapest = 1e300;
    for (const auto& row : upgrades.CustomerCountUpgrades)
        cheapest = std::min(cheapest, row.Price);
    for (const auto& row : upgrades.WorkerCountUpgrades)
        cheapest = std::min(cheapest, row.Price);
    for (const auto& list : upgrades.StationUpgrades.StationProfitUpgrades)
        for (const auto& row : list)
            cheapest = std::min(cheapest, row.Price);
    for (const auto& list : upgrades.StationUpgrades.StationCookSpeedUpgrades)
        for (const auto& row : list)
            cheapest = std::min(cheapest, row.Price);
    EXPECT_GT(cheapest, 6.0);
}

// What the systems take for granted of the first city, and what keeps neighbours from looking alike.
TEST(RestaurantConfigs, KettleBayGrowsDishByDishAndEachRestaurantIsItsOwn)
{
    ConfigAssets assets(ReadAsset);
    RestaurantConfigReader::Register(assets);
    const CityConfig& city = assets.Get(LazyRef<CityConfig>{"cities/KettleBay", "test"});
    // Stops the test at once on a mismatch, because the checks after the loop reach for
    // restaurants by index.
    ASSERT_EQ(city.Restaurants.size(), 7u) << "the savegame's migrations know seven restaurants in the first city";
    EXPECT_LE(assets.Get(city.Restaurants[0]).MaxStationLevel, 75);
    // These live outside the loop so that each restaurant is compared with all before it: insert
    // reports false for a value already there.
    std::set<std::string> names, plans, sceneries, dishes;
    std::size_t lastCount = 0;
    for (std::size_t i = 0; i < city.Restaurants.size(); ++i)
    {
        const RestaurantConfig& restaurant = assets.Get(city.Restaurants[i]);
        SCOPED_TRACE(restaurant.RestaurantName);
        EXPECT_TRUE(names.insert(restaurant.RestaurantName).second);
        EXPECT_TRUE(plans.insert(restaurant.Layout.Name).second);
        ASSERT_FALSE(restaurant.Scenery.Name.empty());
        EXPECT_TRUE(sceneries.insert(restaurant.Scenery.Name).second);
        EXPECT_NO_THROW(assets.Get(restaurant.Scenery));
        EXPECT_GE(restaurant.Items.size(), lastCount) << "a restaurant never has fewer dishes than the one before";
        lastCount = restaurant.Items.size();
        for (const auto& ref : restaurant.Items)
        {
            const ItemConfig& dish = assets.Get(ref);
            EXPECT_TRUE(dishes.insert(dish.Name).second) << dish.Name << " is served twice";
            EXPECT_FALSE(dish.Model.Path.empty()) << dish.Name;
            EXPECT_FALSE(dish.MachineTemplate.Name.empty()) << dish.Name;
        }
        // Every price, the dearest station level's included, stays far inside what a double can count and show.
        const RestaurantUpgradeConfig& upgrades = assets.Get(restaurant.RestaurantUpgradeConfig);
        // Zero in firstAllDish means that no row was seen yet, so only the first row's multiplier
        // is kept. A restaurant without such rows leaves it at zero and fails the check below.
        double dearest = 0.0, firstAllDish = 0.0;
        for (const auto& row : upgrades.AllItemProfitUpgrades)
        {
            dearest = std::max(dearest, row.Price);
            if (firstAllDish == 0.0)
                firstAllDish = row.Multiplier;
        }
        EXPECT_GE(firstAllDish, 2.5f) << "a restaurant opens with an all-dish upgrade of about x3";
        EXPECT_LT(dearest, 1e108);
        // An upper estimate of a station's price, growing with the dish and then with the level.
        // The first restaurant has one dish and at most 75 levels, so it comes to 3 * 1 * 1.26^74,
        // about 8e7.
        const double base = i == 1 ? 10.0 : 50.0, growth = i == 0 ? double(1.26f) : double(1.2f);
        EXPECT_LT(3.0 * std::pow(base, double(restaurant.Items.size() - 1)) *
                      std::pow(growth, double(restaurant.MaxStationLevel - 1)),
                  1e108);
    }
    EXPECT_EQ(assets.Get(city.Restaurants[1]).Items.size(), 2u);
    EXPECT_GE(assets.Get(city.Restaurants[2]).Items.size(), 3u);

    // Two broken sceneries: a colour for an unknown part, and a row that should run from 0 to 4 in
    // steps of 0 and so would never arrive.
    std::map<std::string, std::string> files = {{"s.json", R"({"Colours": {"Sky": "#FFFFFF"}})"},
                                                {"t.json", R"({"Rows": [{"Model": "m", "Y": 0, "FromX": 0,
                                                                "ToX": 4, "Step": 0}]})"}};
    ConfigAssets broken([&](const std::string& path) {
        auto found = files.find(path);
        return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
    });
    RestaurantConfigReader::Register(broken);
    EXPECT_THROW(broken.Load(LazyRef<SceneryConfig>{"s", "test"}), std::runtime_error) << "no part is called Sky";
    EXPECT_THROW(broken.Load(LazyRef<SceneryConfig>{"t", "test"}), std::runtime_error) << "a row must move on";
}

TEST(RestaurantConfigs, AnAuthoringMistakeNamesTheFileAndTheKey)
{
    // Each file holds one kind of mistake, so each message can be matched whole. The maps in these
    // tests are declared before their ConfigAssets because the loader refers to them and must not
    // outlive them.
    std::map<std::string, std::string> files = {
        {"a.json",
         R"({"RestaurantName": "A", "Items": ["items/X"], "MaxStationLevel": 5, "Layout": "l", "Colour": 1})"},
        {"b.json", R"({"RestaurantName": "B", "Items": "items/X", "MaxStationLevel": 5, "Layout": "l"})"},
        {"c.json", R"({"RestaurantName": "C", "Items": ["items/Missing"], "MaxStationLevel": 5, "Layout": "l"})"},
        {"d.json", R"({"Name": "D"})"},
    };
    ConfigAssets assets([&](const std::string& path) {
        // The path arrives with its ending already added: the reference a is looked up as a.json.
        auto found = files.find(path);
        return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
    });
    RestaurantConfigReader::Register(assets);
    // Turns a failed load into its message. A load that succeeds gives a text too, so a missing
    // error shows up as a plain mismatch; any other kind of exception passes through and fails the
    // test.
    const auto failure = [&](const std::function<void()>& load) {
        try
        {
            load();
        }
        catch (const std::runtime_error& error)
        {
            return std::string(error.what());
        }
        return std::string("no failure");
    };
    EXPECT_EQ(failure([&] { assets.Load(LazyRef<RestaurantConfig>{"a", "test"}); }), "a.json: unknown key Colour");
    EXPECT_EQ(failure([&] {
                  assets.Load(LazyRef<RestaurantConfig>{"b", "test"});
              }),
              "b.json: Items has a value of the wrong kind");
    // Loading the restaurant succeeds although its dish is missing, because references are
    // followed only when asked for. The reference remembers the file and key it came from, and the
    // later error can name them.
    const auto c = assets.Load(LazyRef<RestaurantConfig>{"c", "test"});
    EXPECT_EQ(failure([&] { assets.Load(c->Items[0]); }), "c.json (Items) names items/Missing.json, which is missing");
    // The same file is read as two types. Each complains about its own missing key, and for the
    // restaurant that comes before any word about the unknown Name.
    EXPECT_EQ(failure([&] { assets.Load(LazyRef<CityConfig>{"d", "test"}); }), "d.json: Restaurants is missing");
    EXPECT_EQ(failure([&] {
                  assets.Load(LazyRef<RestaurantConfig>{"d", "test"});
              }),
              "d.json: RestaurantName is missing");
}

TEST(RestaurantConfigs, WorkersAndTransportsAreReadWithTheirDefaultsAndTheirMistakesNamed)
{
    // The boat leaves out its speed and the way its customers board, so the checks on it show the
    // defaults. The raft and the pale cook each carry a mistake.
    std::map<std::string, std::string> files = {
        {"cooks.json", R"({"Name": "Cook", "NamePlural": "Cooks", "SkinColor": "#FF8000"})"},
        {"pale.json", R"({"Name": "Cook", "NamePlural": "Cooks", "SkinColor": "orange"})"},
        {"boat.json", R"({"TimeToArriveAfterSpawn": 2, "TimeToDepartureAfterFull": 3, "MaxPassengerCount": 4,
                         "CustomerConfigurator": "Spaceship", "CustomerConfig": {"HeadIds": ["h"]}})"},
        {"raft.json", R"({"TimeToArriveAfterSpawn": 2, "TimeToDepartureAfterFull": 3, "MaxPassengerCount": 1,
                         "CustomerConfig": {"Heads": ["h"]}})"},
    };
    ConfigAssets assets([&](const std::string& path) {
        auto found = files.find(path);
        return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
    });
    RestaurantConfigReader::Register(assets);
    const WorkerConfig& cooks = assets.Get(LazyRef<WorkerConfig>{"cooks", "test"});
    EXPECT_EQ(cooks.NamePlural, "Cooks");
    EXPECT_EQ(cooks.SkinColor, Color::Hex(0xFF8000));
    const TransportConfig& boat = assets.Get(LazyRef<TransportConfig>{"boat", "test"});
    EXPECT_EQ(boat.MaxPassengerCount, 4);
    EXPECT_FLOAT_EQ(boat.BaseSpeed, 3.0f);
    EXPECT_TRUE(boat.CustomersWalkToEmbarkPoints);
    // The configurator's name in the file chooses the class that is made, so the type of the
    // object is what has to be checked.
    EXPECT_NE(dynamic_cast<const SpaceshipCustomerConfigurator*>(boat.Configurator.get()), nullptr);
    // Stops here when the block was not read, since the next line goes through the pointer.
    ASSERT_TRUE(boat.CustomerConfig);
    EXPECT_EQ(boat.CustomerConfig->HeadIds, std::vector<std::string>{"h"});

    const auto failure = [&](const std::function<void()>& load) {
        try
        {
            load();
        }
        catch (const std::runtime_error& error)
        {
            return std::string(error.what());
        }
        return std::string("no failure");
    };
    EXPECT_EQ(failure([&] {
                  assets.Load(LazyRef<WorkerConfig>{"pale", "test"});
              }),
              "pale.json: SkinColor holds orange, not a colour of the form #RRGGBB");
    // A mistake inside a nested block is named with its whole path, so the author can tell which
    // Heads is meant.
    EXPECT_EQ(failure([&] {
                  assets.Load(LazyRef<TransportConfig>{"raft", "test"});
              }),
              "raft.json: unknown key CustomerConfig.Heads");
}

} // namespace
} // namespace brindle
