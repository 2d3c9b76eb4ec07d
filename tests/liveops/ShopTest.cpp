/*
 * Drives the shop through a whole simulated game and checks what the player ends up with: gems,
 * cash, chests, sales multipliers and savegame records. A fixture builds the game on a fixed
 * config and a clock the tests move by hand, and its helpers set a flag or a currency amount and
 * then step frames, since effects show only once the systems have run. Purchases take two routes:
 * gem-priced packs react to a try-buy flag, store products to a purchase result put on their
 * entity. Expected numbers come straight from the config's literals, so changing a price, duration
 * or multiplier there changes what the tests must expect.
 */
#include "economy/currency/CoinExtension.h"
#include "economy/stats/StatTreeExtensions.h"
#include "framework/timers/DateTimerFeature.h"
#include "framework/views/EntityViewProxy.h"
#include "liveops/offers/OfferFeature.h"
#include "liveops/rewards/RewardFeature.h"
#include "liveops/shop/ShopFeature.h"
#include "model/config/IShopConfig.h"
#include "model/time/DateTimeProvider.h"
#include "model/time/Dates.h"
#include "support/EconomyGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>

namespace brindle
{
namespace
{

using testing::EconomyGame;

// Fixed numbers behind the expectations below. The getters hand out references to the members, so
// the object has to outlive whoever holds one; the fixture shares it through a shared_ptr.
class TestShop final : public IShopConfig
{
public:
    int AdTicketPackTutorialAmount() const override { return 3; }
    int StarterPackageIapId() const override { return 20; }
    const std::vector<GemPackData>& GemPacks() const override { return Gems; }
    const std::vector<InstantCashPackData>& InstantCashPacks() const override { return Cash; }
    const std::vector<BoostData>& Boosts() const override { return BoostList; }
    const std::vector<ChestPackData>& ChestPacks() const override { return Chests; }
    const std::vector<OfferConfig>& OfferConfigs() const override { return Offers; }

    // Position serves as the pack's id in the lookups: gem pack 1 is the second entry, grants 500
    // gems and is sold as product 1.
    std::vector<GemPackData> Gems{{{}, 80}, {{}, 500}};
    // Seconds of idle production paid out, then the price in gems: pack 0 pays for 3600 seconds
    // and costs 20.
    std::vector<InstantCashPackData> Cash{{{}, 3600, 20}, {{}, 60, 5}};
    // Duration in seconds, gem price, sales multiplier: boost 0 runs 300 seconds and doubles
    // sales, boost 1 runs 600 and triples them. Both together cost 120 gems.
    std::vector<BoostData> BoostList{{{}, 300, 30, 2}, {{}, 600, 90, 3}};
    // The chest type comes first and differs from the position here: the entry at position 0 holds
    // type 1. A test that wants the big chest therefore searches by type.
    std::vector<ChestPackData> Chests{{1, 100, {}, "Big"}, {0, 40, {}, "Small"}};
    // The product ids must be among those Start() creates, because the tests find an offer through
    // its product's entity.
    std::vector<OfferConfig> Offers{Offer("Chest", 20, OfferType::Normal), Offer("Daily", 100, OfferType::Daily),
                                    Offer("Event", 200, OfferType::Event)};

