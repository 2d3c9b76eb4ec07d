/*
 * Plays the shop as a player would, tapping cards, popups and the store's dialog in the running
 * game, and compares balances, chests, savegame and scene with their state before. The fixture
 * waits for the store and unlocks the shop; a typical test then opens the shop, gets a card
 * through its entity's view, scrolls it into reach and taps it. Purchases from the store need an
 * answer in its dialog, while those for gems take effect with the tap. Helpers that return a
 * reference throw when the thing is missing, which gtest reports as a failure.
 */
#include "economy/currency/CoinExtension.h"
#include "economy/stats/StatTreeExtensions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/buttons/ViewButton.h"
#include "framework/widgets/ProgressBar.h"
#include "generated/Contexts.h"
#include "liveops/offers/OfferViews.h"
#include "liveops/shop/ShopCheatContainer.h"
#include "liveops/shop/ShopEntryViews.h"
#include "liveops/shop/ShopSectionFillSystem.h"
#include "liveops/shop/ShopViews.h"
#include "model/config/IShopConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/savegame/ShopSavegame.h"
#include "model/services/IIapService.h"
#include "model/time/DateTimeProvider.h"
#include "model/time/Dates.h"
#include "platform/LocalProviders.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::TestApp;

// Null for a missing object as well as for a hidden one, which lets AnswerStore wait on it until
// the dialog is up.
SceneObject* Shown(TestApp& app, std::string_view path)
{
    SceneObject* object = app.Engine().Scene().Find(path);
    return object && object->ActiveInHierarchy() ? object : nullptr;
}

// Every behaviour of the kind in the scene, hidden ones too.
template <class T>
std::vector<T*> All(TestApp& app)
{
    std::vector<T*> found;
    for (SceneObject* top : app.Engine().Scene().TopLevel())
        for (T* item : top->GetAllInChildren<T>(true))
            found.push_back(item);
    return found;
}

// Gives the entity's view as the wanted type and throws a message of its own for a missing view
// and for one of another type. The reference is good only while the view lives, and a sold offer's
// card goes away with the offer.
template <class View>
View& ViewOf(GameEntity& entity)
{
    if (!entity.hasEntityViewOld() || !entity.entityViewOld().Value)
        throw std::runtime_error("the entity has no view");
    auto* view = dynamic_cast<View*>(entity.entityViewOld().Value.Get());
    if (!view)
        throw std::runtime_error("the entity's view is of another kind");
    return *view;
}

