/*
 * Plays the purchase of a second restaurant from the first opening to the arrival in the new one,
 * on two screen sizes. The shipped assets get a second restaurant added, then the test taps real
 * buttons and checks the game context, the savegame and the screens after each step. The steps
 * build on each other: the stations at their top and enough cash open the offer, and the purchase
 * swaps the restaurants behind an overlay.
 */
#include "economy/currency/CoinExtension.h"
#include "economy/restaurantbuy/RestaurantBuyViews.h"
#include "engine/io/FileStore.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/buttons/ViewButton.h"
#include "generated/Contexts.h"
#include "model/RestaurantExtensions.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "support/InterfaceShot.h"
#include "support/TestApp.h"

#include <fmt/format.h>

namespace brindle
{
namespace
{

using testing::TestApp;

// The shipped city with a second restaurant, the first one's floor plan and dish under another name.
std::unique_ptr<MemoryFileStore> TwoRestaurants()
{
    // Writing to the in-memory store replaces the city's list, so only this copy of the assets has
    // two restaurants.
    auto assets = TestApp::ShippedAssets();
    assets->Write("cities/KettleBay.json",
                  R"({"Name": "Kettle Bay", "Restaurants": ["restaurants/BrindleCorner", "restaurants/Second"]})");
    assets->Write("restaurants/Second.json", R"({"RestaurantName": "Harbour Grill", "Items": ["items/Pancakes"],
        "MaxStationLevel": 25, "Layout": "layouts/BrindleCorner.plan"})");
    return assets;
}

// Adds nothing to its base; it gives the tests below their own group name.
class RestaurantBuyFlow : public testing::ScreenLookTest
{
protected:
};

TEST_F(RestaurantBuyFlow, TheNextRestaurantIsBoughtBehindTheOverlayAndOpenedByThePlayer)
{
    for (const Vector2Int screen : {Vector2Int{540, 960}, Vector2Int{1080, 2340}})
    {
        TestApp app(TwoRestaurants(), screen);
        // With false the restaurant's opening is left to the test, which taps the button itself
        // further down.
        app.StartAndWaitForGame(false);
        GameContext& game = app.Contexts().game;
        ASSERT_EQ(game.restaurantId().Value, 0);

        // A new game's first visit waits for the player to open the restaurant.
        SceneObject* opening = Shown(app, "RestaurantOpenUiView");
        ASSERT_TRUE(opening);
        EXPECT_TRUE(game.restaurantIdEntity()->isLocked());
        ExpectTextsFit(*opening);
        Shoot(app, "restaurant-opening");
        app.Tap(opening->Require<RestaurantOpenUiView>().OpenButton->Object());
        app.Frame();
        EXPECT_FALSE(game.restaurantIdEntity()->isLocked());
        // The opening throws its confetti over the floor.
        int confetti = 0;
        for (const SceneObject* top : app.Engine().Scene().TopLevel())
            for (const ParticleSystem* pieces : top->GetAllInChildren<ParticleSystem>())
                if (pieces->Object().Name() == "Confetti")
                    confetti += pieces->Count();
        // A few pieces may be missing after the one frame that has run, so up to three fewer than
        // the full number are accepted.
        EXPECT_GE(confetti, UnlockParticlesView::Pieces - 3);

        // Every station at its top, and the price in the till.
        GameEntity& offer = *game.restaurantBuyFeatureEntity();
        offer.isLocked(false);
        // Each station is raised to its own maximum. The group is matched on index and maximum
        // level, so replacing the level does not change which entities the loop goes through.
        for (GameEntity& station :
             game.GetGroup(GameMatcher::AllOf(GameMatcher::StationIdx(), GameMatcher::MaxLevel())))
        {
            station.ReplaceLevel(station.maxLevel().Value);
            station.isMax(true);
        }
        // Set to exactly the price, so the button must also be usable when the purchase leaves
        // nothing over.
        CoinExtension::ReplaceCurrencyAmount(game, CurrencyType::Cash, offer.price().Value);
        app.RunFor(0.2);
        // The restaurant's panel offers the next restaurant, with its badge, and a real tap opens it.
        SceneObject* next = Shown(app, "RestaurantUiView/Actions/Row/Button Next");
        ASSERT_TRUE(next);
        EXPECT_TRUE(next->Find("Badge")->ActiveInHierarchy());
        Shoot(app, "restaurant-actions");
        app.Tap(*next);
        app.RunFor(0.2);
        SceneObject* panel = Shown(app, "RestaurantBuyUiView");
        ASSERT_TRUE(panel);
        // The test sets only the stations to their maximum; the mark on the restaurant itself has
        // to follow from them.
        EXPECT_TRUE(game.restaurantIdEntity()->isMax());
        EXPECT_TRUE(panel->Require<RestaurantBuyUiView>().BuyNextRestaurantButton->IsInteractable());
        ExpectTextsFit(*panel);
        Shoot(app, "restaurant-buy-panel");

        app.Tap(panel->Require<RestaurantBuyUiView>().BuyNextRestaurantButton->Object());
        // After two seconds the overlay covers the screen and the old restaurant is gone. The
        // savegame already names restaurant 1 at this point, before the new one is built.
        app.RunFor(2.0);
        ASSERT_TRUE(Shown(app, "RestaurantBuyOverlayView"));
        EXPECT_FALSE(game.hasRestaurantId()) << "the old restaurant has gone under the cover";
        EXPECT_EQ(game.gameSavegame().Value->RestaurantSavegame->RestaurantId, 1);
        Shoot(app, "restaurant-buy-overlay");
        // Four more seconds bring the new restaurant and take the overlay away. Its id is 1, where
        // the first one had 0.
        app.RunFor(4.0);
        ASSERT_TRUE(game.hasRestaurantId());
        EXPECT_EQ(game.restaurantId().Value, 1);
        EXPECT_FALSE(Shown(app, "RestaurantBuyOverlayView"));
        SceneObject* welcome = Shown(app, "RestaurantOpenUiView");
        ASSERT_TRUE(welcome);
        // The second restaurant waits to be opened by a tap as the first one did, and its actions
        // are looked for only after that.
        app.Tap(welcome->Require<RestaurantOpenUiView>().OpenButton->Object());
        app.RunFor(0.2);
        // Past the chain's first restaurant the sales boost is offered from the start.
        SceneObject* boost = Shown(app, "RestaurantUiView/Actions/Row/Button Boost");
        ASSERT_TRUE(boost);
        // Only a part of the face's text is compared, as the label may hold more than the name of
        // the boost.
        EXPECT_NE(boost->Find("Face/Label")->Require<Text>().PlainText().find("Boost x2"), std::string::npos);
        EXPECT_EQ(boost->Find("Extra/Label")->Require<Text>().PlainText(), "+30 min") << "what one more boost adds";
        EXPECT_EQ(app.Engine().Console().ErrorCount(), 0);
        Shoot(app, "restaurant-actions-second");
        EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
    }
}

} // namespace
} // namespace brindle
