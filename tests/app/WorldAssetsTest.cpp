/*
 * Checks the world's data in three ways. It reads each restaurant of the chain and holds it
 * against its layout, scenery, upgrade tables and neighbours; it enters each restaurant and event
 * in the running game and watches the console's error count; and it feeds small made-up files to
 * the config reader to see what its errors name. The first two share Chain, which derives the ids
 * from the order of the cities and their restaurants. The last runs no game and builds a
 * ConfigAssets over a map of strings.
 */
#include "economy/restaurant/RestaurantConfigReader.h"
#include "engine/core/Console.h"
#include "engine/io/FileStore.h"
#include "generated/Contexts.h"
#include "model/RestaurantExtensions.h"
#include "model/config/CityConfig.h"
#include "model/config/ConfigAssets.h"
#include "model/config/EventConfig.h"
#include "model/config/IAudioConfig.h"
#include "model/config/IWorldConfig.h"
#include "model/config/SceneryConfig.h"
#include "model/config/UpgradeTables.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/savegame/EventSavegame.h"
#include "model/savegame/RestaurantSavegame.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

namespace brindle
{
namespace
{

using testing::TestApp;

// Cities with six restaurants; the savegame's migrations know every id of the sixty cities.
bool SixRestaurants(int city)
{
    // City indices count from 0. Four cities of six and fifty-six of seven give 4 * 6 + 56 * 7 =
    // 416, the length the chain must have.
    return city == 1 || city == 16 || city == 31 || city == 46;
}

// The restaurants of the chain in id order.
struct Place
{
    // City index times 1000 plus the place within the city: the fourth restaurant of the third
    // city is 2 * 1000 + 3 = 2003.
    int Id;
    // Not owned. It is the address of what ConfigAssets::Get hands out, so a Place must not
    // outlive those assets.
    const RestaurantConfig* Config;
};

// Walking cities and restaurants in their listed order yields rising ids, as long as no city holds
// 1000 or more. Callers rely on the order: chain[0] is the very first restaurant, and the entry
// before another is its neighbour.
std::vector<Place> Chain(ConfigAssets& assets, GameContext& game)
{
    std::vector<Place> places;
    const auto& cities = game.worldConfig().Value->Cities();
    for (std::size_t c = 0; c < cities.size(); ++c)
    {
        const CityConfig& city = assets.Get(cities[c]);
        for (std::size_t i = 0; i < city.Restaurants.size(); ++i)
            places.push_back({int(c) * 1000 + int(i), &assets.Get(city.Restaurants[i])});
    }
    return places;
}

// Stations are kept by area, so the number for a whole plan is the sum over its areas.
int Stations(const RestaurantLayoutConfig& layout)
{
    int stations = 0;
    for (const AreaData& area : layout.AreaData)
        stations += int(area.Stations.size());
    return stations;
}

TEST(WorldAssets, SixtyCitiesHoldTheFourHundredAndSixteenRestaurantsAndEachFitsItsPlace)
{
    TestApp app;
    app.StartAndWaitForGame();
    GameContext& game = app.Contexts().game;
    ConfigAssets& assets = ConfigAssets::Of(app.Contexts());

    const auto& cities = game.worldConfig().Value->Cities();
    ASSERT_EQ(cities.size(), 60u);
    std::set<std::string> cityNames;
    for (std::size_t c = 0; c < cities.size(); ++c)
    {
        const CityConfig& city = assets.Get(cities[c]);
        SCOPED_TRACE(city.Name);
        // The second value of insert is false when the name is already in the set, so the check
        // fails on the later of two equal names.
        EXPECT_TRUE(cityNames.insert(city.Name).second) << "each city has its own name";
        EXPECT_EQ(city.Restaurants.size(), SixRestaurants(int(c)) ? 6u : 7u);
        EXPECT_TRUE(app.Assets().Read(city.CityIcon.Path).has_value()) << city.CityIcon.Path;
    }

    const std::vector<Place> chain = Chain(assets, game);
    // Stops the test on a wrong length, since the checks at its end index the chain directly.
    ASSERT_EQ(chain.size(), 416u);
    std::set<std::string> names;
    // These two hold the restaurant just before the current one. The chain is a single list, so a
    // city's first restaurant is compared with the last of the city before it.
    const RestaurantConfig* previous = nullptr;
    std::set<std::string> previousDishes;
    // Maps a plan and scenery pair to the id and dishes of each restaurant met so far with that
    // look.
    std::map<std::pair<std::string, std::string>, std::vector<std::pair<int, std::set<std::string>>>> byLook;
    for (const Place& place : chain)
    {
        const RestaurantConfig& restaurant = *place.Config;
        SCOPED_TRACE(::testing::Message() << place.Id << " " << restaurant.RestaurantName);
        EXPECT_TRUE(names.insert(restaurant.RestaurantName).second) << "each restaurant has its own name";
        if (restaurant.Pacing)
        {
            // Pacing carries an id of its own beside the place in the list. Moving a restaurant
            // within its city, or to another, without changing that id fails here.
            EXPECT_EQ(restaurant.Pacing->RestaurantId, place.Id) << "its tables are paced for another place";
        }
        const RestaurantLayoutConfig& layout = assets.Get(restaurant.Layout);
        // Together with the check for repeated dishes below, this gives each station a different
        // dish.
        EXPECT_EQ(Stations(layout), int(restaurant.Items.size())) << "one station for each dish";
        std::set<std::string> dishes;
        for (const auto& ref : restaurant.Items)
        {
            const ItemConfig& dish = assets.Get(ref);
            EXPECT_TRUE(dishes.insert(ref.Name).second) << dish.Name << " is served twice";
            EXPECT_FALSE(dish.Model.Path.empty()) << dish.Name << " has no model";
            EXPECT_TRUE(app.Assets().Read(dish.Model.Path).has_value()) << dish.Model.Path;
            EXPECT_FALSE(dish.MachineTemplate.Name.empty()) << dish.Name << " has no machine";
            EXPECT_FALSE(dish.ProfitUpgrades.empty() || dish.SpeedUpgrades.empty()) << dish.Name << " has no titles";
        }
        // An assertion and not an expectation, because the next line reads the scenery by this
        // reference.
        ASSERT_FALSE(restaurant.Scenery.Name.empty());
        const SceneryConfig& scenery = assets.Get(restaurant.Scenery);
        // Its models are checked with the sceneries. A landmark anchored to the floor's edges stands clear of any
        // floor; one placed in the plan's own tiles must still stand off the floor of every plan it is drawn round.
        for (const SceneryPiece& piece : scenery.Pieces)
        {
            if (piece.Anchor != SceneryAnchor::Plan)
                continue;
            // Less than one tile away on both axes counts as standing on the floor. A piece at x
            // 4.5 touches the tiles at 4 and 5, while one at x 6 is exactly 1 from tile 5 and
            // clears it.
            for (const AreaData& area : layout.AreaData)
                for (const Vector2Int tile : area.WalkableTiles)
                    if (std::abs(piece.At.x - float(tile.x)) < 1.0f && std::abs(piece.At.y - float(tile.y)) < 1.0f)
                    {
                        ADD_FAILURE() << restaurant.Scenery.Name << "'s " << piece.Model.Path
                                      << " stands on the floor of " << restaurant.Layout.Name;
                        // Leaves the loop over the tiles only, so a piece is reported at most once
                        // for each area.
                        break;
                    }
        }

        const auto tables = UpgradeTablesOf(assets, restaurant);
        ASSERT_NE(tables, nullptr) << "every restaurant of the chain has upgrades";
        EXPECT_EQ(tables->TableCountUpgradeData.size(), layout.Tables.size()) << "one table row for each table";
        if (restaurant.Pacing)
        {
            // One set serves all seven lists, so a title used for a worker's speed may not come
            // back for a table either. Restaurants without Pacing are not held to this.
            std::set<std::string> titles;
            // Generic because the lists may differ in their row types; a row needs nothing but a
            // Title.
            const auto distinct = [&](const auto& rows) {
                for (const auto& row : rows)
                    EXPECT_TRUE(titles.insert(row.Title).second) << row.Title << " names two upgrades";
            };
            distinct(tables->AllItemProfitUpgrades);
            distinct(tables->WorkerCountUpgrades);
            distinct(tables->WorkerSpeedUpgrades);
            distinct(tables->CustomerCountUpgrades);
            distinct(tables->CarCountUpgrades);
            distinct(tables->TableCountUpgradeData);
            distinct(tables->SubAreaUnlockUpgradeData);
        }
        // The dearest station's top level, and so every price of the restaurant, stays far inside a double.
        const double top = 3.0 * std::pow(50.0, double(restaurant.Items.size() - 1)) *
                           std::pow(1.26, double(restaurant.MaxStationLevel - 1)) * 3000.0;
        // Each further dish multiplies the price by 50 and each level by 1.26. Seven dishes and a
        // top level of 75 give 3 * 50^6 * 1.26^74 * 3000, about 3.8e21. With no dishes, size() - 1
        // wraps round to a huge exponent, and the infinite result fails the check.
        EXPECT_LT(top, 1e108);

        // The first restaurant has nothing before it. For the others, the same plan or the same
        // scenery alone is allowed, but not both at once, and not a single dish may be shared.
        if (previous)
        {
            const bool samePlan = previous->Layout.Name == restaurant.Layout.Name;
            const bool sameScenery = previous->Scenery.Name == restaurant.Scenery.Name;
            EXPECT_FALSE(samePlan && sameScenery) << "looks like the restaurant before it";
            for (const std::string& dish : dishes)
                EXPECT_FALSE(previousDishes.contains(dish)) << dish << " is served next door too";
        }
        // Nor does any restaurant copy another far away: one plan in one scenery shares at most half its dishes.
        auto& twins = byLook[{restaurant.Layout.Name, restaurant.Scenery.Name}];
        // The list is empty at the first restaurant of a look, so the loop does nothing then. The
        // half is measured on the current restaurant: of 5 dishes, 2 shared pass since 4 <= 5, and
        // 3 fail since 6 > 5.
        for (const auto& [other, otherDishes] : twins)
        {
            std::size_t shared = 0;
            for (const std::string& dish : dishes)
                shared += otherDishes.contains(dish) ? 1 : 0;
            EXPECT_LE(2 * shared, dishes.size()) << "a near-copy of restaurant " << other;
        }
        // Added only after the comparison, or the restaurant would be found to be a copy of
        // itself.
        twins.emplace_back(place.Id, dishes);
        previous = &restaurant;
        previousDishes = dishes;
    }
    // Every plan and dish of the catalogues is met somewhere in the chain, bar the events' own.
    std::set<std::string> eventOwn;
    // Collects the plans and dishes that the events use, so the search for unused files below does
    // not report them.
    for (const auto& event : game.worldConfig().Value->Events())
    {
        const RestaurantConfig& restaurant = assets.Get(assets.Get(event).Restaurant);
        eventOwn.insert(restaurant.Layout.Name);
        for (const auto& ref : restaurant.Items)
            eventOwn.insert(ref.Name);
    }
    std::set<std::string> met;
    for (const Place& place : chain)
    {
        met.insert(place.Config->Layout.Name);
        for (const auto& ref : place.Config->Items)
            met.insert(ref.Name);
    }
    // Turns file names into the spelling the references use: a plan keeps its extension, as in
    // layouts/One.plan, and an item loses it, as in items/Pancakes. The folders are listed from
    // the disk, relative to the working directory.
    for (const auto& [folder, extension] : {std::pair{"layouts", ".plan"}, std::pair{"items", ".json"}})
        for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path("assets") / folder))
        {
            const std::string name = std::string(folder) + "/" + file.path().stem().string() +
                                     (std::string(extension) == ".plan" ? ".plan" : "");
            EXPECT_TRUE(eventOwn.contains(name) || met.contains(name)) << name << " is never met in the chain";
        }