// The whole game in its first restaurant, with the store ready and the shop open for business there, as it is from
// the chain's second restaurant on.
class ShopScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.StartAndWaitForGame();
        // Product 0 stands for the whole store here. Both conditions are needed: one lets a
        // product be bought, the other supplies the price on its card.
        ASSERT_TRUE(app.RunUntil([&] { return Product(0).isIapPurchasePossible() && Product(0).hasIapMetaData(); }));
        Game().shopFeatureEntity()->isLocked(false);
        app.Frame();
    }

    GameContext& Game() { return app.Contexts().game; }

    // Throws for an unknown id. A test that expects a product to be gone therefore asks
    // GetEntityWithIapId itself, which then gives null.
    GameEntity& Product(int id)
    {
        GameEntity* product = ContextsExtensions::GetEntityWithIapId(Game(), id);
        if (!product)
            throw std::runtime_error("no such product");
        return *product;
    }

    // The search includes hidden objects, so the button of a locked shop is still returned and can
    // be asked whether it shows. Null means that there is no such button at all.
    SceneObject* ShopButton()
    {
        std::vector<ShopOpenView*> buttons = All<ShopOpenView>(app);
        return buttons.empty() ? nullptr : &buttons.front()->Object();
    }

    // Taps the shop button and waits for every section to be filled.
    ShopUiView& OpenShop()
    {
        // A button that exists but is hidden counts as an error too, since a player could not tap
        // it.
        SceneObject* button = ShopButton();
        if (!button || !button->ActiveInHierarchy())
            throw std::runtime_error("the shop button is not showing");
        app.Tap(*button);
        app.RunFor(0.5);
        GameEntity* screen = Game().shopUiEntity();
        ShopUiView* view = screen ? ShopExtensions::GetShopUiView(*screen) : nullptr;
        if (!view)
            throw std::runtime_error("the shop screen did not load");
        return *view;
    }

    // Scrolls the shop's list to the section that holds the object, and taps it.
    void TapInShop(ShopUiView& shop, SceneObject& object)
    {
        // Climbs from the object to the direct child of the list's content, which is what the list
        // scrolls to. An object outside the list would end at its topmost parent.
        SceneObject* section = &object;
        const SceneObject& list = shop.AutoScroll->ScrollArea->Content->Object();
        while (section->Parent() && section->Parent() != &list)
            section = section->Parent();
        shop.AutoScroll->ScrollToTarget(*section);
        // Gives the scrolling time to finish, so that the tap meets the object at rest.
        app.RunFor(0.3);
        app.Tap(object);
    }

    // Waits up to 2 seconds for the store's dialog and taps one of its two buttons. The half
    // second afterwards lets the answer reach the game.
    void AnswerStore(bool buy)
    {
        ASSERT_TRUE(app.RunUntil([&] { return Shown(app, "PurchaseDialog") != nullptr; }, 2.0));
        app.Tap(*Shown(app, buy ? "PurchaseDialog/Panel/Buy" : "PurchaseDialog/Panel/Cancel"));
        app.RunFor(0.5);
    }

    // The loop returns in its first pass, as any chest pack will do; an empty group falls through
    // to the exception.
    GameEntity& ChestPack()
    {
        for (GameEntity& pack : Game().GetGroup(GameMatcher::ChestPack()))
            return pack;
        throw std::runtime_error("the shop sells no chests");
    }

    double Gems() { return CoinExtension::GetCurrencyAmount(Game(), CurrencyType::Gems); }
    double Cash() { return CoinExtension::GetCurrencyAmount(Game(), CurrencyType::Cash); }
    int Chests() { return Game().GetGroup(GameMatcher::EquipmentChest()).Count(); }

    TestApp app;
};

TEST_F(ShopScreen, TheShopButtonShowsWhileTheShopIsOpenForBusiness)
{
    ASSERT_NE(ShopButton(), nullptr);
    EXPECT_TRUE(ShopButton()->ActiveInHierarchy());
    Game().shopFeatureEntity()->isLocked(true);
    app.Frame();
    EXPECT_FALSE(ShopButton()->ActiveInHierarchy()) << "as it is throughout the chain's first restaurant";
}

TEST_F(ShopScreen, AGemPackPaysItsGemsOnceAndACancelledPurchaseNothing)
{
    ShopUiView& shop = OpenShop();
    // A gem pack's product id is also its index in the config: product 1 shows the amount of
    // GemPacks()[1].
    GameEntity& pack = Product(1);
    auto& card = ViewOf<GemPackageViewOld>(pack);
    const double amount = double(Game().shopConfig().Value->GemPacks()[1].Amount);
    EXPECT_EQ(card.Amount->PlainText(), CoinExtension::FormatValue(amount, false, CurrencyType::Gems));
    EXPECT_EQ(card.Purchase->PriceLabel->PlainText(), pack.iapMetaData().Value->LocalizedPriceString());
    const double before = Gems();

    TapInShop(shop, card.Button->Object());
    // The cancelled try comes first, so the purchase that follows on the same card also proves
    // that cancelling left it usable.
    AnswerStore(false);
    EXPECT_EQ(Gems(), before);
    EXPECT_TRUE(card.Button->IsInteractable()) << "a cancelled purchase can be tried again";

    TapInShop(shop, card.Button->Object());
    AnswerStore(true);
    // A further second passes before the exact comparison, so that a late second payment would
    // show as twice the amount.
    app.RunFor(1.0);
    EXPECT_EQ(Gems(), before + amount);
}

