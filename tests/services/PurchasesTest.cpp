/*
 * Drives purchases from the request flag on a product entity, through the store's dialog, to the
 * result, the savegame and the tracking events. Buy raises the flag and waits for the dialog, Tap
 * answers it, and ResultOf steps until the game has recorded a result. StoreStarted has to come
 * first, as a request is refused until the product can be bought. Restores travel the other way,
 * from what the store owns into the savegame. The last test leaves the local store out and
 * delivers products by hand.
 */
#include "services/ServiceGame.h"

#include "engine/io/FileStore.h"
#include "generated/Contexts.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/savegame/Savegame.h"
#include "model/services/IIapService.h"
#include "platform/store/Purchasing.h"
#include "services/iap/IapId.h"
#include "services/iap/IapService.h"
#include "services/iap/PlatformStoreWrapper.h"
#include "services/screens/ServiceScreens.h"

#include <gtest/gtest.h>

namespace brindle::testing
{
namespace
{

// An unknown id throws instead of returning null, so a mistyped product fails its own test with a
// message and does not crash the run.
GameEntity& Product(ServiceGame& game, int id)
{
    GameEntity* product = ContextsExtensions::GetEntityWithIapId(game.Game().game, id);
    if (!product)
        throw std::runtime_error("no such product");
    return *product;
}

// One product stands for the whole store here: once the first gem bundle can be bought, the tests
// treat the store as started.
bool StoreStarted(ServiceGame& game)
{
    return game.StepUntil([&] { return Product(game, IapId::GemBundle0).isIapPurchasePossible(); });
}

// Asks for a purchase as a shop view would, and runs until the dialog asks the player.
void Buy(ServiceGame& game, int id)
{
    Product(game, id).isIapPurchase(true);
    game.StepUntil([&] { return game.IsShown("PurchaseDialog"); });
}

// Counts successes and failures alike, so a second answer shows up whichever way it went.
int ResultCount(ServiceGame& game, int id)
{
    return int(std::count_if(game.PurchaseResults.begin(), game.PurchaseResults.end(),
                             [id](const auto& result) { return result.first == id; }));
}

// Gives the first result recorded for the product. Buying the same product twice in one game would
// return the earlier answer again, so the tests use a different product for each purchase.
std::optional<bool> ResultOf(ServiceGame& game, int id)
{
    game.StepUntil([&] { return ResultCount(game, id) > 0; });
    for (const auto& [product, success] : game.PurchaseResults)
        if (product == id)
            return success;
    return std::nullopt;
}

TEST(Purchases, EveryProductHasItsEntityAndTheStoresPriceText)
{
    // The two ids come from the savegame, and the loop expects just these to be marked as bought.
    // Id 0 is among them so that zero is not mistaken for no product.
    ServiceGame game({.BoughtIapIds = {10, 0}});
    ASSERT_TRUE(StoreStarted(game));
    const std::vector<int> ids{0, 1, 2, 3, 4, 5, 10, 20, 21, 30, 31, 32, 100, 200, 201};
    for (int id : ids)
    {
        GameEntity& product = Product(game, id);
        ASSERT_TRUE(product.hasIapMetaData()) << id;
        EXPECT_FALSE(product.iapMetaData().Value->LocalizedPriceString().empty()) << id;
        EXPECT_EQ(product.isIapBought(), id == 0 || id == 10) << id;
    }
    EXPECT_TRUE(game.Game().app.isIapFeatureInitialized());
}

TEST(Purchases, TheStoreIdsAreBareOnAndroidAndPrefixedElsewhere)
{
    EXPECT_EQ(IapId(true).GetPlatformString(IapId::GemBundle0), "gem_bundle_0");
    EXPECT_EQ(IapId(false).GetPlatformString(IapId::GemBundle0), "com.zettlewood.morvandine.gem_bundle_0");
    const auto definitions = ProductLibrary(std::make_shared<IapId>(false)).GetProductDefinitions();
    ASSERT_EQ(definitions.size(), 15u);
    // Index 6 is the product with id 10, as in the list of the test above. Id is the number as
    // text, while StoreSpecificId is the name the store knows.
    EXPECT_EQ(definitions[6].Id, "10");
    EXPECT_EQ(definitions[6].Type, ProductType::NonConsumable);
    EXPECT_EQ(definitions.back().StoreSpecificId, "com.zettlewood.morvandine.big_event_offer");
}

TEST(Purchases, AConfirmedPurchaseGrantsOnceAndACancelledOneNever)
{
    ServiceGame game;
    ASSERT_TRUE(StoreStarted(game));

    Buy(game, IapId::GemBundle2);
    EXPECT_TRUE(game.Game().game.isIapPurchaseProcessing());
    EXPECT_TRUE(game.IsShown("BlockInputView"));
    ASSERT_TRUE(game.Tap("Buy"));
    EXPECT_EQ(ResultOf(game, IapId::GemBundle2), true);
    EXPECT_TRUE(Product(game, IapId::GemBundle2).isIapBought());
    // The entity's flag lives with the running game; the id in the savegame is what lets a later
    // start mark the product as bought again.
    EXPECT_TRUE(game.Game().game.iapSavegame().Value->BoughtIapIds.Contains(IapId::GemBundle2));
    EXPECT_FALSE(game.Game().game.isIapPurchaseProcessing());
    EXPECT_EQ(game.CountEvents(R"("call":"purchase")"), 1);
    EXPECT_FALSE(Product(game, IapId::GemBundle2).hasIapPurchaseResult()) << "the result lasts one frame";

    Buy(game, IapId::GemBundle3);
    ASSERT_TRUE(game.Tap("Cancel"));
    EXPECT_EQ(ResultOf(game, IapId::GemBundle3), false);
    EXPECT_FALSE(Product(game, IapId::GemBundle3).isIapBought());
    EXPECT_FALSE(game.Game().game.iapSavegame().Value->BoughtIapIds.Contains(IapId::GemBundle3));
    // Still the one event from the confirmed purchase: a cancelled one must not be reported as
    // revenue.
    EXPECT_EQ(game.CountEvents(R"("call":"purchase")"), 1);
    EXPECT_FALSE(game.IsShown("BlockInputView"));
}

TEST(Purchases, OfflineNothingCanBeBoughtAndBackOnlineEverythingCan)
{
    ServiceGame game;
    ASSERT_TRUE(StoreStarted(game));
    game.SetOutcome("network", "offline");
    game.Wait(5.5);
    EXPECT_FALSE(Product(game, IapId::BigEventOffer).isIapPurchasePossible());

    // The flag is raised directly because Buy would wait for a dialog that must not open.
    Product(game, IapId::GemBundle0).isIapPurchase(true);
    game.Step();
    EXPECT_EQ(game.CountLines("Purchase isn't possible"), 1);
    // A refused request gets no result at all, unlike a cancelled one, which gets false. Code that
    // waits for a result has to check first whether the purchase is possible.
    EXPECT_FALSE(Product(game, IapId::GemBundle0).hasIapPurchaseResult());

    game.SetOutcome("network", "online");
    game.Wait(5.5);
    EXPECT_TRUE(Product(game, IapId::BigEventOffer).isIapPurchasePossible());
}

TEST(Purchases, ARestoreRestartsAStoreThatFailedToStart)
{
    ServiceGame game({.Outcomes = {{"store", "fail"}}});
    game.Wait(1.0);
    EXPECT_FALSE(game.Game().game.isIapServiceInitialized());
    EXPECT_EQ(game.CountLines("[IAP] Couldn't initialize IAPS: PurchasingUnavailable"), 1);

    game.SetOutcome("store", "ok");
    // With no running store the restore request has to start it again, and only then can products
    // become available.
    game.Game().service.isTryRestorePurchases(true);
    EXPECT_TRUE(StoreStarted(game));
    EXPECT_EQ(game.Host().ExceptionCount(), 0);
}

TEST(Purchases, ThePermanentBoostComesBackAfterBothSavegamesAreGone)
{
    std::string owned;
    {
        ServiceGame game;
        ASSERT_TRUE(StoreStarted(game));
        Buy(game, IapId::PermanentBoost);
        game.Tap("Buy");
        ASSERT_EQ(ResultOf(game, IapId::PermanentBoost), true);
        // Taken before the first game ends, since its files are in memory and go with it. The
        // store's record is the one thing handed to the second game.
        owned = game.Files().Read(LocalPurchasing::OwnedFile).value_or("");
    }
    // A new savegame, as after deleting both files; the store keeps its own.
    ServiceGame game({.Files = {{LocalPurchasing::OwnedFile, owned}}});
    auto& shop = *game.Game().game.gameSavegame().Value->ShopSavegame;
    // Without this check a savegame that began with the boost would pass the test with no restore
    // having happened.
    ASSERT_FALSE(shop.PermanentMultiplierBought);
    EXPECT_TRUE(game.StepUntil([&] { return shop.PermanentMultiplierBought; }))
        << "every start of the store asks for a restore";
    EXPECT_EQ(game.CountLines("Restoring permanent purchases"), 1);
}

TEST(Purchases, ARestoreThatArrivesDuringAPurchaseGrantsOnlyWhatWasRestored)
{
    ServiceGame game(
        {.Files = {{LocalPurchasing::OwnedFile, R"({"Owned":["com.zettlewood.morvandine.permanent_boost"]})"}}});
    ASSERT_TRUE(StoreStarted(game));
    // The start of the store asks for a restore of its own. These frames let it finish, so that
    // after the reset below the boost can only come from the second restore.
    game.Step(60);
    auto& shop = *game.Game().game.gameSavegame().Value->ShopSavegame;
    shop.PermanentMultiplierBought = false;

    Buy(game, IapId::GemBundle0);
    game.Game().service.isTryRestorePurchases(true);
    game.StepUntil([&] { return shop.PermanentMultiplierBought; });
    EXPECT_TRUE(shop.PermanentMultiplierBought);
    // A delivery that was taken for the open purchase would have granted gems the player had not
    // confirmed.
    EXPECT_EQ(ResultCount(game, IapId::GemBundle0), 0) << "the gems were not bought yet";
    EXPECT_TRUE(game.Game().game.isIapPurchaseProcessing());

    // The purchase is still waiting for its own answer after the restore, and this shows that it
    // can be ended normally.
    game.Tap("Cancel");
    EXPECT_EQ(ResultOf(game, IapId::GemBundle0), false);
}

TEST(Purchases, ADialogAnswersOnceHoweverOftenItIsPressed)
{
    ServiceGame game;
    ASSERT_TRUE(StoreStarted(game));
    Buy(game, IapId::ChestOffer0);
    SceneObject* buy = nullptr;
    for (SceneObject* top : game.Host().Scene().TopLevel())
        if (top->Name() == "PurchaseDialog")
            buy = top->Find("Panel/Buy");
    ASSERT_NE(buy, nullptr);
    auto& button = *buy->Get<ServiceButton>();
    // The button is pressed without a frame in between, so both presses reach the same dialog
    // before it can be taken away.
    button.OnClick();
    button.OnClick();
    game.Step(60);
    EXPECT_EQ(ResultCount(game, IapId::ChestOffer0), 1);
}

TEST(Purchases, ASilentStoreHoldsItsAnswerUntilItIsToldAgain)
{
    ServiceGame game;
    ASSERT_TRUE(StoreStarted(game));
    Buy(game, IapId::AdTicketOffer);
    // Switched after the dialog is open, so that what is held back is the store's answer and not
    // the question to the player.
    game.SetOutcome("store", "silent");
    game.Tap("Buy");
    game.Wait(5.0);
    EXPECT_TRUE(game.Game().game.isIapPurchaseProcessing()) << "no time-out ends it";
    game.SetOutcome("store", "ok");
    EXPECT_EQ(ResultOf(game, IapId::AdTicketOffer), true);
}

TEST(Purchases, TheDebugStoreStartsWhenToldAndEveryLaterStartGivesTheTextsAnew)
{
    ServiceGame game;
    auto& contexts = game.Game();
    // The state is static and may be left over from another test, so it is cleared before the
    // debug service is made.
    DebugStoreWrapper::SetInitialized(false);
    contexts.service.ReplaceIapService(IapServiceFactory::CreateDebug(contexts));
    game.Step(2);
    EXPECT_FALSE(contexts.game.isIapServiceInitialized()) << "the debug store waits for the debug option";

    DebugStoreWrapper::SetInitialized(true);
    game.Step();
    // Off and on again makes a second start, which meets products that already carry their price
    // texts. It must replace them without an exception.
    DebugStoreWrapper::SetInitialized(false);
    game.Step();
    DebugStoreWrapper::SetInitialized(true);
    game.Step();
    EXPECT_EQ(game.Host().ExceptionCount(), 0);
    EXPECT_EQ(Product(game, IapId::GemBundle1).iapMetaData().Value->LocalizedPriceString(), "99.99$");

    Product(game, IapId::GemBundle1).isIapPurchase(true);
    // Just short of the two seconds the debug store takes, so no result may be there yet.
    game.Wait(1.9);
    EXPECT_EQ(ResultCount(game, IapId::GemBundle1), 0);
    EXPECT_EQ(ResultOf(game, IapId::GemBundle1), true) << "two seconds after the request";
    DebugStoreWrapper::SetInitialized(false);
}

// A purchase service whose deliveries a test makes by hand.
class HandStore final : public IPurchasing, public IStoreController, public IStoreExtensions
{
public:
    // Turns the definitions into products and reports success from within the call. The report
    // comes last, because the listener may ask for Products as soon as it hears of it. The
    // listener is not owned and has to outlive the store's use.
    void Initialize(IStoreListener& listener, std::vector<ProductDefinition> products) override
    {
        Listener = &listener;
        for (auto& definition : products)
        {
            auto product = std::make_shared<brindle::Product>();
            product->Definition = definition;
            _products.push_back(product);
        }
        listener.OnInitialized(*this, *this);
    }
    const std::vector<std::shared_ptr<brindle::Product>>& Products() const override { return _products; }
    // Just remembers the product; nothing is delivered until the test calls Deliver.
    void InitiatePurchase(const std::shared_ptr<brindle::Product>& product) override { Asked = product; }
    void RestoreTransactions(std::function<void(bool)> done) override { done(true); }

