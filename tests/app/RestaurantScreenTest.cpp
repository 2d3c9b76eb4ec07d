#include "app/RestaurantScreen.h"
#include "economy/ads/RewardedAdButton.h"
#include "economy/currency/CoinExtension.h"
#include "economy/currency/CurrencyFeature.h"
#include "economy/idle/IdleCashPopup.h"
#include "economy/progress/ProgressTrackingFeature.h"
#include "economy/restaurantbuy/OpenButtons.h"
#include "economy/restaurantbuy/RestaurantBuyViews.h"
#include "engine/io/FileStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Theme.h"
#include "framework/popups/ShowWhenNotificationView.h"
#include "generated/Contexts.h"
#include "model/StationExtensions.h"
#include "model/config/ConfigAssets.h"
#include "model/config/IAdBoostConfig.h"
#include "model/config/RestaurantConfig.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "platform/LocalProviders.h"
#include "simulation/stations/views/StationUpgradePopup.h"
#include "support/InterfaceShot.h"
#include "support/TestApp.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::TestApp;

// The restaurant's screen in a new game, read and tapped as the player would.
class RestaurantScreen : public ::testing::Test
{
protected:
    RestaurantScreen() { app.StartAndWaitForGame(); }

    GameContext& game() { return app.Contexts().game; }

    SceneObject* Screen() { return app.Contexts().ui.safeAreaParent().Value->Find("RestaurantUiView"); }

    std::string Counter(std::string_view name)
    {
        SceneObject* amount = Screen()->Find(std::string("Balances/") + std::string(name) + "/Face/Amount");
        return amount && amount->ActiveInHierarchy() ? amount->Require<Text>().PlainText() : "(not shown)";
    }

    double Cash() { return CoinExtension::GetCurrencyAmount(game(), CurrencyType::Cash); }

    // A press and release on the screen over a point of the floor.
    void TapFloor(Vector2 tile)
    {
        const Camera& camera = *game().mainCamera().Value;
        const Vector3 at = camera.WorldToScreenPoint({tile.x, tile.y, 0.0f});
        app.Engine().Input().PointerDown({at.x, at.y});
        app.Engine().Input().PointerUp({at.x, at.y});
        app.Frame();
    }

    // The buy button of the station popup, once one shows.
    BeveledViewButton* PopupBuyButton()
    {
        // The popup stands in the world over its station.
        for (GameEntity& popup : app.Contexts().game.GetGroup(GameMatcher::StationUpgradePopup()))
            if (popup.hasEntityViewOld())
                if (auto* view = dynamic_cast<StationUpgradePopupView*>(popup.entityViewOld().Value.Get());
                    view && view->Object().ActiveInHierarchy())
                    return view->BuyButton.Get();
        return nullptr;
    }

    TestApp app;
};

TEST_F(RestaurantScreen, ANewGameShowsItsStartingCashAndGemsAtTheTop)
{
    ASSERT_TRUE(Screen() && Screen()->ActiveInHierarchy());
    EXPECT_GT(Cash(), 0.0) << "a new game starts with the price of its first station";
    EXPECT_EQ(Counter("Cash"), CoinExtension::FormatValue(Cash(), false, CurrencyType::Cash));
    EXPECT_EQ(Counter("Gems"), CoinExtension::FormatValue(CoinExtension::GetCurrencyAmount(game(), CurrencyType::Gems),
                                                          false, CurrencyType::Gems));

    // Cash at the top centre, the gems beside it, both clear of the corner buttons.
    const Rect cash = Screen()->Find("Balances/Cash")->Require<RectTransform>().WorldRect();
    const Rect gems = Screen()->Find("Balances/Gems")->Require<RectTransform>().WorldRect();
    const float width = float(app.Engine().Screen().Size.x);
    EXPECT_NEAR(cash.Center().x, width / 2, 1.0f);
    EXPECT_GT(gems.X, cash.X + cash.Width);
    EXPECT_GT(cash.Y, app.Engine().Screen().Size.y * 0.85f);
    for (const char* corner : {"TopUiView/Buttons/Map", "TopUiView/Buttons/Settings"})
    {
        SceneObject* button = app.Contexts().ui.safeAreaParent().Value->Find(corner);
        ASSERT_TRUE(button) << corner;
        const Rect r = button->Require<RectTransform>().WorldRect();
        EXPECT_TRUE(r.X > gems.X + gems.Width || r.X + r.Width < cash.X) << corner << " overlaps the balances";
    }

    // The places that the shop, the city, the event and the offers fill are there, by name.
    for (std::string_view place :
         {RestaurantUiViewOld::OfferBubbles, RestaurantUiViewOld::ShopButton, RestaurantUiViewOld::CityButton,
          RestaurantUiViewOld::EventButton, RestaurantUiViewOld::ExitButton})
        EXPECT_TRUE(Screen()->Find("Sides/" + std::string(place))) << place;
    ASSERT_TRUE(game().hasOfferBubbleParent());
    EXPECT_EQ(game().offerBubbleParent().Value.Get(), Screen()->Find("Sides/OfferBubbleParent"));
}