TEST_F(ShopScreen, APurchaseThatTheStoreRefusesGivesNothing)
{
    ShopUiView& shop = OpenShop();
    // Makes the local store refuse from here on. The dialog still appears and Buy is still tapped,
    // so the refusal comes after the player has agreed.
    LocalProviders::Of(app.Engine()).Set("store", "fail");
    auto& card = ViewOf<GemPackageViewOld>(Product(0));
    const double before = Gems();
    TapInShop(shop, card.Button->Object());
    AnswerStore(true);
    app.RunFor(1.0);
    EXPECT_EQ(Gems(), before);
    EXPECT_TRUE(card.Button->IsInteractable());
}

TEST_F(ShopScreen, CardsSoldForGemsGiveWhatTheyShowOncePerTap)
{
    // A round balance that covers both purchases, so each price can be checked by subtraction.
    CoinExtension::ReplaceCurrencyAmount(Game(), CurrencyType::Gems, 1000);
    ShopUiView& shop = OpenShop();
    const IShopConfig& config = *Game().shopConfig().Value;

    GameEntity& cashPack = *ContextsExtensions::GetEntityWithInstantCashPack(Game(), 1);
    auto& cashCard = ViewOf<InstantCashPackageViewOld>(cashPack);
    const double shown = cashPack.rewardAmount().Value;
    EXPECT_EQ(cashCard.Amount->PlainText(), CoinExtension::FormatValue(shown, false, CurrencyType::Cash));
    const double cash = Cash();
    TapInShop(shop, cashCard.Button->Object());
    // One percent either way is allowed: for a card that shows 500, a rise of 495 to 505 passes,
    // while a double payment of 1000 does not. The gems have no such income here and are compared
    // exactly.
    EXPECT_NEAR(Cash() - cash, shown, shown * 0.01) << "what the card said, give or take the sales meanwhile";
    EXPECT_EQ(Gems(), 1000 - config.InstantCashPacks()[1].GemPrice);

    GameEntity& chestPack = ChestPack();
    auto& chestCard = ViewOf<ChestPackageViewOld>(chestPack);
    const int chests = Chests();
    // Taken anew, because the cash pack has already taken its price from the 1000.
    const double gems = Gems();
    TapInShop(shop, chestCard.Price->Button->Object());
    EXPECT_EQ(Chests(), chests + 1);
    EXPECT_EQ(Gems(), gems - chestPack.price().Value);
}

TEST_F(ShopScreen, ARunningBoostShowsItsTimeInPlaceOfItsPrice)
{
    CoinExtension::ReplaceCurrencyAmount(Game(), CurrencyType::Gems, 1000);
    ShopUiView& shop = OpenShop();
    GameEntity& boost = *ContextsExtensions::GetEntityWithBoostId(Game(), 0);
    auto& card = ViewOf<BoostViewOld>(boost);
    SceneObject& start = card.StartButton->Object();
    // Read before the boost starts, as the base that its multiplier has to act on.
    const double sales =
        StatTreeExtensions::GetTotalMultiplier(Game(), StatType::SaleMultiplier, StatLayerType::Restaurant, 0);

    TapInShop(shop, start);
    app.Frame();
    EXPECT_TRUE(boost.isApply());
    EXPECT_EQ(Gems(), 1000 - boost.price().Value);
    // The boost multiplies the whole stat instead of adding to it: a base of 1.5 and a multiplier
    // of 2 must give 3, not 3.5.
    EXPECT_DOUBLE_EQ(
        StatTreeExtensions::GetTotalMultiplier(Game(), StatType::SaleMultiplier, StatLayerType::Restaurant, 0),
        sales * boost.multiplier().Value);
    EXPECT_FALSE(start.ActiveInHierarchy()) << "a running boost cannot be paid for again";
    EXPECT_TRUE(card.ActiveTag->ActiveInHierarchy());

    // A second tap where the price was finds nothing to buy.
    app.Tap(card.ActiveTag.Get()->Require<RectTransform>().Object());
    app.Frame();
    // Still one price below 1000; a boost paid for twice would be two prices below.
    EXPECT_EQ(Gems(), 1000 - boost.price().Value);
}

