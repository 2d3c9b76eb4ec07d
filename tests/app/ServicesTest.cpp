/*
 * Drives a whole TestApp through a rewarded ad, a purchase and an offline run, and checks the
 * outcome in the contexts, the scene, the console and the stored files. The helpers set up a
 * request entity or look one up; the app's own frames then do the work, so the tests wait in
 * RunUntil for a flag or an object before they rely on it.
 */
#include "ecs/Systems.h"
#include "engine/io/FileStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "generated/Contexts.h"
#include "model/Barrier.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/savegame/ShopSavegame.h"
#include "platform/LocalProviders.h"
#include "platform/ads/AdMediation.h"
#include "platform/store/Purchasing.h"
#include "savegame/services/SavegameFiles.h"
#include "services/ads/AdPlacements.h"
#include "services/iap/IapId.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::TestApp;

// Gives null both for a path that finds nothing and for an object that is not active, so one null
// check covers a dialog closed in either way. Callers that dereference a part of a dialog first
// wait for the dialog itself.
SceneObject* Shown(TestApp& app, std::string_view path)
{
    SceneObject* object = app.Engine().Scene().Find(path);
    return object && object->ActiveInHierarchy() ? object : nullptr;
}

// The playing flag is the whole request, and its fall back to false is what the tests take as the
// end of the ad, whichever way it ended.
GameEntity& RequestAd(TestApp& app)
{
    GameEntity& placement = app.Contexts().game.CreateEntity();
    placement.AddAdPlacement(AdPlacements::AdBoost);
    placement.isRewardedVideoPlaying(true);
    return placement;
}

// Looks the entity up anew at each use, because a bought product's entity goes away. An unknown id
// throws instead of handing back null.
GameEntity& Product(TestApp& app, int id)
{
    GameEntity* product = ContextsExtensions::GetEntityWithIapId(app.Contexts().game, id);
    if (!product)
        throw std::runtime_error("no such product");
    return *product;
}

TEST(Services, AHouseAdPausesTheGameWhileItsCountdownRunsAndRewardsOnlyWhenWatchedToTheEnd)
{
    TestApp app;
    app.StartAndWaitForGame();
    AppContext& state = app.Contexts().app;
    ASSERT_TRUE(app.RunUntil([&] { return app.Contexts().game.isRewardedAdsReady(); }));

    GameEntity& watched = RequestAd(app);
    // Exactly one frame: the pause is not there yet at its end, so the ad is then waited for and
    // not expected at once.
    app.Frame();
    EXPECT_FALSE(state.isAppPaused()) << "the pause comes after the frame that asked";
    ASSERT_TRUE(app.RunUntil([&] { return Shown(app, "HouseAd") != nullptr; }, 1.0));
    EXPECT_TRUE(state.isAppPaused());
    ASSERT_TRUE(state.hasAppPauseType());
    EXPECT_EQ(state.appPauseType().Value, AppPauseType::Ad);
    EXPECT_TRUE(app.Engine().Console().Contains("Writing Savegame")) << "a pause writes the game";

    // The game rests under the ad, while the ad's own countdown runs on.
    struct Counter final : ecs::IExecuteSystem
    {
        explicit Counter(int& passes) : Passes(passes) {}
        void Execute() override { ++Passes; }
        int& Passes;
    };
    // The counter joins the barrier while the app is already paused, so any pass would mean the
    // game runs under the ad. After the close the same count must rise, which proves that the zero
    // came from the pause and not from a system that was never run.
    int passes = 0;
    state.beforeGameBarrier().Value->Add<Counter>(passes);
    const std::string before = Shown(app, "HouseAd/Panel/Countdown")->Require<Text>().PlainText();
    // Half a second past the ad's length, so the close counts as watched. The second ad below is
    // closed after 1.0 and must report AdCancelled.
    app.RunFor(LocalAdMediation::AdSeconds + 0.5);
    EXPECT_EQ(passes, 0);
    EXPECT_NE(Shown(app, "HouseAd/Panel/Countdown")->Require<Text>().PlainText(), before);
    app.Tap(*Shown(app, "HouseAd/Panel/Close"));
    ASSERT_TRUE(app.RunUntil([&] { return !watched.isRewardedVideoPlaying(); }, 1.0));
    EXPECT_GT(passes, 0);
    EXPECT_TRUE(app.Engine().Console().Contains("Rewarded Ad Watch Result: Success"));
    EXPECT_FALSE(state.isAppPaused());
    EXPECT_FALSE(Shown(app, "HouseAd"));

    // The ready flag has to be up again before the next request, as it had to be before the first.
    ASSERT_TRUE(app.RunUntil([&] { return app.Contexts().game.isRewardedAdsReady(); }));
    GameEntity& closed = RequestAd(app);
    ASSERT_TRUE(app.RunUntil([&] { return Shown(app, "HouseAd") != nullptr; }, 1.0));
    app.RunFor(1.0);
    app.Tap(*Shown(app, "HouseAd/Panel/Close"));
    ASSERT_TRUE(app.RunUntil([&] { return !closed.isRewardedVideoPlaying(); }, 1.0));
    EXPECT_TRUE(app.Engine().Console().Contains("Rewarded Ad Watch Result: AdCancelled"));
    EXPECT_FALSE(state.isAppPaused());
    EXPECT_EQ(app.Engine().ExceptionCount(), 0);
}