    // Gives every offer the same rewards, 100 gems and two chests, so that offers differ just in
    // name, product and type.
    static OfferConfig Offer(std::string name, int iapId, OfferType type)
    {
        OfferConfig offer{.Name = std::move(name), .IapId = iapId, .HasBubble = true, .OfferType = type};
        offer.Rewards.GemRewards.push_back({{0, false}, 100});
        offer.Rewards.ChestReward.push_back({{1, false}, 0, 2});
        return offer;
    }
};

// Adds the shop and boost records to a new savegame; the tests read and write both without
// checking for null.
std::shared_ptr<BrindlecourtSavegame> ShopSavegame()
{
    auto savegame = EconomyGame::NewSavegame();
    // The qualified name is needed: inside this function the plain name finds the function itself
    // and not the type.
    savegame->ShopSavegame = std::make_shared<brindle::ShopSavegame>();
    savegame->BoostsSavegame = std::make_shared<BoostsSavegame>();
    return savegame;
}

// The economy with the shop and the rewards behind it, the date timers before it, the six gem products and a
// frame's head start in restaurant 0; the shop's clock is the test's.
class Shop : public ::testing::Test
{
protected:
    // A derived fixture passes its own savegame here, because Start() already runs in this
    // constructor and a flag set later would miss the first initialization.
    explicit Shop(std::shared_ptr<BrindlecourtSavegame> savegame = ShopSavegame())
        : _game(std::make_unique<EconomyGame>(std::move(savegame)))
    {
        Start();
    }
    // The time functions set in Start() point at the clock inside _game. They are reset in the
    // destructor's body, which runs before the members are destroyed, so none of them outlives the
    // clock.
    ~Shop() override { DateTimeProvider::Reset(); }

    // Quits and starts again on the same savegame and clock.
    void Restart()
    {
        // The time is read before the old game goes, as the clock goes with it. The savegame
        // object is copied too, but its shop and boost records are shared pointers, so the copy
        // refers to the same records. The new clock is set before Start(), which lets the first
        // frame already see the right time. References to entities taken before a restart are dead
        // afterwards.
        const auto now = _game->clock().Now();
        auto savegame = std::make_shared<BrindlecourtSavegame>(_game->savegame());
        _game.reset();
        _game = std::make_unique<EconomyGame>(savegame);
        _game->clock().Set(now);
        Start();
    }

    // Runs once per game object, from the constructor and again from Restart(), when the time
    // functions must be pointed at the new clock. Config, products and features are all in place
    // before Initialize(), and one frame follows so that tests begin with a shop that has had its
    // turn.
    void Start()
    {
        // The local calendar is the UTC one.
        DateTimeProvider::SetUtcNow([clock = &_game->clock()] { return DateTimeProvider::FromClock(clock->Now()); });
        // Same ticks as the UTC time, just marked as local; the conversion back below keeps the
        // ticks as well, so a day changes at the same moment in both.
        DateTimeProvider::SetNow([clock = &_game->clock()] {
            return DateTime{DateTimeProvider::FromClock(clock->Now()).Ticks, DateTimeKind::Local};
        });
        DateTimeProvider::SetToUniversalDatetimeFunc([](DateTime local) {
            return DateTime{local.Ticks, DateTimeKind::Utc};
        });
        game().SetShopConfig(_config);
        for (int id : {0, 1, 2, 3, 4, 5, 10, 20, 100, 200})
            game().CreateEntity().AddIapId(id);
        _game->AddFeature<DateTimerFeature>();
        _game->AddEconomy();
        _game->AddFeature<ShopFeature>();
        // Stands in for the chest factory. The chests it makes start locked, which lets the chest
        // pack test show that a bought one has been opened.
        _game->AddFeature<RewardFeature>([](GameContext& game, int type) -> GameEntity& {
            GameEntity& chest = game.CreateEntity();
            chest.isEquipmentChest(true);
            chest.isLocked(true);
            chest.AddEquipmentChestType(type);
            return chest;
        });
        _game->Initialize();
        _game->Step();
    }

    GameContext& game() { return _game->game(); }
    // Looks the entity up on each call, so it stays right after a restart or a journey. The id
    // must exist, since the result is dereferenced unchecked.
    GameEntity& Boost(int id) { return *ContextsExtensions::GetEntityWithBoostId(game(), id); }
    GameEntity& CashPack(int id) { return *ContextsExtensions::GetEntityWithInstantCashPack(game(), id); }
    DateTime Now() { return DateTimeProvider::UtcNow(); }
    // The product of all sale multipliers for restaurant 0: 1 with none running, 6 with boosts of
    // 2 and 3.
    double Sales()
    {
        return StatTreeExtensions::GetTotalMultiplier(game(), StatType::SaleMultiplier, StatLayerType::Restaurant, 0);
    }
    // Throws when the boost has no record, which fails the test instead of handing back an invalid
    // reference.
    const BoostSavegame& Record(int id)
    {
        for (const auto& record : _game->savegame().BoostsSavegame->Boosts)
            if (record->Id == id)
                return *record;
        throw std::out_of_range("no record");
    }