    EXPECT_EQ(chain[0].Config->Items.size(), 1u);
    EXPECT_GE(chain[0].Config->MaxStationLevel, 21) << "the first restaurant goes to level 20 at least";
    EXPECT_EQ(chain[1].Config->Items.size(), 2u);
    EXPECT_GE(chain[2].Config->Items.size(), 3u);
    // Starts at 1, so the game's very first restaurant is exempt from the limit on the top level.
    for (int c = 1; c < 60; ++c)
    {
        const int first = c * 1000;
        const auto found = std::find_if(chain.begin(), chain.end(), [&](const Place& p) { return p.Id == first; });
        ASSERT_NE(found, chain.end());
        EXPECT_LE(found->Config->MaxStationLevel, 75) << "a city's first restaurant climbs on steeper prices";
    }

    // The tunes of the chain, beside those of the events.
    const auto& tunes = game.audioConfig().Value->MusicTracks();
    EXPECT_GE(tunes.size(), 4u);
    for (const auto& tune : tunes)
        EXPECT_TRUE(app.Assets().Read(tune.Path).has_value()) << tune.Path;
    // Checked last, so that an error logged by any of the reads above counts too.
    EXPECT_EQ(app.Engine().Console().ErrorCount(), 0);
}

// Leaves the live restaurant and enters another as the debug page's jump does, and gives it a few frames.
void Visit(TestApp& app, int id)
{
    GameContext& game = app.Contexts().game;
    game.isExitRestaurant(true);
    // The exit gets a frame of its own before the new id is set, so the old restaurant is left
    // before the next is entered.
    app.Frame();
    game.ReplaceEnterRestaurant(id);
    for (int i = 0; i < 4; ++i)
        app.Frame(0.1);
}

