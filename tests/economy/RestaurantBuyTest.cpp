/*
 * Tests the way from one restaurant to the next, and the panels around it. The first half steps a
 * ProgressionGame frame by frame: cash and flags are set by hand, a frame runs, and the live
 * entities or the written savegame are read back. A purchase goes through three separate requests,
 * buying, exit and unlock, each given its own frame. The second half starts a whole TestApp and
 * checks the button, the list and the closing of panels as the player meets them.
 */
#include "ProgressionGame.h"
#include "economy/currency/CoinExtension.h"
#include "economy/restaurant/CityConfigExtensions.h"
#include "economy/restaurantbuy/OpenButtons.h"
#include "economy/restaurantbuy/RestaurantBuyViews.h"
#include "economy/upgrades/RestaurantUpgradesViews.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "generated/Contexts.h"
#include "model/config/CityConfig.h"
#include "model/config/ConfigAssets.h"
#include "model/config/RestaurantRewardsData.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::ProgressionGame;

// Dereferences the feature entity without a check, so it is called after Begin in these tests.
GameEntity& Offer(ProgressionGame& game)
{
    return *game.game().restaurantBuyFeatureEntity();
}

// The player confirms in the panel; the buy protocol pays in the next frame.
BrindlecourtSavegame BuyNext(ProgressionGame& game)
{
    // Five more than the price, so that exactly 5 is left once the purchase is paid.
    CoinExtension::ReplaceCurrencyAmount(game.game(), CurrencyType::Cash, Offer(game).price().Value + 5);
    game.Step();
    Offer(game).isTryBuy(true);
    game.game().isRestaurantBuy(true);
    return game.StepAndWrite();
}

// Counts the chests that are still locked, which is how granted but unopened chests appear in the
// game.
int Chests(GameContext& game)
{
    return game.GetGroup(GameMatcher::AllOf(GameMatcher::EquipmentChest(), GameMatcher::Locked())).Count();
}

// Starts in restaurant 1, so the one bought is 2. The written savegame must already name
// restaurant 2 while the live game still shows restaurant 1, because a game that ends now has to
// resume in what was paid for.
TEST(BuyingTheNextRestaurant, PaysAndHandsTheSavegameTheBoughtRestaurantInTheSameFrame)
{
    ProgressionGame game(ProgressionGame::Savegame(1));
    game.Begin();
    const BrindlecourtSavegame written = BuyNext(game);
    EXPECT_EQ(game.Cash(), 5);
    EXPECT_EQ(written.RestaurantSavegame->RestaurantId, 2);
    EXPECT_FALSE(written.RestaurantSavegame->EnteredRestaurant);
    EXPECT_EQ(written.RestaurantSavegame->CashAmount, 0) << "the cash left belongs to the restaurant being left";

    // Sales go on under the overlay until the exit; they stay with the old restaurant.
    CoinExtension::AddCurrencyAmount(game.game(), CurrencyType::Cash, 40, "sale");
    // The live cash grows by 40 here, yet the record must stay at 0, since it already belongs to
    // the bought restaurant.
    game.StepAndWrite();
    EXPECT_EQ(game.savegame().RestaurantSavegame->CashAmount, 0);

    // The overlay leaves 0.3 s in and unlocks 4.5 s in: the very restaurant bought, on its first visit.
    game.game().isExitRestaurant(true);
    game.Step();
    game.game().isRestaurantUnlock(true);
    bool firstVisit = false;
    // The request to enter is used up within the frame that serves it, so looking after Step would
    // find nothing. The probe runs inside the frame and catches the reset mark that stands for a
    // first visit.
    game.AddProbe([&] {
        if (game.game().hasEnterRestaurant())
            firstVisit = game.game().enterRestaurantEntity()->isReset();
    });
    game.Step();
    EXPECT_EQ(game.game().restaurantId().Value, 2);
    EXPECT_TRUE(firstVisit);
    EXPECT_EQ(game.tracker->Unlocked, std::vector<int>{2});
    // The chests handed out on arrival are those promised by the restaurant just left, index 1,
    // and not by the new one.
    const int promised =
        RestaurantRewardsExtensions::GetRewards(
            game.game(),
            ConfigAssets::Shared().Get(CityConfigExtensions::GetCurrentCityConfig(game.game()).Restaurants[1]), 1)
            .SmallChests;
    EXPECT_GT(promised, 0);
    EXPECT_EQ(Chests(game.game()), promised);
    EXPECT_TRUE(game.game().restaurantIdEntity()->isLocked()) << "until the player opens it";
}

