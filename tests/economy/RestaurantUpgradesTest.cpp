/*
 * Plays a progression game on a world of in-memory config files and checks how restaurant upgrades
 * are ordered, bought, saved and put back in effect. UpgradeWorld supplies the upgrade table,
 * Catalogue finds the resulting entities by number, and Buy takes one through a purchase. The
 * numbers used in the fixture's tests follow from the sorted prices of that table, so changing a
 * row there shifts them. Requests are flags on entities that take effect in a later Step, and
 * Travel shows what a new visit restores from the save.
 */
#include "ProgressionGame.h"
#include "economy/currency/CoinExtension.h"
#include "economy/upgrades/RestaurantUpgradesViews.h"
#include "generated/Contexts.h"
#include "model/IBalancing.h"
#include "model/config/ConfigAssets.h"
#include "model/layout/RestaurantLayoutConfig.h"

#include <gtest/gtest.h>

#include <map>

namespace brindle
{
namespace
{

using testing::ProgressionGame;
using testing::TestWorld;

// Restaurant 1 of city 0 with an upgrade table of several kinds; prices tie on purpose.
std::shared_ptr<TestWorld> UpgradeWorld()
{
    auto world = std::make_shared<TestWorld>(std::vector<int>{3}, 3, 3);
    world->Tables = 1;
    // Both restaurants share one upgrade table and differ only in name and layout; restaurant 1
    // asks for "layouts/City0-1", the key under which the dock test puts its own layout.
    for (const char* name : {"City0-0", "City0-1"})
        world->Files[std::string("restaurants/") + name + ".json"] =
            std::string(R"({"RestaurantName": ")") + name +
            R"(", "Items": ["items/Dish0", "items/Dish1", "items/Dish2"], "MaxStationLevel": 20,
                "Layout": "layouts/)" +
            name + R"(", "RestaurantUpgradeConfig": "upgrades/Table"})";
    // Station 0's first row is expected under the title "Sweeter" from this list, while the row of
    // station 1 is expected with an empty title.
    world->Files["items/Dish0.json"] = R"({"Name": "Dish 0", "ProfitUpgrades": ["Sweeter", "Richer"]})";
    // Sorted by price, the station rows at 10 become numbers 0 and 1, the cook at 50 number 2,
    // cars and table at 100 numbers 3 and 4, and the walkers at 300 number 5. The third station
    // needs its list even though it is empty, because fewer lists than stations is an error.
    world->Files["upgrades/Table.json"] = R"({
        "CarCountUpgrades": [{"Title": "Cars", "Price": 100, "Count": 2}],
        "TableCountUpgradeData": [{"Title": "Table", "Price": 100, "CustomerCount": 3}],
        "WorkerCountUpgrades": [{"Title": "Cook", "Price": 50, "AreaIdx": 0, "Count": 1}],
        "CustomerCountUpgrades": [{"Title": "Walkers", "Price": 300, "Count": 4}],
        "StationUpgrades": {"StationProfitUpgrades": [
            {"Rows": [{"Multiplier": 1.5, "Price": 10}, {"Multiplier": 2, "Price": 1e15}, {"Multiplier": 2, "Price": 20}]},
            {"Rows": [{"Multiplier": 1.5, "Price": 10}]},
            {"Rows": []}]}
    })";
    return world;
}

// The entities of the catalogue by number, as "title price".
std::map<int, GameEntity*> Catalogue(GameContext& game)
{
    // Ascending keys make a loop over the map run in catalogue order. The pointers belong to the
    // current visit's entities, so the tests fetch the map again after Travel. If two entities
    // shared a number, only the last one seen would remain.
    std::map<int, GameEntity*> upgrades;
    for (GameEntity& e : game.GetGroup(GameMatcher::RestaurantUpgradeIdx()))
        upgrades[e.restaurantUpgradeIdx().Value] = &e;
    return upgrades;
}

int Count(GameContext& game, const ecs::Matcher& matcher)
{
    return game.GetGroup(matcher).Count();
}