TEST_F(RestaurantScreen, BuyingTheStationByTapsTakesItsPriceFromTheCounterAndTheFirstSaleArrivesThere)
{
    GameEntity& station = *ContextsExtensions::GetEntityWithStationIdx(game(), 0);
    ASSERT_TRUE(app.RunUntil([&] { return game().GetGroup(GameMatcher::Order()).Count() > 0; }, 30.0));
    const double start = Cash();

    const Vector2Int tile = station.gridPosition().Value;
    TapFloor({float(tile.x), float(tile.y)});
    ASSERT_TRUE(app.RunUntil([&] { return PopupBuyButton() != nullptr; }, 1.0)) << "the tapped station shows its popup";
    ASSERT_TRUE(PopupBuyButton()->IsInteractable());
    app.Tap(PopupBuyButton()->Object());
    app.RunFor(0.2);
    ASSERT_TRUE(station.hasLevel()) << "bought";
    EXPECT_LT(Cash(), start);
    EXPECT_EQ(Counter("Cash"), CoinExtension::FormatValue(Cash(), false, CurrencyType::Cash));

    // The machine waits in its gift box until it is tapped open; then the kitchen cooks and the guest pays.
    ASSERT_TRUE(app.RunUntil([&] { return station.hasStationSlots() && !station.stationSlots().Value.empty(); }));
    const Vector2Int slot = station.stationSlots().Value.front().Get().gridPosition().Value;
    TapFloor({float(slot.x), float(slot.y)});
    const double spent = Cash();
    ASSERT_TRUE(app.RunUntil([&] { return Cash() > spent; }, 60.0)) << "the first sale comes within a minute";
    app.Frame();
    EXPECT_EQ(Counter("Cash"), CoinExtension::FormatValue(Cash(), false, CurrencyType::Cash));
    EXPECT_GT(SalesPaidSinceLaunch(app.Contexts().app), 0.0);
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
}

TEST(RestaurantCamera, LooksDownAtAnAngleThatStandsThingsUpAndFramesTheWholeFloorOnEntering)
{
    for (const Vector2Int screen : {Vector2Int{540, 960}, Vector2Int{1080, 2340}})
    {
        TestApp app(TestApp::ShippedAssets(), screen);
        app.StartAndWaitForGame();
        GameContext& game = app.Contexts().game;
        const Camera& camera = *game.mainCamera().Value;
        const RestaurantBounds& floor =
            ConfigAssets::Of(app.Contexts()).Get(game.restaurantConfig().Value->Layout).RestaurantBounds;
        for (const Vector2 corner :
             {Vector2{floor.Min.x - 0.5f, floor.Min.y - 0.5f}, Vector2{floor.Max.x + 0.5f, floor.Max.y + 0.5f}})
        {
            const Vector3 at = camera.WorldToScreenPoint({corner.x, corner.y, 0.0f});
            EXPECT_GE(at.x, 0.0f) << screen.x;
            EXPECT_LE(at.x, float(screen.x)) << screen.x;
            EXPECT_GE(at.y, 0.0f) << screen.x;
            EXPECT_LE(at.y, float(screen.y)) << screen.x;
        }
        // A person a tile tall stands about as high on the screen as a tile of floor is deep, or higher.
        const Vector3 foot = camera.WorldToScreenPoint({4.0f, 4.0f, 0.0f});
        const Vector3 head = camera.WorldToScreenPoint({4.0f, 4.0f, -1.0f});
        const Vector3 behind = camera.WorldToScreenPoint({4.0f, 5.0f, 0.0f});
        EXPECT_GT(head.y - foot.y, (behind.y - foot.y) * 0.9f) << screen.x;
        EXPECT_GT(head.y, foot.y) << "up is up";
    }
}