TEST(WorldAssets, EveryRestaurantAndEveryEventOpensWithoutAnError)
{
    TestApp app;
    app.StartAndWaitForGame();
    Console& console = app.Engine().Console();
    console.SetEcho(false);
    GameContext& game = app.Contexts().game;
    const std::vector<Place> chain = Chain(ConfigAssets::Of(app.Contexts()), game);
    for (const Place& place : chain)
    {
        // Taken anew for each restaurant, so an error is charged to the one that raised it and not
        // to all that follow.
        const int errors = console.ErrorCount();
        Visit(app, place.Id);
        ASSERT_TRUE(game.hasRestaurantId()) << place.Id;
        EXPECT_EQ(game.restaurantId().Value, place.Id);
        // The streamed text is evaluated only when the check fails. The count has then changed, so
        // there is a last console entry to show.
        EXPECT_EQ(console.ErrorCount(), errors) << place.Id << ": " << console.Recent().back().Text;
        const GameEntity* first = ContextsExtensions::GetEntityWithStationIdx(game, 0);
        ASSERT_NE(first, nullptr) << place.Id;
        EXPECT_TRUE(first->hasPrice()) << place.Id << ": the first station has no price to open it at";
    }

    // Each event in its own mode, on a record of its own, as the switch of mode makes it.
    for (int event = 0; event < 3; ++event)
    {
        SCOPED_TRACE(event);
        const int errors = console.ErrorCount();
        auto& savegame = *game.gameSavegame().Value;
        // A fresh record replaces the one of the event before, and it is in place before the mode
        // changes, so the event's restaurant is never entered without one.
        savegame.EventSavegame = std::make_shared<EventSavegame>();
        savegame.EventSavegame->RestaurantSavegame = RestaurantSavegameExtensions::CreateRestaurantSavegame(event, {});
        game.isExitRestaurant(true);
        app.Frame();
        // The mode changes after the exit's frame and before the id is set. The ids 0 to 2 also
        // belong to restaurants of the chain, so the mode has to be right by the time the id is
        // acted on.
        game.ReplaceGameMode(GameMode::Event);
        game.ReplaceEnterRestaurant(event);
        for (int i = 0; i < 4; ++i)
            app.Frame(0.1);
        ASSERT_TRUE(game.hasRestaurantId());
        EXPECT_EQ(game.restaurantId().Value, event);
        EXPECT_EQ(console.ErrorCount(), errors) << console.Recent().back().Text;
        EXPECT_FALSE(game.GetGroup(GameMatcher::StationIdx()).Empty());
    }
    EXPECT_EQ(console.ExceptionCount(), 0);
}