void Buy(ProgressionGame& game, GameEntity& upgrade)
{
    // The balance is replaced, not added to, so a test that compares cash has to read it after
    // Buy. The purchase itself happens in the second Step, when the flag is handled.
    CoinExtension::ReplaceCurrencyAmount(game.game(), CurrencyType::Cash, 1e6);
    game.Step();
    upgrade.isTryBuy(true);
    game.Step();
}

class Upgrades : public ::testing::Test
{
protected:
    Upgrades() : game(ProgressionGame::Savegame(1), UpgradeWorld())
    {
        // The floor plan's area, which outlives the visits here.
        game.game().CreateEntity().AddAreaIdx(0);
    }

    ProgressionGame game;
};

TEST_F(Upgrades, AreNumberedByPriceWithTiesInTheOrderOfTheTablesAndStationRowsEndAtTheFirstTooDear)
{
    game.Begin();
    std::vector<std::string> titles;
    for (auto [number, upgrade] : Catalogue(game.game()))
        titles.push_back(upgrade->title().Value);
    // Station 0 before station 1 at the same price, cars before the table; station 0's third row is cheaper than
    // its second, which is beyond the station's last level, and so not offered.
    EXPECT_EQ(titles, (std::vector<std::string>{"Sweeter", "", "Cook", "Cars", "Table", "Walkers"}));
    // Table prices are scaled by the city: the cars, number 3, are listed at 100 and offered at
    // 100 times the multiplier.
    const double city = game.game().balancing().Value->GetCityPriceMultiplier();
    EXPECT_EQ(Catalogue(game.game())[3]->price().Value, 100 * city);
    EXPECT_EQ(Catalogue(game.game())[0]->statId().Value, (StatId{StatType::ItemProfit, StatLayerType::Station, 0}));
}

TEST_F(Upgrades, ABoughtUpgradeIsSavedByNumberAndComesBackInEffectWithoutBeingBoughtAgain)
{
    game.Begin();
    const auto carRequests = GameMatcher::AllOf(GameMatcher::SpawnRequest(), GameMatcher::Car());
    Buy(game, *Catalogue(game.game())[3]);
    GameEntity& cars = *Catalogue(game.game())[3];
    EXPECT_TRUE(cars.isApply());
    // The purchase takes the price off for the rest of this visit only. The next visit makes the
    // entity with its price again, so a missing price must not be used as the test for ownership.
    EXPECT_FALSE(cars.hasPrice());
    EXPECT_EQ(game.Record().BoughtUpgrades, std::vector<int>{3});
    EXPECT_EQ(Count(game.game(), carRequests), 2);
    const double cash = game.Cash();

    // Entering again must reapply the cars without charging for them or recording them twice: cash
    // stays equal, the record stays {3}, and there are again 2 car requests from the row's Count
    // of 2, not 4.
    game.Travel(1);
    GameEntity& again = *Catalogue(game.game())[3];
    EXPECT_TRUE(again.isApply());
    EXPECT_TRUE(again.hasPrice()) << "ownership is told by Apply";
    EXPECT_EQ(game.Cash(), cash);
    EXPECT_EQ(Count(game.game(), carRequests), 2);
    EXPECT_EQ(game.Record().BoughtUpgrades, std::vector<int>{3});
}

TEST_F(Upgrades, ABoughtWorkerArrivesWrappedAndComesBackUnwrapped)
{
    game.Begin();
    Buy(game, *Catalogue(game.game())[2]);
    const auto workers = GameMatcher::AllOf(GameMatcher::CreateWorker(), GameMatcher::AssignedArea());
    // The request lasts one frame: look at the workers made by it.
    const auto gifts = GameMatcher::AllOf(GameMatcher::AssignedArea(), GameMatcher::Gift(), GameMatcher::Clickable())
                           .NoneOf(GameMatcher::RestaurantUpgrade());
    EXPECT_EQ(Count(game.game(), gifts), 1);
    EXPECT_EQ(Count(game.game(), workers), 0);

    // Leaving and entering are done by hand instead of through Travel, so that the probe is in
    // place before the frame that makes the worker request. After that frame the request would be
    // gone.
    game.game().isExitRestaurant(true);
    game.Step();
    game.game().ReplaceEnterRestaurant(1);
    // Minus one means not sampled yet. The probe keeps its first reading only, so later calls,
    // when the request may have gone, cannot overwrite it.
    int plain = -1;
    game.AddProbe([&] {
        if (plain < 0)
            plain = Count(game.game(), workers);
    });
    game.Step();
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(Count(game.game(), gifts), 0);
}