// A city of four restaurants, each the first one's floor plan and dish under another name.
std::unique_ptr<MemoryFileStore> FourRestaurants()
{
    auto assets = TestApp::ShippedAssets();
    assets->Write("cities/KettleBay.json", R"({"Name": "Kettle Bay", "Restaurants": ["restaurants/BrindleCorner",
        "restaurants/Second", "restaurants/Third", "restaurants/Fourth"]})");
    for (const char* name : {"Second", "Third", "Fourth"})
        assets->Write(std::string("restaurants/") + name + ".json",
                      std::string(R"({"RestaurantName": ")") + name + R"(", "Items": ["items/Pancakes"],
            "MaxStationLevel": 25, "Layout": "layouts/BrindleCorner.plan"})");
    return assets;
}

// The interface as drawn over a lawn green, for a person to look at.
class RestaurantScreenSkills : public testing::ScreenLookTest
{
protected:
    static constexpr Color Lawn{0.54f, 0.81f, 0.42f, 1.0f};
};

TEST_F(RestaurantScreenSkills, TheBarShowsTheUnlockedSkillsPointsAtTheFirstAndOpensTheSkills)
{
    TestApp app(FourRestaurants());
    app.StartAndWaitForGame();
    GameContext& game = app.Contexts().game;
    const auto bar = [&] {
        return app.Contexts().ui.safeAreaParent().Value->Find("RestaurantUiView/Actions/SkillBar/Skills");
    };
    ASSERT_TRUE(bar());
    EXPECT_FALSE(bar()->ActiveInHierarchy()) << "the first restaurant has no skills";

    // From the fourth restaurant on every skill can be used.
    RestaurantCheatContainer(app.Contexts()).RestaurantId(3);
    ASSERT_TRUE(app.RunUntil([&] { return game.hasRestaurantId() && game.restaurantId().Value == 3; }));
    app.RunFor(0.2);
    SceneObject* opening = app.Contexts().ui.safeAreaParent().Value->Find("RestaurantOpenUiView");
    ASSERT_TRUE(opening && opening->ActiveInHierarchy()) << "a first visit";
    app.Tap(opening->Require<RestaurantOpenUiView>().OpenButton->Object());
    app.RunFor(0.2);
    ASSERT_TRUE(bar() && bar()->ActiveInHierarchy());
    int shown = 0;
    for (SceneObject* slot : bar()->Children())
        shown += slot->ActiveInHierarchy();
    EXPECT_EQ(shown, game.GetGroup(GameMatcher::ActiveSkill()).Count());
    GameEntity* taught = nullptr;
    for (GameEntity& skill : game.GetGroup(GameMatcher::AllOf(GameMatcher::ActiveSkill(), GameMatcher::Tutorial())))
        taught = &skill;
    ASSERT_TRUE(taught) << "the first unlocked skill is taught";
    SceneObject* slot = bar()->Find("Slot " + std::to_string(int(taught->activeSkill().Value)));
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->Find("Hint")->ActiveInHierarchy()) << "the lesson points at its slot";
    app.RunFor(1.0);
    Shoot(app, "restaurant-skills-bar", Lawn);

    app.Tap(*slot);
    app.RunFor(0.3);
    SceneObject* popup = app.Contexts().ui.safeAreaParent().Value->Find("ActiveSkillsView");
    EXPECT_TRUE(popup && popup->ActiveInHierarchy()) << "a tap on the bar opens the skills";
    EXPECT_FALSE(taught->isTutorial()) << "opening them ends the lesson";
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
}

