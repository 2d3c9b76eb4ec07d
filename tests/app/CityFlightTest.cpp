/*
 * Plays the flight from the last restaurant of one city to the next city and checks the popup, the
 * stored chest, the savegame and the town around the restaurant. Every test uses SmallBay's short
 * chain, in which the last restaurant has id 5 and the one flown to is expected under id 1000.
 * Stations are brought to their top directly on the entities. The press stores the chest and the
 * new id in the savegame at once, while the live restaurant changes only during the flight, so the
 * tests look at both.
 */
#include "app/ChainScreens.h"
#include "economy/restaurantbuy/RestaurantBuyViews.h"
#include "framework/buttons/ViewButton.h"
#include "liveops/city/CityViews.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/savegame/CharacterSavegame.h"

#include <map>

namespace brindle
{
namespace
{

using testing::SmallBay;
using testing::TestApp;

// Sums the counts of the savegame records with chest id 0 and passes over the others: records of 2
// and 1 with id 0 and one of 4 with id 3 give 3. The tests compare it with an earlier reading, so
// chests that the game already holds don't matter.
int StoredChests(GameContext& game)
{
    int count = 0;
    for (const auto& record : game.gameSavegame().Value->CharacterSavegame->EquipmentChestSavegames)
        if (record->ChestId == 0)
            count += record->Count;
    return count;
}

class CityFlight : public testing::ChainScreens
{
protected:
    static void MaxEveryStation(GameContext& game)
    {
        for (GameEntity& station :
             game.GetGroup(GameMatcher::AllOf(GameMatcher::StationIdx(), GameMatcher::MaxLevel())))
        {
            // Neither the level nor the flag is part of the group's matcher, so setting them does
            // not change the group while it is being walked.
            station.ReplaceLevel(station.maxLevel().Value);
            station.isMax(true);
        }
    }