TEST(BuyingTheNextRestaurant, AGameThatEndsUnderTheOverlayComesBackInTheBoughtRestaurantsFirstVisit)
{
    // Declared outside the block so that the first game is destroyed before the second starts;
    // only the written savegame passes between them.
    std::shared_ptr<BrindlecourtSavegame> written;
    {
        ProgressionGame game(ProgressionGame::Savegame(1));
        game.Begin();
        written = std::make_shared<BrindlecourtSavegame>(BuyNext(game));
    }
    ProgressionGame again(written);
    again.Begin();
    // The savegame was written with EnteredRestaurant false, so this launch counts as the first
    // visit: the chests are granted and the flag turns true.
    EXPECT_EQ(again.game().restaurantId().Value, 2);
    EXPECT_GT(Chests(again.game()), 0);
    EXPECT_TRUE(again.savegame().RestaurantSavegame->EnteredRestaurant);
}

TEST(BuyingTheNextRestaurant, TheCityUpgradeStillLeadsFromTheCitysLastRestaurantToTheNextCity)
{
    // Cities of three and two restaurants, so restaurant 2 is the last of the first city and has
    // no successor there to offer.
    ProgressionGame game(ProgressionGame::Savegame(2),
                         std::make_shared<testing::TestWorld>(std::vector<int>{3, 2}, 3, 3));
    game.Begin();
    EXPECT_TRUE(Offer(game).isLocked());
    game.game().isExitRestaurant(true);
    game.Step();
    game.game().isRestaurantUnlock(true);
    game.Step();
    // Ids count a thousand to a city: 1 * 1000 + 0 is the first restaurant of the second city.
    EXPECT_EQ(game.game().restaurantId().Value, 1000);
}

TEST(BuyingTheNextRestaurant, IsOfferedInTheFirstRestaurantOnlyFromTheFirstStationsPreviewLevel)
{
    ProgressionGame game;
    game.Begin();
    // Level 13 is one short of opening the offer; raising the same station to 14 below opens it.
    GameEntity& station = game.Station(0, 13);
    game.Step();
    EXPECT_TRUE(Offer(game).isLocked());
    station.ReplaceLevel(14);
    game.Step();
    game.Step();
    EXPECT_FALSE(Offer(game).isLocked());
    EXPECT_TRUE(Offer(game).isPreviewTutorial());
    EXPECT_TRUE(Offer(game).isTutorial());
}

// In restaurant 1 the offer is open from the start, unlike in restaurant 0. The badge needs more
// than the money: one station below its top is enough to hold it back.
TEST(BuyingTheNextRestaurant, ShowsItsBadgeOnceAffordableWithEveryStationAtItsTop)
{
    ProgressionGame game(ProgressionGame::Savegame(1));
    game.Begin();
    EXPECT_FALSE(Offer(game).isLocked());
    game.Station(0, 19).isMax(true);
    GameEntity& second = game.Station(1, 3);
    // Far more than the price, so that only the second station's missing top can keep the badge
    // away.
    CoinExtension::ReplaceCurrencyAmount(game.game(), CurrencyType::Cash, 1e30);
    game.Step();
    game.Step();
    EXPECT_FALSE(game.game().restaurantIdEntity()->isMax());
    EXPECT_FALSE(Offer(game).isNotification());
    second.isMax(true);
    game.Step();
    game.Step();
    EXPECT_TRUE(game.game().restaurantIdEntity()->isMax());
    EXPECT_TRUE(Offer(game).isNotification());
    EXPECT_FALSE(Offer(game).isTutorial()) << "only the first restaurant teaches buying";
}

// The chain's restaurant is 0 and the station's level 19 is well past the 14 that opens the offer
// there, so the level cannot be what keeps it locked here.
TEST(BuyingTheNextRestaurant, IsNeverOfferedInAnEvent)
{
    auto savegame = ProgressionGame::Savegame(0);
    savegame->EventSavegame = std::make_shared<EventSavegame>();
    savegame->EventSavegame->RestaurantSavegame =
        RestaurantSavegameExtensions::CreateRestaurantSavegame(1, ProgressionGame::Start());
    savegame->LastGameMode = GameMode::Event;
    ProgressionGame game(savegame);
    // Set before Begin, so that the entry already finds the event active and uses the event's
    // record.
    game.game().isActiveEvent(true);
    game.Begin();
    game.Station(0, 19);
    game.Step();
    EXPECT_TRUE(Offer(game).isLocked());
    EXPECT_EQ(Chests(game.game()), 0);
}

} // namespace
} // namespace brindle