// The boost's button asks for a video or spends a ticket: with neither at hand it is grey and takes no taps.
TEST(RestaurantScreenBoost, TakesTapsOnlyWithATicketOrAReadyVideo)
{
    TestApp app(FourRestaurants());
    LocalProviders::Of(app.Engine()).Set("ads", "fail");
    app.StartAndWaitForGame();
    GameContext& game = app.Contexts().game;
    // The first restaurant offers no boost yet: the second does from the start.
    RestaurantCheatContainer(app.Contexts()).RestaurantId(1);
    ASSERT_TRUE(app.RunUntil([&] { return game.hasRestaurantId() && game.restaurantId().Value == 1; }));
    app.RunFor(0.2);
    SceneObject* opening = app.Contexts().ui.safeAreaParent().Value->Find("RestaurantOpenUiView");
    ASSERT_TRUE(opening && opening->ActiveInHierarchy());
    app.Tap(opening->Require<RestaurantOpenUiView>().OpenButton->Object());
    app.RunFor(0.5);
    SceneObject* screen = app.Contexts().ui.safeAreaParent().Value->Find("RestaurantUiView");
    ASSERT_TRUE(screen);
    AdBoostView& view = *screen->Require<RestaurantUiViewOld>().Buttons.Boost;
    RewardedAdButton& rewarded = *view.RewardedAdButton;
    ViewButton& boost = *rewarded.Button();
    ASSERT_TRUE(boost.Object().ActiveInHierarchy());
    EXPECT_FALSE(boost.IsInteractable()) << "no video is ready and no ticket is held";
    EXPECT_TRUE(rewarded.LoadingRewardedOverlay->ActiveInHierarchy()) << "it waits for a video";
    EXPECT_FALSE(view.Fill->Object().ActiveInHierarchy()) << "no boost runs";

    game.ReplaceAdTickets(1);
    app.RunFor(0.1);
    ASSERT_TRUE(boost.IsInteractable());
    EXPECT_FALSE(rewarded.LoadingRewardedOverlay->ActiveInHierarchy()) << "a ticket needs no video";
    SceneObject& tickets = *boost.Object().Find("Tickets");
    EXPECT_TRUE(tickets.ActiveInHierarchy()) << "the ticket count shows";
    // Two digits and the ticket at the full size of the smallest text, with the pill inside the button's width.
    game.ReplaceAdTickets(12);
    app.RunFor(0.1);
    Text& count = tickets.Find("Label")->Require<Text>();
    EXPECT_FLOAT_EQ(count.Layout().FontSize, kit::Size::SmallestText) << count.Value();
    const Rect pill = tickets.Require<RectTransform>().WorldRect();
    const Rect face = boost.Object().Require<RectTransform>().WorldRect();
    EXPECT_GE(pill.Min().x, face.Min().x);
    EXPECT_LE(pill.Max().x, face.Max().x);
    game.ReplaceAdTickets(1);
    app.RunFor(0.1);
    app.Tap(boost.Object());
    app.RunFor(0.1);
    EXPECT_TRUE(game.adBoostEntity()->isApply()) << "the ticket paid for the boost";
    // One boost of the longest there can be fills its part of the bar.
    const IAdBoostConfig& config = *game.adBoostConfig().Value;
    EXPECT_TRUE(view.Fill->Object().ActiveInHierarchy());
    EXPECT_NEAR(view.Fill->FillAmount(), config.BoostDuration() / config.MaxBoostDuration(), 0.01);
    EXPECT_FALSE(game.hasAdTickets());
    EXPECT_FALSE(boost.IsInteractable());
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
}

// The red dot on Upgrades keeps out of the way while a panel or a popup covers the restaurant, however much is
// affordable, and comes back when it closes.
TEST(RestaurantScreenBadge, HidesWhileAPanelOrPopupIsOpenAndComesBackWhenItCloses)
{
    TestApp app;
    app.StartAndWaitForGame();
    GameContext& game = app.Contexts().game;
    RestaurantCheatContainer(app.Contexts()).RestaurantId(1);
    ASSERT_TRUE(app.RunUntil([&] { return game.hasRestaurantId() && game.restaurantId().Value == 1; }));
    app.RunFor(0.2);
    SceneObject& safeArea = *app.Contexts().ui.safeAreaParent().Value;
    SceneObject* opening = safeArea.Find("RestaurantOpenUiView");
    ASSERT_TRUE(opening && opening->ActiveInHierarchy());
    app.Tap(opening->Require<RestaurantOpenUiView>().OpenButton->Object());
    app.RunFor(0.5);
    // The upgrades open with the first station bought: this visit skips to that.
    game.restaurantUpgradeFeatureEntity()->isLocked(false);
    CoinExtension::ReplaceCurrencyAmount(game, CurrencyType::Cash, 1e12);
    app.RunFor(0.2);
    ASSERT_TRUE(game.restaurantUpgradeFeatureEntity()->isNotification()) << "an upgrade is affordable";
    RestaurantUpgradesOpenView& upgrades =
        *safeArea.Find("RestaurantUiView")->Require<RestaurantUiViewOld>().Buttons.Upgrades;
    SceneObject& badge = upgrades.ShowWhenNotificationView->Object();
    ASSERT_TRUE(badge.ActiveInHierarchy());

    app.Tap(upgrades.Button->Object());
    app.RunFor(0.3);
    ASSERT_TRUE(game.restaurantUpgradeViewEntity() && game.restaurantUpgradeViewEntity()->isOpen());
    EXPECT_FALSE(badge.ActiveSelf()) << "the upgrades list is open";
    game.restaurantUpgradeViewEntity()->isOpen(false);
    app.RunFor(0.3);
    EXPECT_TRUE(badge.ActiveInHierarchy()) << "the list has closed";

    // An hour away with a station earning brings the welcome back.
    ContextsExtensions::GetEntityWithStationIdx(game, 0)->ReplaceLevel(9);
    app.Frame();
    app.Engine().Pause();
    app.Clock().Advance(3600);
    app.Engine().Resume();
    app.RunFor(0.5);
    SceneObject* welcome = safeArea.Find("IdleCashPopup");
    ASSERT_TRUE(welcome && welcome->ActiveInHierarchy());
    EXPECT_FALSE(badge.ActiveSelf()) << "a popup is open";
    app.Tap(welcome->Require<IdleCashPopup>().CollectButton->Object());
    app.RunFor(0.5);
    EXPECT_FALSE(welcome->ActiveInHierarchy());
    EXPECT_TRUE(badge.ActiveInHierarchy()) << "the popup has closed";
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
}