TEST(Services, ThePermanentBoostIsRestoredInANewGameAfterBothSavegamesAreDeleted)
{
    // Declared outside the inner scope, whose end destroys the first app. This string is all that
    // is carried over to the second.
    std::string owned;
    {
        TestApp app;
        app.StartAndWaitForGame();
        ASSERT_TRUE(app.RunUntil([&] { return Product(app, IapId::PermanentBoost).isIapPurchasePossible(); }));
        Product(app, IapId::PermanentBoost).isIapPurchase(true);
        ASSERT_TRUE(app.RunUntil([&] { return Shown(app, "PurchaseDialog") != nullptr; }));
        app.Tap(*Shown(app, "PurchaseDialog/Panel/Buy"));
        // The shop takes the bought multiplier off sale, and its product entity with it.
        ASSERT_TRUE(app.RunUntil(
            [&] { return app.Contexts().game.iapSavegame().Value->BoughtIapIds.Contains(IapId::PermanentBoost); }));
        EXPECT_TRUE(app.Contexts().game.gameSavegame().Value->ShopSavegame->PermanentMultiplierBought);
        // A plain frame and no pause, so the text found next cannot come from the write that a
        // pause makes.
        app.Frame();
        EXPECT_NE(app.Files().Read(DefaultSavegamePathProvider::FileName)->find("\"BoughtIapIds\":[10]"),
                  std::string::npos)
            << "the purchase is written in its frame";
        owned = app.Files().Read(LocalPurchasing::OwnedFile).value_or("");
    }
    TestApp app;
    // Only the store's own record is left.
    app.Files().Write(LocalPurchasing::OwnedFile, owned);
    app.StartAndWaitForGame();
    auto& shop = *app.Contexts().game.gameSavegame().Value->ShopSavegame;
    // The restore may land some frames after the game is up, so it is waited for.
    EXPECT_TRUE(app.RunUntil([&] { return shop.PermanentMultiplierBought; }));
    // The pause makes the game write its savegame, so the file read next holds what the restore
    // has set.
    app.Engine().Pause();
    EXPECT_NE(app.Files().Read(DefaultSavegamePathProvider::FileName)->find("\"PermanentMultiplierBought\":true"),
              std::string::npos)
        << "and kept from the next start on";
}

TEST(Services, OfflineTheGameStartsPlaysAndSaves)
{
    TestApp app;
    // Set before the start, so the start-up itself has to get by without a network, and not just
    // the play after it.
    LocalProviders::Of(app.Engine()).Set("network", "offline");
    app.StartAndWaitForGame();
    app.RunFor(3.0);
    EXPECT_FALSE(app.Contexts().game.isConnectedToInternet());
    EXPECT_TRUE(app.Contexts().app.isAppSystemsInitialized());
    app.Engine().Pause();
    EXPECT_TRUE(app.Files().Exists(DefaultSavegamePathProvider::FileName));
    EXPECT_EQ(app.Engine().ExceptionCount(), 0);
}

} // namespace
} // namespace brindle