TEST_F(ShopScreen, TheInstantCashTutorialGivesTheFirstPackAwayOnce)
{
    // Without a single gem the pack can only be had for free, and a balance of 0 afterwards shows
    // that nothing was charged.
    CoinExtension::ReplaceCurrencyAmount(Game(), CurrencyType::Gems, 0);
    GameEntity& pack = *ContextsExtensions::GetEntityWithInstantCashPack(Game(), 0);
    // The flag gets a frame before the shop opens, because it decides both which button the card
    // shows and where the list starts.
    pack.isTutorial(true);
    app.Frame();
    ShopUiView& shop = OpenShop();
    SceneObject* free = nullptr;
    // Hidden buttons are not asked for, so a null afterwards means that the free claim is not
    // showing.
    for (auto* button : shop.Object().GetAllInChildren<InstantCashPackageTutorialButtonView>())
        free = &button->Object();
    ASSERT_NE(free, nullptr) << "the free claim shows while the tutorial runs";
    // The scroll area's own rectangle is the visible window. Its content is the whole list and
    // would contain the button wherever the list stood.
    const RectTransform& list = shop.AutoScroll->ScrollArea->Object().Require<RectTransform>();
    EXPECT_TRUE(list.Contains(free->Require<RectTransform>().WorldRect().Center()))
        << "the shop opens at the instant cash";
    // With its heading whole above it, not cut by the list's top edge.
    SceneObject* section = shop.AutoScroll->ScrollArea->Content->Object().Find("Section Instant cash and boosts");
    ASSERT_NE(section, nullptr);
    // Relies on the order of the list's children: a section's heading is the sibling directly
    // before it.
    const Rect heading = section->Parent()->Child(section->SiblingIndex() - 1).Require<RectTransform>().WorldRect();
    // Y grows upwards here, so Max is the top edge. The half unit leaves room for rounding when
    // the heading sits flush with the top.
    EXPECT_LE(heading.Max().y, list.WorldRect().Max().y + 0.5f);
    EXPECT_GE(heading.Min().y, list.WorldRect().Min().y);
    const double cash = Cash();
    const double worth = pack.rewardAmount().Value;

    TapInShop(shop, *free);
    app.Frame();
    EXPECT_NEAR(Cash() - cash, worth, worth * 0.01);
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(pack.isTutorial());
    // The entity's flag lives only as long as the running game; without this entry in the savegame
    // the free pack could be offered again.
    EXPECT_TRUE(Game().gameSavegame().Value->ShopSavegame->InstantCashTutorialCompleted);
    EXPECT_FALSE(free->ActiveInHierarchy()) << "from now on the pack sells for its price";
}

TEST_F(ShopScreen, TheChestInformationListsEachRarityWithItsOwnChance)
{
    ShopUiView& shop = OpenShop();
    GameEntity& chestPack = ChestPack();
    auto& card = ViewOf<ChestPackageViewOld>(chestPack);
    TapInShop(shop, card.InfoButton->Object());
    app.RunFor(0.3);
    std::vector<ChestInfoView*> popups = All<ChestInfoView>(app);
    ASSERT_EQ(popups.size(), 1u);
    std::vector<std::string> chances;
    for (CardInfoView* rarity : popups.front()->Cards())
        chances.push_back(rarity->RarityLabel->PlainText() + " " + rarity->ChanceLabel->PlainText());
    EXPECT_EQ(chances.size(), 4u);
    // Each entry is the rarity's name followed by its chance, so only the first six letters are
    // compared.
    EXPECT_EQ(chances.front().substr(0, 6), "Common");
    EXPECT_EQ(ShopEntryExtensions::FormatChance(0.75 - 0.5), "25%");
    // In floating point 1.0 - 0.9 is a little less than 0.1, about 0.09999999999999998. Cutting
    // off the decimals of the percentage would give 9%, so the format has to round.
    EXPECT_EQ(ShopEntryExtensions::FormatChance(1.0 - 0.9), "10%");
}