    // Presses the open button and then the popup's take-off button, by taps.
    static void TakeOff(TestApp& app)
    {
        // A failed assertion leaves only this helper, not the test that called it, so a caller
        // runs on without a flight and must check the outcome itself.
        SceneObject* open = Shown(app, "RestaurantUiView/Sides/CityButtonParent/FlyToNextCity");
        ASSERT_TRUE(open);
        app.Tap(*open);
        app.RunFor(0.3);
        SceneObject* popup = Shown(app, "CityUpgradeView");
        ASSERT_TRUE(popup);
        app.Tap(popup->Require<CityUpgradeView>().Button->Object());
    }
};

TEST_F(CityFlight, TheLastRestaurantFliesToTheNextCityOnceEveryStationIsAtItsTop)
{
    TestApp app(SmallBay());
    StartInLastRestaurant(app);
    GameContext& game = app.Contexts().game;
    SceneObject* open = Shown(app, "RestaurantUiView/Sides/CityButtonParent/FlyToNextCity");
    ASSERT_TRUE(open) << "the last restaurant of a city that leads on offers the flight";
    EXPECT_FALSE(open->Find("Badge")->ActiveInHierarchy());

    // Before every station is at its top the popup only shows the hint.
    app.Tap(*open);
    app.RunFor(0.3);
    SceneObject* popup = Shown(app, "CityUpgradeView");
    ASSERT_TRUE(popup);
    auto& view = popup->Require<CityUpgradeView>();
    EXPECT_EQ(view.HeadlineText->PlainText(), "Fly to Fernwick");
    EXPECT_FALSE(view.UpgradeButtonContainer->ActiveInHierarchy());
    EXPECT_TRUE(view.MaxFirstText->Object().ActiveInHierarchy());

    MaxEveryStation(game);
    app.RunFor(0.2);
    // The badge keeps out of the way of the popup, and is there once it has closed.
    EXPECT_FALSE(open->Find("Badge")->ActiveSelf());
    ASSERT_TRUE(view.UpgradeButtonContainer->ActiveInHierarchy());
    Shoot(app, "city-upgrade-popup");
    // Closed through the entity, not by a tap; the view found at the first opening is pressed
    // after the reopening, so the popup must keep its scene object.
    game.cityUpgradeViewEntity()->isOpen(false);
    app.RunFor(0.3);
    EXPECT_TRUE(open->Find("Badge")->ActiveInHierarchy());
    app.Tap(*open);
    app.RunFor(0.3);
    ASSERT_TRUE(Shown(app, "CityUpgradeView"));

    const int before = StoredChests(game);
    app.Tap(view.Button->Object());
    // No time is run between the tap and these two checks, so chest and id must already be in the
    // savegame then, not at the arrival.
    EXPECT_EQ(StoredChests(game), before + 1) << "the chests are stored at the press";
    EXPECT_EQ(game.gameSavegame().Value->RestaurantSavegame->RestaurantId, 1000);
    app.RunFor(0.4);
    EXPECT_FALSE(game.hasRestaurantId()) << "the restaurant is left under the cover";
    app.RunFor(2.0);
    Shoot(app, "city-flight");
    app.RunFor(3.0);
    // The waits add up to 5.4 seconds after the press. Together with the next test, whose last
    // kill comes at 5.0 seconds with the arrival still ahead, this brackets the moment of arrival;
    // a change to the flight's length has to keep both true.
    ASSERT_TRUE(game.hasRestaurantId());
    EXPECT_EQ(game.restaurantId().Value, 1000);
    app.RunFor(1.0);
    EXPECT_FALSE(game.cityUpgradeOverlayViewEntity()) << "the overlay goes at the end of its flight";
    // Counted a second time after the landing, to catch an arrival that grants the chest again.
    EXPECT_EQ(StoredChests(game), before + 1);

    // The new city greets the player, and its only restaurant, in the last city, leads nowhere.
    SceneObject* greeting = Shown(app, "CityOpenUiView");
    ASSERT_TRUE(greeting);
    EXPECT_EQ(greeting->Require<CityOpenUiView>().CityName->PlainText(), "Welcome to\nFernwick");
    Shoot(app, "city-greeting");
    // The restaurant's own opening waits behind the greeting and follows it.
    EXPECT_FALSE(Shown(app, "RestaurantOpenUiView")) << "one popup at a time";
    app.Tap(greeting->Require<CityOpenUiView>().OpenButton->Object());
    app.RunFor(0.5);
    EXPECT_FALSE(Shown(app, "CityOpenUiView"));
    SceneObject* opening = Shown(app, "RestaurantOpenUiView");
    ASSERT_TRUE(opening) << "the grand opening follows the greeting";
    // Its close button opens the restaurant as its open button does, since there is no other way on.
    app.Tap(opening->Require<RestaurantOpenUiView>().CloseButton->Object());
    app.RunFor(0.3);
    EXPECT_FALSE(game.restaurantIdEntity()->isLocked());
    EXPECT_FALSE(Shown(app, "RestaurantOpenUiView"));
    EXPECT_FALSE(Shown(app, "RestaurantUiView/Sides/CityButtonParent/FlyToNextCity"));
    EXPECT_FALSE(game.cityUpgradeOverlayViewEntity());
    ExpectNoExceptions(app);
    EXPECT_EQ(app.Engine().Console().ErrorCount(), 0);
}

// The game ends at once in mid-flight, between the press and the arrival; whatever was written then is what the
// next start finds.
TEST_F(CityFlight, AGameKilledInMidFlightComesBackInTheNextCityWithItsChestsOnce)
{
    // Three moments of the flight: just after the press, in the middle and shortly before the
    // arrival. Each runs in an app with its own files.
    for (const double killAt : {0.1, 2.0, 5.0})
    {
        TestApp app(SmallBay());
        StartInLastRestaurant(app);
        GameContext& game = app.Contexts().game;
        MaxEveryStation(game);
        app.RunFor(0.2);
        const int before = StoredChests(game);
        TakeOff(app);
        app.RunFor(killAt);
        // Makes sure that the kill really falls before the arrival. The presence is asked first
        // because there may be no restaurant to read an id from in mid-flight.
        ASSERT_FALSE(game.hasRestaurantId() && game.restaurantId().Value == 1000) << killAt;

        // The files are copied before the stop, since an orderly stop may write what a killed game
        // never could.
        std::map<std::string, std::string> disk;
        for (const std::string& path : app.Files().List())
            disk[path] = *app.Files().Read(path);
        app.Stop();
        // Both steps are needed to undo the stop: files that it added are removed here, and files
        // that it changed get their old contents back below.
        for (const std::string& path : app.Files().List())
            if (!disk.contains(path))
                app.Files().Remove(path);
        for (const auto& [path, contents] : disk)
            app.Files().Write(path, contents);

        app.StartAndWaitForGame();
        app.RunFor(1.0);
        // The contexts are asked for again after the restart, and the reference taken before the
        // stop is not used any more.
        GameContext& again = app.Contexts().game;
        ASSERT_TRUE(again.hasRestaurantId());
        EXPECT_EQ(again.restaurantId().Value, 1000) << killAt;
        // With 2 chests before, 3 are right: 2 would mean that the kill lost the chest and 4 that
        // the restart granted it again. The live count must agree with the savegame.
        EXPECT_EQ(StoredChests(again), before + 1) << killAt;
        EXPECT_EQ(again.storedEquipmentChestCount().Value, before + 1) << killAt;
        ExpectNoExceptions(app);
    }
}

TEST_F(CityFlight, APressBeforeEveryStationIsAtItsTopGrantsNothingAndFliesNowhere)
{
    TestApp app(SmallBay());
    StartInLastRestaurant(app);
    GameContext& game = app.Contexts().game;
    const int before = StoredChests(game);
    // Sets the upgrade flag directly, because the popup hides its button until every station is at
    // its top and a tap could not get this far.
    game.restaurantIdEntity()->isUpgrade(true);
    // Longer than the 6.4 seconds after which the first test finds the flight over, so a flight
    // started by mistake would show.
    app.RunFor(6.5);
    EXPECT_EQ(StoredChests(game), before);
    ASSERT_TRUE(game.hasRestaurantId());
    EXPECT_EQ(game.restaurantId().Value, LastOfKettleBay);
    ExpectNoExceptions(app);
}

int Movers(GameContext& game)
{
    return game.GetGroup(GameMatcher::AllOf(GameMatcher::RepeatPath(), GameMatcher::Path())).Count();
}

TEST_F(CityFlight, TheTownIsQuietAroundTheFirstRestaurantAndBusyAroundTheNext)
{
    TestApp app(SmallBay());
    app.StartAndWaitForGame();
    GameContext& game = app.Contexts().game;
    ASSERT_EQ(game.restaurantId().Value, 0);
    SceneObject* decoration = app.Engine().Scene().Find("KettleBayDecoration");
    ASSERT_TRUE(decoration) << "the decoration stands at its anchor";
    EXPECT_EQ(decoration->Position(), Vector3(5, 16, 0));
    EXPECT_EQ(Movers(game), 0);
    app.Stop();
    // The app is used again with its files; a frame passes between the stop and the next start.
    app.Frame();

    StartInLastRestaurant(app);
    GameContext& next = app.Contexts().game;
    // Four and three walkers along the pavement, two cars in the street.
    EXPECT_EQ(Movers(next), 9);
    GameEntity* walker = nullptr;
    for (GameEntity& e : next.GetGroup(GameMatcher::AllOf(GameMatcher::RepeatPath(), GameMatcher::PathDistance())))
        walker = walker ? walker : &e;
    ASSERT_TRUE(walker);
    const float before = walker->pathDistance().Value;
    app.RunFor(1.0);
    // Asks only for a different distance, so the walker's direction and speed are left open.
    EXPECT_NE(walker->pathDistance().Value, before) << "they walk";
    ExpectNoExceptions(app);
}

} // namespace
} // namespace brindle