// A bought rail line arrives wrapped: its floor stays hidden under the gift box until the box is opened.
TEST(RestaurantScreenRailLine, WaitsUnderItsGiftUntilOpened)
{
    TestApp app;
    app.StartAndWaitForGame();
    GameContext& game = app.Contexts().game;
    // The first restaurant of the first city whose floor has a second line to open.
    RestaurantCheatContainer(app.Contexts()).RestaurantId(6);
    ASSERT_TRUE(app.RunUntil([&] { return game.hasRestaurantId() && game.restaurantId().Value == 6; }));
    app.RunFor(0.2);
    if (SceneObject* opening = app.Contexts().ui.safeAreaParent().Value->Find("RestaurantOpenUiView"))
        app.Tap(opening->Require<RestaurantOpenUiView>().OpenButton->Object());
    app.RunFor(0.2);
    GameEntity* line = nullptr;
    for (GameEntity& upgrade : game.GetGroup(GameMatcher::SubAreaUnlockUpgrade()))
        line = &upgrade;
    ASSERT_TRUE(line && line->hasPrice());
    CoinExtension::ReplaceCurrencyAmount(game, CurrencyType::Cash, line->price().Value);
    app.RunFor(0.1);
    line->isTryBuy(true);
    app.RunFor(0.2);

    GameEntity* gift = nullptr;
    for (GameEntity& e : game.GetGroup(GameMatcher::AllOf(GameMatcher::AssignedSubAreas(), GameMatcher::Gift())))
        gift = &e;
    ASSERT_TRUE(gift) << "the purchase wraps the line";
    GameEntity* first = ContextsExtensions::GetEntityWithSubAreaId(game, line->subAreaUnlockUpgrade().Value.front());
    ASSERT_TRUE(first && first->hasViewObjectLink());
    SceneObject* floor = first->viewObjectLink().Value.Get();
    ASSERT_TRUE(floor);
    EXPECT_FALSE(floor->ActiveSelf()) << "hidden while wrapped";

    gift->isGift(false);
    app.RunFor(0.5);
    EXPECT_TRUE(floor->ActiveSelf()) << "shown once opened";
    EXPECT_FALSE(first->isLocked());
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
}

