/*
 * Walks the running game through the gift visitor, the shop and its popups, saves a picture of
 * each and checks that the texts of the opened screens fit. The same walk is done at two screen
 * sizes, each with an app and a renderer of its own. The order matters: a screen is closed and
 * given half a second before the next one opens, so that it does not stand in the next picture.
 * The pictures are compared with nothing; the tests fail only through the checks made on the way.
 */
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/views/EntityViewCreationService.h"
#include "framework/views/EntityViewOld.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"
#include "liveops/gift/RewardedGiftFeature.h"
#include "liveops/offers/OfferViews.h"
#include "liveops/shop/ShopEntryViews.h"
#include "liveops/shop/ShopSectionFillSystem.h"
#include "liveops/shop/ShopViews.h"
#include "support/TestApp.h"

#include <fmt/format.h>

namespace brindle
{
namespace
{

using testing::TestApp;

// The shop's screens and the gift visitor in the running game, drawn whole at a small and a tall phone's size for a
// person to look at; every text of them fits.
class ShopLook : public testing::GpuTest
{
protected:
    void Shoot(TestApp& app, testing::ShotRenderer& renderer, const std::string& name)
    {
        const Vector2Int screen = app.Engine().Screen().Size;
        // The size is part of the name, so that the runs do not overwrite each other's pictures,
        // as in shop-540x960.png.
        renderer.Shoot().SavePng(ShotPath(fmt::format("{}-{}x{}.png", name, screen.x, screen.y)));
    }

    // Opens each screen in turn and draws it.
    void LookAt(Vector2Int screen);

    static void ExpectFits(const SceneObject& screen)
    {
        // Asks for the texts without the flag that adds hidden objects, so a screen has to be open
        // and showing when it is measured.
        for (Text* text : screen.GetAllInChildren<Text>())
            EXPECT_TRUE(text->Layout().Fits) << text->Object().Path() << ": " << text->PlainText();
    }
};

void ShopLook::LookAt(Vector2Int screen)
{
    {
        TestApp app(TestApp::ShippedAssets(), screen);
        app.StartAndWaitForGame();
        // Declared after the app whose engine it draws with, so that it is destroyed before the
        // app.
        testing::ShotRenderer renderer(app.Engine());
        Contexts& contexts = app.Contexts();
        GameContext& game = contexts.game;
        // The price labels are filled from the store's metadata, which arrives some time after the
        // start; pictures taken earlier could lack the prices.
        ASSERT_TRUE(app.RunUntil([&] { return ContextsExtensions::GetEntityWithIapId(game, 0)->hasIapMetaData(); }));

        // The gift visitor on its tile, and its popup.
        game.ReplaceIdleCashProduction(12.5);
        app.Frame();
        game.rewardedGiftFeatureEntity()->isLocked(false);
        app.Frame();
        // The frame before this lets the unlocked feature set its own first timer, which is then
        // cut to 0.1 seconds.
        game.rewardedGiftFeatureEntity()->ReplaceTimer(0.1);
        ASSERT_TRUE(app.RunUntil([&] { return game.isRewardedGift(); }, 2.0));
        app.RunFor(1.5);
        Shoot(app, renderer, "gift-visitor");
        const Vector2Int tile = game.rewardedGiftEntity()->gridPosition().Value;
        // Going through the camera makes the tap hit the same tile at both screen sizes.
        const Vector3 at = app.Engine()
                               .Scene()
                               .Find("MainCamera/MainCamera")
                               ->Require<Camera>()
                               .WorldToScreenPoint({float(tile.x), float(tile.y), 0.0f});
        app.Engine().Input().PointerDown({at.x, at.y});
        app.Engine().Input().PointerUp({at.x, at.y});
        app.RunFor(0.5);
        ASSERT_TRUE(game.isRewardedGiftUiView()) << "a tap on the visitor opens its popup";
        ExpectFits(game.rewardedGiftUiViewEntity()->entityViewOld().Value->Object());
        Shoot(app, renderer, "gift-popup");
        game.rewardedGiftUiViewEntity()->isOpen(false);
        app.RunFor(0.5);

        // The shop while its tutorial gives the first instant cash away: it opens at the instant cash.
        game.shopFeatureEntity()->isLocked(false);
        // Set before the shop opens, because the opening decides where the list stands.
        ContextsExtensions::GetEntityWithInstantCashPack(game, 0)->isTutorial(true);
        app.Frame();
        ShopExtensions::OpenShop(contexts);
        app.RunFor(0.6);
        // The screen's object has to outlive its closing: this reference is measured again after
        // the shop is reopened below.
        SceneObject& shop = game.shopUiEntity()->entityViewOld().Value->Object();
        ExpectFits(shop);
        Shoot(app, renderer, "shop-tutorial");
        ContextsExtensions::GetEntityWithInstantCashPack(game, 0)->isTutorial(false);
        game.shopUiEntity()->isOpen(false);
        app.RunFor(0.5);

        // The shop from its top, and a chest's chances over it.
        ShopExtensions::OpenShop(contexts);
        app.RunFor(0.6);
        ExpectFits(shop);
        Shoot(app, renderer, "shop");
        // The loop only picks the first chest pack of the group and ends with the break, so one
        // popup is drawn.
        for (GameEntity& pack : game.GetGroup(GameMatcher::ChestPack()))
        {
            UiEntity& popup = contexts.ui.CreateEntity();
            // The popup is told its chest before the view is added, so the view finds the
            // reference already there.
            popup.AddChestRef(GameEntityRef(pack));
            SceneObject& info = UiEntityExtensions::AddViewFromTemplate(
                contexts, popup, Template(std::string(ChestInfoView::TemplateName)));
            popup.isOpen(true);
            app.RunFor(0.3);
            ExpectFits(info);
            Shoot(app, renderer, "chest-info");
            popup.isOpen(false);
            app.RunFor(0.5);
            break;
        }

        // An offer's popup.
        UiEntity& offer = OfferExtensions::OpenOfferPopup(contexts, *ContextsExtensions::GetEntityWithIapId(game, 21));
        app.RunFor(0.5);
        ASSERT_TRUE(offer.hasViewObjectLink());
        ExpectFits(*offer.viewObjectLink().Value);
        Shoot(app, renderer, "offer-popup");
        offer.isOpen(false);
        app.RunFor(0.5);

        // Opened directly, without a refused purchase to bring it up.
        GameEntity& refused = EntityViewCreationService::CreateMainCanvasViewOld(
            contexts, std::string(PurchaseNotPossibleViewOld::TemplateName));
        refused.isOpen(true);
        app.RunFor(0.5);
        ExpectFits(refused.entityViewOld().Value->Object());
        Shoot(app, renderer, "purchase-not-possible");
        // Exceptions are counted by the engine, so this also catches one that left no trace in the
        // pictures.
        EXPECT_EQ(app.Engine().ExceptionCount(), 0);
    }
}

TEST_F(ShopLook, OnASmallPhone)
{
    LookAt({540, 960});
}

TEST_F(ShopLook, OnATallPhone)
{
    // 1080 by 2340 is 9 to 19.5, against 9 to 16 for the small phone, so the layout is tried in
    // two shapes and not just two scales.
    LookAt({1080, 2340});
}

} // namespace
} // namespace brindle