TEST(WorldAssets, AMisspeltReferenceNamesItsFileAndKey)
{
    // Each restaurant here carries a single planted fault: a misspelt dish, theme or curve, or two
    // sources of upgrades at once. The files they share are spelled correctly, and pacing/Bad is
    // used only by the last step.
    std::map<std::string, std::string> files = {
        {"restaurants/Typo.json", R"({"RestaurantName": "Typo", "Items": ["items/Pancakez"], "MaxStationLevel": 30,
              "Layout": "layouts/One.plan", "Pacing": {"Curve": "pacing/Curve", "Titles": "pacing/Titles",
              "RestaurantId": 2000, "Theme": "Seaside"}})"},
        {"restaurants/Theme.json", R"({"RestaurantName": "Theme", "Items": ["items/Pancakes"], "MaxStationLevel": 30,
              "Layout": "layouts/One.plan", "Pacing": {"Curve": "pacing/Curve", "Titles": "pacing/Titles",
              "RestaurantId": 2000, "Theme": "Seasid"}})"},
        {"restaurants/Curve.json", R"({"RestaurantName": "Curve", "Items": ["items/Pancakes"], "MaxStationLevel": 30,
              "Layout": "layouts/One.plan", "Pacing": {"Curve": "pacing/Curv", "Titles": "pacing/Titles",
              "RestaurantId": 2000, "Theme": "Seaside"}})"},
        {"restaurants/Both.json", R"({"RestaurantName": "Both", "Items": ["items/Pancakes"], "MaxStationLevel": 30,
              "Layout": "layouts/One.plan", "RestaurantUpgradeConfig": "upgrades/One", "Pacing": {"Curve":
              "pacing/Curve", "Titles": "pacing/Titles", "RestaurantId": 2000, "Theme": "Seaside"}})"},
        {"items/Pancakes.json", R"({"Name": "Pancakes"})"},
        {"pacing/Curve.json", R"({"ClimbProducts": [[75, 5], [100, 50]]})"},
        {"pacing/Bad.json", R"({"ClimbProducts": [[75, 5], [100, 50]], "Carrots": 3})"},
        {"pacing/Titles.json", R"({"Themes": {"Seaside": ["Deckchairs"]}})"},
    };
    // Holds the map by reference, so a later change to a file's text is seen by the next load. A
    // path that is not in the map reads as a missing file.
    ConfigAssets assets([&](const std::string& path) {
        auto found = files.find(path);
        return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
    });
    // Must come before the first Load, which needs the reader to turn the text into a
    // RestaurantConfig.
    RestaurantConfigReader::Register(assets);
    struct Case
    {
        const char* Restaurant;
        // Parts that must all occur in the message, in whatever order. For Typo these are the file
        // and key holding the reference and the path that was looked for.
        std::vector<std::string> Named;
    };
    for (const Case& c : {Case{"restaurants/Typo", {"restaurants/Typo.json (Items)", "items/Pancakez.json"}},
                          Case{"restaurants/Theme", {"restaurants/Theme.json", "Pacing.Theme", "Seasid"}},
                          Case{"restaurants/Curve", {"restaurants/Curve.json: Pacing (Curve)", "pacing/Curv.json"}},
                          Case{"restaurants/Both", {"restaurants/Both.json", "Pacing", "RestaurantUpgradeConfig"}}})
    {
        SCOPED_TRACE(c.Restaurant);
        try
        {
            assets.Load(LazyRef<RestaurantConfig>{c.Restaurant, "test"});
            // Reached only if Load does not throw. It records the failure without throwing, so the
            // handler below does not take it for the expected error.
            ADD_FAILURE() << "read without complaint";
        }
        catch (const std::runtime_error& error)
        {
            const std::string message = error.what();
            for (const std::string& part : c.Named)
                EXPECT_NE(message.find(part), std::string::npos) << message;
        }
    }
    // The 12 characters are pacing/Curv and its closing quote, so the swap leaves the JSON well
    // formed. The reference now leads to a curve that exists but holds a key the reader does not
    // know.
    files["restaurants/Curve.json"].replace(files["restaurants/Curve.json"].find("pacing/Curv\""), 12, "pacing/Bad\"");
    try
    {
        // Loads the same name that failed in the loop, so it also relies on a failed load being
        // tried afresh from the changed text.
        assets.Load(LazyRef<RestaurantConfig>{"restaurants/Curve", "test"});
        ADD_FAILURE() << "an unknown key of the curve is read without complaint";
    }
    catch (const std::runtime_error& error)
    {
        // The error must name the curve's own file and not the restaurant that refers to it,
        // because the unknown key stands there.
        EXPECT_NE(std::string(error.what()).find("pacing/Bad.json: unknown key Carrots"), std::string::npos)
            << error.what();
    }
}

} // namespace
} // namespace brindle