TEST_F(ShopScreen, ANormalOfferGrantsItsRewardsOnceAndLeavesTheShop)
{
    ShopUiView& shop = OpenShop();
    // Kept as a number, because the entity behind the reference is gone after the purchase and
    // only its id can still be looked up.
    const int id = 20;
    GameEntity& offer = Product(id);
    auto& card = ViewOf<OfferViewOld>(offer);
    const double gems = Gems();
    const int chests = Chests();
    TapInShop(shop, card.Purchase->BuyButton->Object());
    AnswerStore(true);
    app.RunFor(1.0);
    EXPECT_EQ(Gems(), gems + 100);
    EXPECT_EQ(Chests(), chests + 2);
    EXPECT_EQ(ContextsExtensions::GetEntityWithIapId(Game(), id), nullptr) << "its card goes with it";
    // The list in the savegame is what remains of the sale once the entity is gone.
    EXPECT_TRUE(Game().iapSavegame().Value->BoughtIapIds.Contains(id));
}

TEST_F(ShopScreen, TheOffersBubbleOpensItsPopupWhoseBuyButtonSellsTheOffer)
{
    // The daily offer is on sale from the chain's third restaurant; here the test puts it on sale.
    GameEntity& offer = Product(100);
    // An offer is on sale while it is not hidden, here with an end date an hour ahead. The bubble
    // test also turns on the countdown, which the test of the return to a restaurant does without.
    offer.isHidden(false);
    offer.ReplaceEndDate(Dates::AddSeconds(DateTimeProvider::UtcNow(), 3600));
    offer.isShowRemainingSeconds(true);
    ASSERT_TRUE(app.RunUntil([&] { return offer.hasBubble(); }, 2.0));
    app.RunFor(0.3);
    // Taking the first element relies on the wait above: an empty list has no front.
    auto* bubble = All<OfferBubbleViewOld>(app).front();
    app.Tap(bubble->OpenOfferButton->Object());
    app.RunFor(0.5);
    std::vector<OfferPopupView*> popups = All<OfferPopupView>(app);
    ASSERT_EQ(popups.size(), 1u);
    // Without a ticket component the count starts at 0, so the 10 granted tickets are measured
    // either way.
    const int tickets = Game().hasAdTickets() ? Game().adTickets().Value : 0;
    app.Tap(popups.front()->BuyButton->Object());
    AnswerStore(true);
    app.RunFor(1.0);
    EXPECT_EQ(Game().adTickets().Value, tickets + 10);
    // Unlike the normal offer with id 20, whose entity goes with its sale, this one is only hidden
    // and can be put on sale again.
    EXPECT_TRUE(offer.isHidden()) << "bought today, it is off sale until tomorrow";
    EXPECT_TRUE(All<OfferPopupView>(app).empty()) << "and its popup closed";
}

TEST_F(ShopScreen, ThePermanentMultiplierDoublesSalesFromItsPurchaseUntilTheDebugPageTakesItBack)
{
    // A function and not a value, because the multiplier is read afresh before the purchase, after
    // it and after the reset.
    const auto sales = [&] {
        return StatTreeExtensions::GetTotalMultiplier(Game(), StatType::SaleMultiplier, StatLayerType::Restaurant, 0);
    };
    const double before = sales();
    ShopUiView& shop = OpenShop();
    auto& card = ViewOf<PermanentMultiplierOfferViewOld>(Product(10));
    TapInShop(shop, card.Purchase->BuyButton->Object());
    AnswerStore(true);
    EXPECT_DOUBLE_EQ(sales(), before * 2);
    EXPECT_TRUE(Game().gameSavegame().Value->ShopSavegame->PermanentMultiplierBought);
    EXPECT_EQ(ContextsExtensions::GetEntityWithIapId(Game(), 10), nullptr) << "its card goes with it";

    // The debug page is used as a plain object, without being opened on the screen.
    ShopCheatContainer page(app.Contexts());
    page.ResetPermanentBoost();
    app.Frame();
    EXPECT_DOUBLE_EQ(sales(), before) << "from the next frame on";
    EXPECT_FALSE(Game().gameSavegame().Value->ShopSavegame->PermanentMultiplierBought);
}

