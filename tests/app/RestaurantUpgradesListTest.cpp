#include "economy/currency/CoinExtension.h"
#include "economy/upgrades/RestaurantUpgradesViews.h"
#include "engine/io/FileStore.h"
#include "engine/render/Batch2D.h"
#include "engine/render/GlResources.h"
#include "engine/render/GpuFixture.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/buttons/ViewButton.h"
#include "generated/Contexts.h"
#include "support/TestApp.h"

#include <GLES3/gl3.h>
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
    for (int i = 0; i < 60; ++i)
        rows +=
            fmt::format(R"({}{{"Title": "Flyers {}", "Price": {}, "Count": 1}})", i ? "," : "", i + 1, 10 * (i + 1));
    assets->Write("upgrades/BrindleCorner.json", fmt::format(R"({{"CustomerCountUpgrades": [{}]}})", rows));
    return assets;
}

class UpgradesList : public testing::GpuTest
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
        glClearColor(0.56f, 0.83f, 0.91f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        batch.Begin({0, 0}, screen, true);
        list.Submit(batch);
        batch.End();
        target.ReadPixels().SavePng(ShotPath(fmt::format("{}-{}x{}.png", name, screen.x, screen.y)));
    }

    static RestaurantUpgradesView& Open(TestApp& app)
    {
        RestaurantUpgradesExtensions::OpenUpgrades(app.Contexts());
        app.RunFor(0.2);
        SceneObject* list = app.Contexts().ui.safeAreaParent().Value->Find("RestaurantUpgradesView");
        if (!list || !list->ActiveInHierarchy())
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
        EXPECT_EQ(view.ShownNumbers().size(), 16u);
        for (Text* text : view.Object().GetAllInChildren<Text>())
            EXPECT_TRUE(text->Layout().Fits) << text->Object().Path() << ": " << text->Value();
        Shoot(app, "restaurant-upgrades");
    }
}

TEST_F(UpgradesList, ShowsTheNextFiftyAndReplacesABoughtRowWithTheNextAtTheEnd)
{
    TestApp app(SixtyUpgrades());
    app.StartAndWaitForGame();
    GameContext& game = app.Contexts().game;
    CoinExtension::ReplaceCurrencyAmount(game, CurrencyType::Cash, 1e6);
    app.Frame();
    RestaurantUpgradesView& view = Open(app);
    std::vector<int> expected(50);
    std::iota(expected.begin(), expected.end(), 0);
    ASSERT_EQ(view.ShownNumbers(), expected);

    ContextsExtensions::GetEntityWithRestaurantUpgradeIdx(game, 3)->isTryBuy(true);
    app.RunFor(0.2);
    expected.erase(expected.begin() + 3);
    expected.push_back(50);
    EXPECT_EQ(view.ShownNumbers(), expected);
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
}

} // namespace
} // namespace brindle