// In a city's last restaurant with every station at its top, the flight's button stands down the right side with its
// badge. Wherever the floor is scrolled, a station's panel stands over the side buttons and the cook's buttons under
// the map: none of them covers a corner of it, and a tap on its close button closes the panel rather than opening the
// flight.
TEST(RestaurantScreenSides, AStationPanelsCloseButtonIsNeverUnderASideButton)
{
    for (const Vector2Int screen : {Vector2Int{540, 960}, Vector2Int{720, 1600}})
    {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        TestApp app(TestApp::ShippedAssets(), screen);
        app.StartAndWaitForGame();
        GameContext& game = app.Contexts().game;
        // The Grand Hall of the third city, whose wide floor frames its stations out to the screen's sides.
        RestaurantCheatContainer(app.Contexts()).RestaurantId(3006);
        ASSERT_TRUE(app.RunUntil([&] { return game.hasRestaurantId() && game.restaurantId().Value == 3006; }));
        app.RunFor(0.2);
        SceneObject& safeArea = *app.Contexts().ui.safeAreaParent().Value;
        if (SceneObject* opening = safeArea.Find("RestaurantOpenUiView"))
            app.Tap(opening->Require<RestaurantOpenUiView>().OpenButton->Object());
        // Every area and every line of it open, then every station at its top.
        std::vector<GameEntity*> areas;
        for (GameEntity* area : game.GetGroup(GameMatcher::Area()).GetEntities(areas))
            area->isLocked(false);
        app.RunFor(0.5);
        std::vector<GameEntity*> lines;
        for (GameEntity* line : game.GetGroup(GameMatcher::SubAreaId()).GetEntities(lines))
        {
            line->isGift(false);
            line->isLocked(false);
        }
        app.RunFor(0.5);
        RestaurantCheatExtensions::CheatMaxRestaurant(game);
        app.RunFor(1.0);
        SceneObject* sides = safeArea.Find("RestaurantUiView/Sides");
        ASSERT_NE(sides, nullptr);
        // The top bar's column of the cook's buttons stands down the left side as well.
        SceneObject* cook = safeArea.Find("TopUiView/Buttons/Character");
        ASSERT_NE(cook, nullptr);
        const auto sideButtons = [&] {
            std::vector<Rect> shown;
            for (SceneObject* column : {sides, cook})
                for (ViewButton* button : column->GetAllInChildren<ViewButton>())
                    shown.push_back(button->Object().Require<RectTransform>().WorldRect());
            return shown;
        };
        const auto flightShown = [&] {
            const auto buttons = sides->GetAllInChildren<ViewButton>();
            return std::any_of(buttons.begin(), buttons.end(),
                               [](ViewButton* b) { return b->Object().Name() == "FlyToNextCity"; });
        };
        ASSERT_TRUE(flightShown()) << "the flight is on offer";

        const Camera& camera = *game.mainCamera().Value.Get();
        SceneObject& dolly = *camera.Object().Parent();
        const auto limits = game.cameraScrollLimits();
        int opened = 0;
        for (const float scroll : {limits.Min, (limits.Min + limits.Max) * 0.5f, limits.Max})
            for (GameEntity& station :
                 game.GetGroup(GameMatcher::AllOf(GameMatcher::StationIdx(), GameMatcher::GridPosition())))
            {
                Vector3 position = dolly.Position();
                position.y = scroll;
                dolly.SetPosition(position);
                app.RunFor(0.1);
                const Vector2Int tile = station.gridPosition().Value;
                const Vector2 at(camera.WorldToScreenPoint({float(tile.x), float(tile.y), 0.0f}));
                // Only a station that a player could tap here: in the middle band, clear of the side buttons.
                const std::vector<Rect> before = sideButtons();
                if (at.x < 0 || at.x > float(screen.x) || at.y < float(screen.y) * 0.25f ||
                    at.y > float(screen.y) * 0.85f ||
                    std::any_of(before.begin(), before.end(), [&](const Rect& r) { return r.Contains(at); }))
                    continue;
                app.Engine().Input().PointerDown(at);
                app.Engine().Input().PointerUp(at);
                app.RunFor(0.5);
                StationUpgradePopupView* view = nullptr;
                for (GameEntity& popup : game.GetGroup(GameMatcher::StationUpgradePopup()))
                    if (popup.hasEntityViewOld())
                        view = dynamic_cast<StationUpgradePopupView*>(popup.entityViewOld().Value.Get());
                // A tap that a guest, a tip or another station's machine took opens nothing.
                if (!view)
                    continue;
                ++opened;
                // Not a corner of it under a side button, which would take the taps there and hide its header.
                const Rect panel = view->PopupParent->WorldRect();
                for (const Rect& side : sideButtons())
                    EXPECT_FALSE(side.Min().x < panel.Max().x && panel.Min().x < side.Max().x &&
                                 side.Min().y < panel.Max().y && panel.Min().y < side.Max().y)
                        << "station " << station.stationIdx().Value;
                app.Tap(view->CloseButton->Object());
                app.RunFor(0.5);
                EXPECT_EQ(game.GetGroup(GameMatcher::StationUpgradePopup()).Count(), 0)
                    << "station " << station.stationIdx().Value;
                ASSERT_EQ(game.cityUpgradeViewEntity(), nullptr) << "station " << station.stationIdx().Value;
            }
        EXPECT_GE(opened, 6);
        EXPECT_TRUE(flightShown()) << "back once the panel has gone";
        EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
    }
}

} // namespace
} // namespace brindle