TEST_F(ShopScreen, ComingBackToARestaurantShowsTheDailyOfferWhileItIsOnSale)
{
    GameEntity& offer = Product(100);
    offer.isHidden(false);
    offer.ReplaceEndDate(Dates::AddSeconds(DateTimeProvider::UtcNow(), 3600));
    app.Frame();
    // The id is kept so that leaving and entering lead back to the same restaurant; it is this
    // return that brings the popup up.
    const int id = Game().restaurantId().Value;
    Game().isExitRestaurant(true);
    // The exit gets a frame of its own before the entry is asked for.
    app.Frame();
    Game().ReplaceEnterRestaurant(id);
    ASSERT_TRUE(app.RunUntil([&] { return !All<OfferPopupView>(app).empty(); }, 2.0));
    app.RunFor(0.5);
    // Counted again half a second after the first popup appeared, so that a second one would be
    // noticed.
    ASSERT_EQ(All<OfferPopupView>(app).size(), 1u);
    EXPECT_TRUE(All<OfferPopupView>(app).front()->Object().ActiveInHierarchy());

    // Off sale, it stays away.
    app.Tap(*All<OfferPopupView>(app).front()->Object().Find("Panel/Header/Corner/Close"));
    app.RunFor(0.5);
    // The offer is hidden only after the popup was closed and had time to go, otherwise the last
    // check could meet the old popup instead of a new one.
    offer.isHidden(true);
    Game().isExitRestaurant(true);
    app.Frame();
    Game().ReplaceEnterRestaurant(id);
    // A fixed time, because there is nothing to wait for when the popup is to stay away.
    app.RunFor(1.0);
    EXPECT_TRUE(All<OfferPopupView>(app).empty());
}

TEST_F(ShopScreen, GrantedTicketsFlyIntoTheCounterAndSpentOnesChangeItAtOnce)
{
    Game().ReplaceAdTickets(3);
    ShopUiView& shop = OpenShop();
    ShopAdTicketView& counter = *shop.Object().GetInChildren<ShopAdTicketView>(true);
    // Counts the particles by name among the direct children of the safe area. Inactive ones are
    // left out, so a particle that has landed but still exists does not count as flying.
    const auto flying = [&] {
        int count = 0;
        for (SceneObject* object : app.Contexts().ui.safeAreaParent().Value->Children())
            count += object->Name() == "RewardParticleView" && object->ActiveSelf();
        return count;
    };
    struct Case
    {
        int from, to;
        int particles;
        std::string shown;
    };
    // The particles follow the difference, up to 20: 3 to 8 sends 5, 8 to 58 would be 50 and sends
    // 20. The rows build on each other, as each starts from the number the one before left; the
    // starting value is used only in the message.
    for (const Case& grant : {Case{3, 8, 5, "8 tickets"}, Case{8, 58, 20, "58 tickets"}})
    {
        Game().ReplaceAdTickets(grant.to);
        // This flag tells a grant from a plain change of the number. Without it the counter
        // changes at once and nothing flies, as with the 57 below.
        Game().adTicketsEntity()->isReward(true);
        app.Frame();
        app.Frame();
        EXPECT_EQ(flying(), grant.particles) << grant.from << " to " << grant.to;
        // After three seconds the particles must have landed, and the label must show the full new
        // number.
        app.RunFor(3.0);
        EXPECT_EQ(flying(), 0);
        EXPECT_EQ(counter.Label->PlainText(), grant.shown);
    }
    Game().ReplaceAdTickets(57);
    app.Frame();
    EXPECT_EQ(counter.Label->PlainText(), "57 tickets") << "a spent ticket flies nowhere";
    EXPECT_EQ(flying(), 0);
    // Removes the component altogether instead of setting it to 0: the counter must then show 0
    // and not keep the last number.
    Game().RemoveAdTickets();
    app.Frame();
    EXPECT_EQ(counter.Label->PlainText(), "0 tickets");
}

} // namespace
} // namespace brindle