    // The wallet is read for affordability at the end of the frame.
    void SetGems(double gems)
    {
        CoinExtension::ReplaceCurrencyAmount(game(), CurrencyType::Gems, gems);
        _game->Step();
    }

    // Only asks for the purchase; whether the gems suffice is left to the shop, so a test can also
    // use this to show a refusal. The flag lasts one frame, which is why the same entity can be
    // bought again with the next call.
    void Buy(GameEntity& e)
    {
        e.isTryBuy(true);
        _game->Step();
        _game->Step();
    }

    // The app goes away for this long, in a pause of this kind, and comes back.
    void Pause(double seconds, AppPauseType kind)
    {
        auto& app = _game->contexts().app;
        app.isAppPaused(true);
        app.ReplaceAppPauseType(kind);
        _game->Step();
        _game->clock().Advance(seconds);
        app.isAppPaused(false);
        _game->Step();
        _game->Step();
    }

    // Kept apart from the game so that a restart meets the same config. It is declared first and
    // so exists before the game and is destroyed after it.
    std::shared_ptr<TestShop> _config = std::make_shared<TestShop>();
    std::unique_ptr<EconomyGame> _game;
};

TEST_F(Shop, ClosedInTheChainsFirstRestaurantAndOpenFromTheSecond)
{
    EXPECT_TRUE(game().shopFeatureEntity()->isLocked());
    _game->Travel(1);
    EXPECT_FALSE(game().shopFeatureEntity()->isLocked());
    _game->Travel(0);
    EXPECT_TRUE(game().shopFeatureEntity()->isLocked());
}

// The result has to be gone from the entity after each frame, as the loop adds it anew without
// removing it. Pack 1 gives 500, so the balance is up by 500 after the first success and by 1000
// after the second; the failed purchase before them adds nothing.
TEST_F(Shop, AGemPackGrantsItsGemsOnEverySuccessfulPurchaseOnly)
{
    GameEntity& pack = *ContextsExtensions::GetEntityWithGemPack(game(), 1);
    EXPECT_EQ(pack.iapId().Value, 1);
    const double gems = _game->Gems();
    pack.AddIapPurchaseResult(false);
    _game->Step();
    EXPECT_EQ(_game->Gems(), gems);
    for (int i = 1; i <= 2; ++i)
    {
        pack.AddIapPurchaseResult(true);
        _game->Step();
        EXPECT_EQ(_game->Gems(), gems + i * 500);
    }
}

TEST_F(Shop, InstantCashPaysTheIdleProductionOfItsSecondsTimesTheSalesMultiplier)
{
    // Before any idle production is known, a cent a second.
    EXPECT_DOUBLE_EQ(CashPack(0).rewardAmount().Value, 36);

    game().SetIdleCashProduction(12.5);
    // A sales bonus is an ordinary entity with a stat id, a multiplier and the apply flag. With it
    // the pack pays 12.5 * 3600 * 4 = 180000.
    GameEntity& bonus = game().CreateEntity();
    bonus.AddStatId(StatId{StatType::SaleMultiplier, StatLayerType::Restaurant, 0});
    bonus.AddMultiplier(4);
    bonus.isApply(true);
    _game->Step();
    _game->Step();
    EXPECT_DOUBLE_EQ(CashPack(0).rewardAmount().Value, 180000);

    // At 20 gems each, 50 gems pay for two packs and leave 10, so the third request must change
    // nothing.
    SetGems(50);
    const double cash = _game->Cash();
    Buy(CashPack(0));
    Buy(CashPack(0));
    EXPECT_DOUBLE_EQ(_game->Cash(), cash + 360000);
    EXPECT_DOUBLE_EQ(_game->Gems(), 10);
    Buy(CashPack(0));
    EXPECT_DOUBLE_EQ(_game->Cash(), cash + 360000) << "twenty gems are not there a third time";
}

TEST_F(Shop, TheInstantCashTutorialStartsOnceInALaterRestaurantAndGivesItsCashAway)
{
    // Raises the trigger, a station with index 0 at level 3, and reports whether the pack became a
    // tutorial. The flag is read before the station is destroyed, and destroying it lets every
    // call start from the same state.
    const auto levelStation = [this] {
        GameEntity& station = game().CreateEntity();
        station.AddStationIdx(0);
        station.AddLevel(3);
        _game->Step();
        const bool started = CashPack(0).isTutorial();
        station.Destroy();
        return started;
    };
    EXPECT_FALSE(levelStation()) << "the first restaurant's shop is closed";
    _game->Travel(1);
    ASSERT_TRUE(levelStation());
    // The shop mirrors the pack in the next frame.
    _game->Step();
    EXPECT_TRUE(game().shopFeatureEntity()->isTutorial());

    // An empty wallet shows that the tutorial's cash costs no gems, although the pack's normal
    // price is 20.
    SetGems(0);
    const double cash = _game->Cash();
    CashPack(0).isClaim(true);
    CashPack(0).isTryBuy(true);
    _game->Step();
    _game->Step();
    EXPECT_DOUBLE_EQ(_game->Cash(), cash + CashPack(0).rewardAmount().Value);
    EXPECT_FALSE(CashPack(0).isTutorial());
    EXPECT_FALSE(game().shopFeatureEntity()->isTutorial());
    EXPECT_TRUE(_game->savegame().ShopSavegame->InstantCashTutorialCompleted);
    // The same trigger that started the tutorial above now does nothing, because its completion is
    // in the savegame.
    EXPECT_FALSE(levelStation());
}

TEST_F(Shop, ABoostRunsForItsDurationAsASalesBonusAndIsSavedAsItGoes)
{
    SetGems(200);
    const DateTime start = Now();
    Buy(Boost(0));
    EXPECT_TRUE(Boost(0).isApply());
    EXPECT_EQ(Boost(0).endDate().Value, Dates::AddSeconds(start, 300));
    EXPECT_DOUBLE_EQ(Sales(), 2);
    // The record holds an absolute end date, not the time left, which is what lets entries and
    // restarts resume the run.
    EXPECT_EQ(Record(0).EndDateUtc, Dates::AddSeconds(start, 300));
    EXPECT_TRUE(Record(0).IsActive);

    // A second purchase while it runs takes the gems but neither extends nor stacks it.
    Buy(Boost(1));
    EXPECT_DOUBLE_EQ(Sales(), 6);

    _game->Travel(1);
    EXPECT_TRUE(Boost(0).isApply());
    EXPECT_DOUBLE_EQ(Sales(), 6);

    // 301 seconds are just past boost 0's 300 but well within boost 1's 600, so the multiplier
    // falls from 6 to 3 and not to 1.
    Pause(301, AppPauseType::User);
    EXPECT_FALSE(Boost(0).isApply());
    EXPECT_FALSE(Boost(0).hasEndDate());
    EXPECT_FALSE(Record(0).IsActive);
    EXPECT_TRUE(Boost(1).isApply());
    EXPECT_DOUBLE_EQ(Sales(), 3);
}

TEST_F(Shop, ARestartResumesARunningBoostWithTheTimeItHasLeftAndNotOneThatEnded)
{
    SetGems(200);
    const DateTime start = Now();
    Buy(Boost(0));
    // 120 of the 300 seconds are used up at the first restart. The 240 added later make 360, so
    // that time the end passes before the new game starts.
    _game->clock().Advance(120);
    Restart();
    EXPECT_TRUE(Boost(0).isApply());
    EXPECT_EQ(Boost(0).endDate().Value, Dates::AddSeconds(start, 300));
    // The stats are counted before the shop's turn.
    _game->Step();
    EXPECT_DOUBLE_EQ(Sales(), 2);

    _game->clock().Advance(240);
    Restart();
    EXPECT_FALSE(Boost(0).isApply());
    // The next purchase is a run of its own, and it ends.
    EXPECT_FALSE(Boost(0).hasEndDate());
    SetGems(200);
    Buy(Boost(0));
    EXPECT_EQ(Boost(0).endDate().Value, Dates::AddSeconds(Now(), 300));
    Pause(301, AppPauseType::User);
    EXPECT_FALSE(Boost(0).isApply());
}

TEST_F(Shop, ARestoredRunThatEndsBeforeItsCountdownIsMadeEnds)
{
    // Writes a running boost straight into the savegame, half a second from its end, and lets the
    // journey restore it. The clock then leaps a full second, past the end, before the next frame.
    _game->savegame().BoostsSavegame->Boosts.push_back(
        std::make_shared<BoostSavegame>(BoostSavegame{0, Dates::AddSeconds(Now(), 0.5), true}));
    _game->Travel(1);
    _game->clock().Advance(1);
    _game->Step();
    _game->Step();
    EXPECT_FALSE(Boost(0).isApply());
    EXPECT_FALSE(Boost(0).hasEndDate());
    EXPECT_FALSE(Record(0).IsActive);
    EXPECT_DOUBLE_EQ(Sales(), 1);
}

TEST_F(Shop, AnAdPauseMovesTheBoostsSavedEndAsWellSoTheNextEntryKeepsIt)
{
    SetGems(200);
    const DateTime start = Now();
    Buy(Boost(0));
    Pause(30, AppPauseType::Ad);
    const DateTime moved = Boost(0).endDate().Value;
    // 300 seconds plus the 30 of the ad give 330; the bound leaves a tenth of a second of slack.
    EXPECT_GE(Dates::TotalSeconds(moved - start), 329.9);
    EXPECT_EQ(Record(0).EndDateUtc, moved);
    // Entering a restaurant reads the record again, so an end moved on the entity alone would fall
    // back to the old date here.
    _game->Travel(1);
    EXPECT_EQ(Boost(0).endDate().Value, moved);
}

TEST_F(Shop, AChestPackGivesOneOpenChestOfItsTypeForEachPurchaseItCanPayFor)
{
    // 220 gems cover two chests at 100 and leave 20, so the third purchase is refused and exactly
    // two chests exist.
    SetGems(220);
    GameEntity* big = nullptr;
    for (GameEntity& pack : game().GetGroup(GameMatcher::ChestPack()))
        if (pack.equipmentChestType().Value == 1)
            big = &pack;
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->gemSink().Value, "chest_big");
    for (int i = 0; i < 3; ++i)
        Buy(*big);
    EXPECT_DOUBLE_EQ(_game->Gems(), 20);
    std::vector<GameEntity*> chests;
    for (GameEntity& chest : game().GetGroup(GameMatcher::EquipmentChest()))
        chests.push_back(&chest);
    ASSERT_EQ(chests.size(), 2u);
    for (GameEntity* chest : chests)
    {
        EXPECT_EQ(chest->equipmentChestType().Value, 1);
        EXPECT_FALSE(chest->isLocked());
    }
    EXPECT_THROW(ShopExtensions::ChestSinkName(2), std::out_of_range);
}

TEST_F(Shop, ANormalOfferIsSoldOnceAndItsRewardsGoWithTheSale)
{
    GameEntity& offer = *ContextsExtensions::GetEntityWithIapId(game(), 20);
    ASSERT_TRUE(offer.isOffer());
    const double gems = _game->Gems();
    // The sale removes the offer's entity, so the reference must not be used after this frame; the
    // last check looks the product up again.
    offer.AddIapPurchaseResult(true);
    _game->Step();
    EXPECT_EQ(_game->Gems(), gems + 100);
    EXPECT_EQ(game().GetGroup(GameMatcher::EquipmentChest()).Count(), 2u);
    EXPECT_EQ(ContextsExtensions::GetEntityWithIapId(game(), 20), nullptr);
}

// Starts the game on a savegame in which the permanent multiplier is already bought. The flag has
// to be set before the base constructor runs, hence the static function.
class BoughtBefore : public Shop
{
protected:
    static std::shared_ptr<BrindlecourtSavegame> Bought()
    {
        auto savegame = ShopSavegame();
        savegame->ShopSavegame->PermanentMultiplierBought = true;
        return savegame;
    }
    BoughtBefore() : Shop(Bought()) {}
};

TEST_F(BoughtBefore, ABoughtPermanentMultiplierDoublesSalesFromTheStartAndIsNotForSale)
{
    EXPECT_DOUBLE_EQ(Sales(), 2);
    EXPECT_FALSE(ContextsExtensions::GetEntityWithIapId(game(), 10)->isPermanentMultiplierOffer());
}

TEST_F(Shop, BuyingThePermanentMultiplierDoublesSalesInItsFrameAndIsRemembered)
{
    GameEntity& product = *ContextsExtensions::GetEntityWithIapId(game(), 10);
    ASSERT_TRUE(product.isPermanentMultiplierOffer());
    product.AddIapPurchaseResult(true);
    _game->Step();
    EXPECT_TRUE(_game->savegame().ShopSavegame->PermanentMultiplierBought);
    EXPECT_EQ(ContextsExtensions::GetEntityWithIapId(game(), 10), nullptr);
    _game->Step();
    EXPECT_DOUBLE_EQ(Sales(), 2);
}

TEST_F(Shop, TheDailyOfferIsOnSaleFromTheThirdRestaurantUntilBoughtThatDay)
{
    GameEntity& daily = *ContextsExtensions::GetEntityWithIapId(game(), 100);
    EXPECT_TRUE(daily.isHidden()) << "restaurant 0";
    // Changes the saved restaurant directly instead of travelling, so it is the return from the
    // pause that puts the offer on sale.
    _game->savegame().RestaurantSavegame->RestaurantId = 2;
    Pause(1, AppPauseType::User);
    ASSERT_FALSE(daily.isHidden());
    EXPECT_TRUE(daily.hasEndDate());
    EXPECT_TRUE(daily.isShowRemainingSeconds());

    // Unlike a normal offer, this one is hidden when bought and its entity stays, since it must
    // come back another day.
    daily.AddIapPurchaseResult(true);
    _game->Step();
    EXPECT_TRUE(daily.isHidden());
    Pause(60, AppPauseType::User);
    EXPECT_TRUE(daily.isHidden()) << "bought today";
    // 24 hours later the date differs whatever hour the clock began at.
    Pause(24 * 3600, AppPauseType::User);
    EXPECT_FALSE(daily.isHidden()) << "a new day";
}

TEST_F(Shop, AnEventOfferIsOnSaleWhileItsEventRunsUntilBoughtInIt)
{
    GameEntity& offer = *ContextsExtensions::GetEntityWithIapId(game(), 200);
    EXPECT_TRUE(offer.isHidden());
    // The purchase is remembered per event record. Replacing the record further down, while the
    // event is inactive, is what makes the second activation a new event.
    _game->savegame().EventSavegame = std::make_shared<EventSavegame>();
    GameEntity& event = game().CreateEntity();
    event.AddEndDate(Dates::AddSeconds(Now(), 3600));
    event.isActiveEvent(true);
    _game->Step();
    ASSERT_FALSE(offer.isHidden());
    EXPECT_EQ(offer.endDate().Value, event.endDate().Value);

    offer.AddIapPurchaseResult(true);
    _game->Step();
    EXPECT_TRUE(offer.isHidden());
    event.isActiveEvent(false);
    _game->Step();
    _game->savegame().EventSavegame = std::make_shared<EventSavegame>();
    event.isActiveEvent(true);
    _game->Step();
    EXPECT_FALSE(offer.isHidden()) << "a new event";
}

// In the event restaurant the small event offer pops up while on sale: when its second station reaches level 4, and
// on every entry with that station past level 3.
TEST_F(Shop, TheSmallEventOfferPopsUpInTheEventRestaurantOnceItsSecondStationIsAtLevelFour)
{
    GameEntity& offer = *ContextsExtensions::GetEntityWithIapId(game(), 200);
    auto record = std::make_shared<EventSavegame>();
    record->RestaurantSavegame = std::make_shared<RestaurantSavegame>(*_game->savegame().RestaurantSavegame);
    _game->savegame().EventSavegame = record;
    GameEntity& event = game().CreateEntity();
    event.AddEndDate(Dates::AddSeconds(Now(), 3600));
    event.isActiveEvent(true);
    game().ReplaceGameMode(GameMode::Event);
    // The popups are counted, not drawn.
    _game->engine().Templates().Register("OfferPopupView", [](SceneObject& root) { root.Add<UiEntityViewProxy>(); });
    GameEntity& second = game().CreateEntity();
    second.AddStationIdx(1);
    second.AddLevel(2);
    _game->Step();
    ASSERT_FALSE(offer.isHidden());
    // Popups of the offer made so far; leaving a restaurant closes them.
    auto& ui = _game->contexts().ui;
    // Collects the ids of popups as they are seen, so the count covers those already closed and
    // can only grow.
    std::set<std::int64_t> made;
    const auto popups = [&] {
        for (UiEntity& e : ui.GetGroup(UiMatcher::IapRef()).GetEntities())
            if (e.iapRef().Value.Entity() == &offer)
                made.insert(e.id().Value);
        return int(made.size());
    };
    const auto enter = [&] { _game->Travel(0); };
    struct Step
    {
        const char* What;
        std::function<void()> Do;
        int Popups;
    };
    // The steps build on each other, so their order matters, and each number is a running total.
    // Level 4 brings the first popup, level 5 adds none because the threshold is already passed,
    // and the entry brings the second. The last step buys the offer first, so its entry adds
    // nothing.
    const Step steps[] = {
        {"level 3", [&] { second.ReplaceLevel(3), _game->Step(); }, 0},
        {"level 4", [&] { second.ReplaceLevel(4), _game->Step(); }, 1},
        {"level 5", [&] { second.ReplaceLevel(5), _game->Step(); }, 1},
        {"an entry past level 3", enter, 2},
        {"an entry while bought", [&] { offer.AddIapPurchaseResult(true), _game->Step(), enter(); }, 2},
    };
    for (const Step& step : steps)
    {
        step.Do();
        EXPECT_EQ(popups(), step.Popups) << step.What;
    }
    EXPECT_TRUE(offer.isHidden());

    // In the chain the station's levels pop nothing.
    offer.isHidden(false);
    game().ReplaceGameMode(GameMode::Normal);
    second.ReplaceLevel(3), _game->Step();
    second.ReplaceLevel(4), _game->Step();
    EXPECT_EQ(popups(), 2);
}

// Needs no game, hence no fixture: the ids map to fixed names, and an id beyond them throws
// instead of yielding a default.
TEST(ShopBoosts, OnlyTheSmallAndTheBigBoostHaveASinkName)
{
    EXPECT_EQ(ShopExtensions::BoostSinkName(0), "boost_small");
    EXPECT_EQ(ShopExtensions::BoostSinkName(1), "boost_big");
    EXPECT_THROW(ShopExtensions::BoostSinkName(2), std::out_of_range);
}

} // namespace
} // namespace brindle
