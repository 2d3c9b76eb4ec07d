/*
 * Opens the restaurant upgrades panel in a running test app and checks which rows it lists, how
 * they are pictured and what is left once everything is bought. Each test starts its own app, sets
 * the cash, runs a frame and then opens the panel through the fixture, reading the returned view
 * from there on. Purchases are requested by a flag on the upgrade entities instead of by taps, so
 * the app has to run before the view is read again.
 */
#include "economy/currency/CoinExtension.h"
#include "economy/upgrades/RestaurantUpgradesViews.h"
#include "engine/io/FileStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "generated/Contexts.h"
#include "support/InterfaceShot.h"
#include "support/TestApp.h"

#include <fmt/format.h>

#include <numeric>

namespace brindle
{
namespace
{

using testing::TestApp;

// The shipped restaurant with sixty upgrades of rising price.
std::unique_ptr<MemoryFileStore> SixtyUpgrades()
{
    auto assets = TestApp::ShippedAssets();
    std::string rows;
    // Doubled braces are literal braces to fmt. The first pass gives Flyers 1 at price 10 with no
    // comma before it, the last gives Flyers 60 at price 600 after a comma.
    for (int i = 0; i < 60; ++i)
        rows +=
            fmt::format(R"({}{{"Title": "Flyers {}", "Price": {}, "Count": 1}})", i ? "," : "", i + 1, 10 * (i + 1));
    assets->Write("upgrades/BrindleCorner.json", fmt::format(R"({{"CustomerCountUpgrades": [{}]}})", rows));
    return assets;
}

class UpgradesList : public testing::ScreenLookTest
{
protected:
    // Throws instead of asserting because gtest's ASSERT macros only work in functions that return
    // void; the exception still fails the calling test.
    static RestaurantUpgradesView& Open(TestApp& app)
    {
        RestaurantUpgradesExtensions::OpenUpgrades(app.Contexts());
        app.RunFor(0.2);
        SceneObject* list = Shown(app, "RestaurantUpgradesView");
        if (!list)
            throw std::logic_error("The upgrades list is not showing");
        return list->Require<RestaurantUpgradesView>();
    }
};

TEST_F(UpgradesList, ShowsTheShippedUpgradesOnEverySize)
{
    for (const Vector2Int screen : {Vector2Int{540, 960}, Vector2Int{1080, 2340}})
    {
        TestApp app(TestApp::ShippedAssets(), screen);
        app.StartAndWaitForGame();
        CoinExtension::ReplaceCurrencyAmount(app.Contexts().game, CurrencyType::Cash, 130);
        app.Frame();
        RestaurantUpgradesView& view = Open(app);
        // Sixteen is the number of upgrades in the shipped assets, so this and the pictured count
        // below change together with that data.
        EXPECT_EQ(view.ShownNumbers().size(), 16u);
        // Every row pictures what it improves; a dish's rows also say how, in the picture's corner.
        int pictured = 0, dishes = 0;
        for (SceneObject* row : view.Content->Object().Children())
        {
            // Inactive rows can remain among the children and must not be counted.
            if (!row->ActiveSelf())
                continue;
            const UiImage* icon = row->Find("Upgrade/Head/Pictures/Icon")->Get<UiImage>();
            const UiImage* corner = row->Find("Upgrade/Head/Pictures/SecondaryIcon")->Get<UiImage>();
            // A picture counts only when its object is on and a sprite is set; the bool adds 0 or
            // 1.
            pictured += icon->Object().ActiveSelf() && icon->Sprite();
            dishes += corner->Object().ActiveSelf() && corner->Sprite();
        }
        EXPECT_EQ(pictured, 16);
        EXPECT_GT(dishes, 0);
        ExpectTextsFit(view.Object());
        Shoot(app, "restaurant-upgrades");
    }
}

TEST_F(UpgradesList, ShowsTheNextFiftyAndReplacesABoughtRowWithTheNextAtTheEnd)
{
    TestApp app(SixtyUpgrades());
    app.StartAndWaitForGame();
    GameContext& game = app.Contexts().game;
    // Enough for all sixty, which cost 10 + 20 + ... + 600 = 18300 together.
    CoinExtension::ReplaceCurrencyAmount(game, CurrencyType::Cash, 1e6);
    app.Frame();
    RestaurantUpgradesView& view = Open(app);
    // Numbers start at zero, so fifty rows of the sixty are 0 to 49.
    std::vector<int> expected(50);
    std::iota(expected.begin(), expected.end(), 0);
    ASSERT_EQ(view.ShownNumbers(), expected);

    ContextsExtensions::GetEntityWithRestaurantUpgradeIdx(game, 3)->isTryBuy(true);
    app.RunFor(0.2);
    // Buying number 3 leaves 0, 1, 2, 4 to 49, and 50 joins at the end, so the list still holds
    // fifty.
    expected.erase(expected.begin() + 3);
    expected.push_back(50);
    EXPECT_EQ(view.ShownNumbers(), expected);

    // The first upgrade's lesson holds the list still while it runs.
    const ScrollView& scroll = view.Content->Object().Parent()->Require<ScrollView>();
    GameEntity& feature = *game.restaurantUpgradeFeatureEntity();
    feature.isTutorial(true);
    app.Frame();
    EXPECT_FALSE(scroll.Enabled());
    feature.isTutorial(false);
    app.Frame();
    EXPECT_TRUE(scroll.Enabled());
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
}

TEST_F(UpgradesList, OnceEverythingIsBoughtThePanelShrinksToItsTickAndWord)
{
    TestApp app;
    app.StartAndWaitForGame();
    GameContext& game = app.Contexts().game;
    CoinExtension::ReplaceCurrencyAmount(game, CurrencyType::Cash, 1e12);
    app.Frame();
    RestaurantUpgradesView& view = Open(app);
    const SceneObject& list = *view.Content->Object().Parent();
    EXPECT_TRUE(list.ActiveSelf());
    EXPECT_FALSE(view.CompleteText->Object().ActiveSelf());
    EXPECT_FALSE(view.CompleteIcon->Object().ActiveSelf());

    std::vector<GameEntity*> upgrades;
    // Every purchase is requested before the app runs again, so the cash set above has to cover
    // them all together.
    for (GameEntity* upgrade : game.GetGroup(GameMatcher::RestaurantUpgradeIdx()).GetEntities(upgrades))
        upgrade->isTryBuy(true);
    app.RunFor(0.5);
    ASSERT_TRUE(game.restaurantUpgradeFeatureEntity()->isComplete());
    EXPECT_FALSE(list.ActiveSelf()) << "no tall blank where the rows were";
    EXPECT_TRUE(view.CompleteText->Object().ActiveSelf());
    EXPECT_TRUE(view.CompleteIcon->Object().ActiveSelf());
    EXPECT_TRUE(view.CompleteIcon->Sprite());
    ExpectTextsFit(view.Object());
    Shoot(app, "restaurant-upgrades-complete");
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
}

} // namespace
} // namespace brindle