    // Delivers whether or not the product was asked for, as a store does with restored purchases.
    // An unknown id delivers nothing, and before Initialize the list is empty, so the null
    // listener is not touched.
    void Deliver(const std::string& storeId)
    {
        for (const auto& product : _products)
            if (product->Definition.StoreSpecificId == storeId)
                Listener->ProcessPurchase(product);
    }

    IStoreListener* Listener = nullptr;
    std::shared_ptr<brindle::Product> Asked;

private:
    std::vector<std::shared_ptr<brindle::Product>> _products;
};

TEST(StoreWrapper, AFailedLookUpLeavesNoPurchaseForTheNextDeliveryToComplete)
{
    ServiceGame game;
    HandStore store;
    auto iapId = std::make_shared<IapId>(true);
    auto processor = std::make_shared<StorePurchasingProcessor>();
    auto listener = std::make_shared<PlatformStoreListener>(store, game.Host().Console(), processor);
    // Looks the service up at each call, so a tracking service replaced later would be the one
    // used.
    auto tracker = [&game]() -> ITracker& { return *game.Game().service.trackingService().Value; };
    PlatformStoreWrapper wrapper(std::make_shared<ProductLibrary>(iapId), processor, listener, game.Host().Console(),
                                 tracker);
    std::vector<int> restored;
    wrapper.Initialize([](bool) {}, [&](int id) { restored.push_back(id); });
    game.Step();

    std::vector<bool> completed;
    // No product has the id 999, so the look-up throws. If the callback had been stored before
    // that, the next delivery would be taken as its completion and completed would hold true.
    EXPECT_THROW(wrapper.Purchase(999, [&](bool ok) { completed.push_back(ok); }), std::out_of_range);
    store.Deliver("permanent_boost");
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(restored, std::vector<int>{IapId::PermanentBoost});

    wrapper.Purchase(IapId::GemBundle0, [&](bool ok) { completed.push_back(ok); });
    EXPECT_EQ(store.Asked->Definition.StoreSpecificId, "gem_bundle_0");
    // The first gem bundle is waiting when the second one arrives. The delivery counts as a
    // restore, and the waiting purchase has to stay open for its own product, which comes next.
    store.Deliver("gem_bundle_1");
    EXPECT_TRUE(completed.empty()) << "a different product takes the restore branch";
    EXPECT_EQ(restored.back(), IapId::GemBundle1);
    store.Deliver("gem_bundle_0");
    EXPECT_EQ(completed, std::vector<bool>{true});
}

} // namespace
} // namespace brindle::testing