namespace brindle
{
namespace
{

// The bottom bar's way to the next restaurant: green exactly while it can be bought, grey while the panel behind it
// would only say what is still to do.
TEST(BuyingTheNextRestaurant, TheNextButtonIsGreenOnlyWhileTheNextRestaurantCanBeBought)
{
    testing::TestApp app;
    app.StartAndWaitForGame();
    RestaurantBuyOpenView* next = nullptr;
    for (SceneObject* top : app.Engine().Scene().TopLevel())
        if (auto* found = top->GetInChildren<RestaurantBuyOpenView>(true))
            next = found;
    ASSERT_NE(next, nullptr);
    // Looks the tint up afresh on each call, because it changes only when a frame has run after
    // the flag.
    const auto face = [&] { return next->Object().Find("Face")->Require<UiImage>().Tint(); };
    GameEntity& feature = *app.Contexts().game.restaurantBuyFeatureEntity();
    ASSERT_FALSE(feature.isNotification()) << "a new game cannot buy its second restaurant yet";
    EXPECT_EQ(face(), kit::Palette::Disabled);

    // The flag is set directly, without earning the purchase, so this checks the button's reaction
    // alone. One frame must be enough in both directions.
    feature.isNotification(true);
    app.Frame();
    EXPECT_EQ(face(), kit::FaceColor(kit::Tone::Go));
    feature.isNotification(false);
    app.Frame();
    EXPECT_EQ(face(), kit::Palette::Disabled);
}

// Returns the first match among the top-level objects, or null when there is none; callers check
// for null before they use it.
template <class View>
View* Find(testing::TestApp& app)
{
    for (SceneObject* top : app.Engine().Scene().TopLevel())
        if (auto* found = top->GetInChildren<View>())
            return found;
    return nullptr;
}

// The upgrades list scrolls inside a clipped viewport: a row wider than it would lose its edges, icons first.
TEST(ProgressionPanels, TheUpgradesRowsLieWithinTheirList)
{
    testing::TestApp app;
    app.StartAndWaitForGame();
    RestaurantUpgradesExtensions::OpenUpgrades(app.Contexts());
    app.RunFor(0.5);
    RestaurantUpgradesView* view = Find<RestaurantUpgradesView>(app);
    ASSERT_NE(view, nullptr);
    // The parent of the content is the viewport, whose edges the rows are measured against. Half a
    // unit of slack on both sides absorbs rounding.
    const auto list = view->Content->Object().Parent()->Require<RectTransform>().WorldRect();
    int rows = 0;
    for (SceneObject* row : view->Content->Object().Children())
        if (row->ActiveInHierarchy())
        {
            const auto area = row->Require<RectTransform>().WorldRect();
            EXPECT_GE(area.X, list.X - 0.5f);
            EXPECT_LE(area.X + area.Width, list.X + list.Width + 0.5f);
            ++rows;
        }
    // Without this count the test would pass on a list that shows no rows at all.
    EXPECT_GT(rows, 0);
}

// Every way out of a progression panel closes it: its own button, the cross in its header and the dim around it.
TEST(ProgressionPanels, CloseByTheirButtonTheirCrossAndTheDimAroundThem)
{
    // One row of the table for each panel: how to open it, find its root and reach its own closing
    // button. The lambdas capture nothing, which is what lets them convert to plain function
    // pointers.
    struct Panel
    {
        const char* Name;
        void (*Open)(Contexts&);
        SceneObject* (*Find)(testing::TestApp&);
        ViewButton* (*Button)(SceneObject&);
    };
    const Panel panels[] = {
        {"next restaurant", RestaurantBuyExtensions::OpenBuyPanel,
         [](testing::TestApp& app) {
             return Find<RestaurantBuyUiView>(app) ? &Find<RestaurantBuyUiView>(app)->Object() : nullptr;
         },
         [](SceneObject& o) { return o.Require<RestaurantBuyUiView>().CloseButton.Get(); }},
        {"upgrades", RestaurantUpgradesExtensions::OpenUpgrades,
         [](testing::TestApp& app) {
             return Find<RestaurantUpgradesView>(app) ? &Find<RestaurantUpgradesView>(app)->Object() : nullptr;
         },
         [](SceneObject& o) { return o.Require<RestaurantUpgradesView>().CloseButton.Get(); }},
    };
    testing::TestApp app;
    app.StartAndWaitForGame();
    for (const Panel& panel : panels)
        for (const char* way : {"button", "Panel/Header/Corner/Close", "Dim"})
        {
            // Opened again for each way, because the way before has just closed it: two panels by
            // three ways make six rounds.
            panel.Open(app.Contexts());
            app.RunFor(0.5);
            SceneObject* root = panel.Find(app);
            ASSERT_TRUE(root && root->ActiveInHierarchy()) << panel.Name;
            // The word button is no path but stands for the view's own CloseButton; the other two
            // are looked up by path below the panel's root.
            SceneObject* part = std::string_view(way) == "button" ? &panel.Button(*root)->Object() : root->Find(way);
            ASSERT_NE(part, nullptr) << panel.Name << ", " << way;
            if (std::string_view(way) == "Dim")
            {
                // A corner of the dim: its middle lies under the panel.
                const auto area = part->Require<RectTransform>().WorldRect();
                app.Engine().Input().PointerDown({area.X + 10, area.Y + 10});
                app.Engine().Input().PointerUp({area.X + 10, area.Y + 10});
            }
            else
                app.Tap(*part);
            app.RunFor(0.5);
            // The root is read after the closing, so a closed panel must remain as an inactive
            // object and not be destroyed.
            EXPECT_FALSE(root->ActiveInHierarchy()) << panel.Name << ", " << way;
        }
}

} // namespace
} // namespace brindle