TEST_F(Upgrades, TablesAreTakenInOrderWrappedWhenBoughtAndOpenWithTheirCustomersWhenReapplied)
{
    game.Begin();
    // The floor's one table, locked until an upgrade brings it.
    GameEntity& table0 = *ContextsExtensions::GetEntityWithTableId(game.game(), 0);
    ASSERT_TRUE(table0.isLocked());
    Buy(game, *Catalogue(game.game())[4]);
    EXPECT_TRUE(table0.isGift());
    EXPECT_EQ(table0.upgradeCount().Value, 3);
    EXPECT_TRUE(table0.isLocked()) << "the gift unlocks it when opened";

    table0.isGift(false);
    game.Travel(1);
    // The next visit makes the floor's table again, and the bought upgrade opens it.
    EXPECT_FALSE(ContextsExtensions::GetEntityWithTableId(game.game(), 0)->isLocked());
    EXPECT_EQ(game.game().tableUnlockCount().Value, 0);
    // The three pedestrians are the CustomerCount of the table's own row; the walkers upgrade,
    // with its Count of 4, was not bought and adds none.
    EXPECT_EQ(Count(game.game(), GameMatcher::AllOf(GameMatcher::SpawnRequest(), GameMatcher::Pedestrian())), 3);
}

TEST_F(Upgrades, OpenOnceAStationIsBoughtAndAreCompleteOnceEverythingIsOwned)
{
    game.Begin();
    GameEntity& feature = *game.game().restaurantUpgradeFeatureEntity();
    EXPECT_TRUE(feature.isLocked());
    game.Station(0, 0);
    game.Step();
    EXPECT_FALSE(feature.isLocked());

    CoinExtension::ReplaceCurrencyAmount(game.game(), CurrencyType::Cash, 1e6);
    game.Step();
    game.Step();
    EXPECT_TRUE(feature.isNotification());
    // All six are requested in one frame. Their table prices add up to 570, so the cash set above
    // has to cover 570 times the city multiplier for every purchase to succeed.
    for (auto [number, upgrade] : Catalogue(game.game()))
        upgrade->isTryBuy(true);
    game.Step();
    EXPECT_TRUE(feature.isComplete());
    EXPECT_FALSE(feature.isNotification());
    EXPECT_EQ(game.Record().BoughtUpgrades, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(UpgradesOfTheFirstRestaurant, OpenOnlyOnceOneIsAffordableAndTeachTheFirstPurchaseOnce)
{
    ProgressionGame game(ProgressionGame::Savegame(0), UpgradeWorld());
    game.Begin();
    game.Station(0, 0);
    // With a station but no cash the feature stays locked here, whereas the fixture's test, which
    // starts from Savegame(1), expects it open after the station without setting any cash.
    CoinExtension::ReplaceCurrencyAmount(game.game(), CurrencyType::Cash, 0);
    game.Step();
    game.Step();
    GameEntity& feature = *game.game().restaurantUpgradeFeatureEntity();
    EXPECT_TRUE(feature.isLocked());
    EXPECT_FALSE(feature.isTutorial());

    CoinExtension::ReplaceCurrencyAmount(game.game(), CurrencyType::Cash, 1e6);
    game.Step();
    game.Step();
    EXPECT_FALSE(feature.isLocked());
    EXPECT_TRUE(feature.isTutorial());
    ASSERT_TRUE(game.game().isSpotLight());
    EXPECT_TRUE(game.game().spotLightEntity()->isActive());
    // The save marks the tutorial complete as soon as it starts, before anything is bought. That
    // is what keeps it from starting again on the later visit, while the feature's own tutorial
    // flag stays up until the first purchase.
    EXPECT_TRUE(game.savegame().RestaurantUpgradesSavegame->IsTutorialComplete);

    Catalogue(game.game())[0]->isTryBuy(true);
    game.Step();
    game.Step();
    EXPECT_FALSE(feature.isTutorial());

    // Started once is enough, even for a player who comes back without having bought anything more.
    game.Travel(0);
    game.Step();
    EXPECT_FALSE(game.game().restaurantUpgradeFeatureEntity()->isTutorial());
}

TEST(UpgradeTables, ListMoreStationsThanTheyHaveRowsForAsAnErrorAndOfferNoneOfThatKind)
{
    auto world = UpgradeWorld();
    // One station list for a restaurant of three dishes: the station kind is dropped with an
    // error, and the other kinds must still be offered, which leaves a catalogue of one.
    world->Files["upgrades/Table.json"] = R"({"StationUpgrades": {"StationProfitUpgrades": [{"Rows": []}]},
        "AllItemProfitUpgrades": [{"Title": "All", "Price": 5, "Multiplier": 1.25}]})";
    ProgressionGame game(ProgressionGame::Savegame(1), world);
    game.Begin();
    const auto catalogue = Catalogue(game.game());
    ASSERT_EQ(catalogue.size(), 1u);
    EXPECT_EQ(catalogue.begin()->second->multiplier().Value, 1.25);
    EXPECT_TRUE(game.console().Contains("More stations than station upgrades!"));
}

