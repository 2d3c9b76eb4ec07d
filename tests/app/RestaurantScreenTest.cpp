#include "app/RestaurantScreen.h"
#include "economy/currency/CoinExtension.h"
#include "economy/progress/ProgressTrackingFeature.h"
#include "economy/restaurantbuy/RestaurantBuyViews.h"
#include "engine/io/FileStore.h"
#include "engine/render/Batch2D.h"
#include "engine/render/Camera.h"
#include "engine/render/GlResources.h"
#include "engine/render/GpuFixture.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/buttons/ViewButton.h"
#include "generated/Contexts.h"
#include "model/StationExtensions.h"
#include "simulation/stations/views/StationUpgradePopup.h"
#include "support/TestApp.h"

#include <GLES3/gl3.h>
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
        SceneObject* popup = app.Contexts().ui.safeAreaParent().Value->Find("StationUpgradePopup");
        if (!popup || !popup->ActiveInHierarchy())
            return nullptr;
        return popup->Require<StationUpgradePopupView>().BuyButton.Get();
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
    ASSERT_TRUE(app.Contexts().app.hasSalesPaid());
    EXPECT_GT(app.Contexts().app.salesPaid().Value, 0.0);
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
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

// The interface as drawn, for a person to look at.
class RestaurantScreenSkills : public testing::GpuTest
{
protected:
    void Shoot(TestApp& app, const std::string& name)
    {
        const Vector2Int screen = app.Engine().Screen().Size;
        const UiDrawList list = UiSystem::Of(app.Engine()).BuildDrawList();
        GpuCache cache;
        Batch2D batch(cache);
        RenderTarget target(screen);
        target.Bind();
        glClearColor(0.54f, 0.81f, 0.42f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        batch.Begin({0, 0}, screen, true);
        list.Submit(batch);
        batch.End();
        target.ReadPixels().SavePng(ShotPath(name + ".png"));
    }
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
    Shoot(app, "restaurant-skills-bar");

    app.Tap(*slot);
    app.RunFor(0.3);
    SceneObject* popup = app.Contexts().ui.safeAreaParent().Value->Find("ActiveSkillsView");
    EXPECT_TRUE(popup && popup->ActiveInHierarchy()) << "a tap on the bar opens the skills";
    EXPECT_FALSE(taught->isTutorial()) << "opening them ends the lesson";
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
}

} // namespace
} // namespace brindle