TEST(UpgradeDescriptions, ADockSaysHowManyGuestsItsTransportsBring)
{
    auto world = UpgradeWorld();
    const std::string timing = R"("TimeToArriveAfterSpawn": 2, "TimeToDepartureAfterFull": 3)";
    world->Files["transports/RaftSmall.json"] = "{" + timing + R"(, "MaxPassengerCount": 2})";
    world->Files["transports/RaftBig.json"] = "{" + timing + R"(, "MaxPassengerCount": 6})";
    world->Files["transports/Canoe.json"] = "{" + timing + R"(, "MaxPassengerCount": 1})";
    ProgressionGame game(ProgressionGame::Savegame(1), world);
    auto layout = std::make_shared<RestaurantLayoutConfig>();
    layout->Tables.resize(1, TableData{.Template = "BareTable"});
    layout->AvailableTransports["Raft"] = {{"transports/RaftSmall", ""}, {"transports/RaftBig", ""}};
    layout->AvailableTransports["Canoe"] = {{"transports/Canoe", ""}};
    // This has to come before Begin, which enters restaurant 1 and needs the layout under this
    // name.
    ConfigAssets::Shared().Keep<RestaurantLayoutConfig>("layouts/City0-1", layout);
    game.Begin();

    // A raft docks at place 1, a canoe at place 2.
    GameContext& live = game.game();
    for (const auto& [index, type] : {std::pair{1, "Raft"}, std::pair{2, "Canoe"}})
    {
        GameEntity& dock = live.CreateEntity();
        dock.isTransportSlot(true);
        dock.AddIndex(index);
        dock.AddTransportType(type);
    }
    // The upgrade carries nothing but its kind and the place number, so the text has to be worked
    // out from the dock with the same index, its transport type and the transports the layout
    // lists for that type.
    const auto describe = [&](int index) {
        GameEntity& upgrade = live.CreateEntity();
        upgrade.isTransportSlotUnlock(true);
        upgrade.AddIndex(index);
        return RestaurantUpgradesExtensions::Describe(game.contexts(), upgrade);
    };
    // Rafts hold 2 or 6, giving a range from smallest to largest; the only canoe holds 1, giving a
    // single number and the singular word.
    EXPECT_EQ(describe(1), "+2-6 customers");
    EXPECT_EQ(describe(2), "+1 customer");
}

} // namespace
} // namespace brindle
