/*
 * Turns the shop configuration into things to sell and pays out what was bought. Setup systems run
 * once and put each gem pack, instant-cash pack and chest into the game context as components;
 * fill systems give those entities their entries when the shop's screen loads. From then on the
 * entities carry all the state: Bought leads to the cash or to a chest claim, and changes in
 * production or multiplier rewrite the cash amounts. The instant-cash tutorial is a flag on pack
 * 0, and its completion is kept in the savegame.
 */
#include "economy/currency/CoinExtension.h"
#include "economy/stats/StatTreeExtensions.h"
#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"
#include "liveops/shop/ShopFeature.h"
#include "liveops/shop/ShopSectionFillSystem.h"
#include "model/CurrencySources.h"
#include "model/config/IShopConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"

#include <fmt/format.h>

namespace brindle
{

std::string ShopExtensions::ChestSinkName(int chestType)
{
    switch (chestType)
    {
    case 0: return std::string(GemSinks::Chest) + "_small";
    case 1: return std::string(GemSinks::Chest) + "_big";
    // SetupChestPackagesSystem calls this for each configured chest, so a record with a new type
    // needs a case here first, or the setup ends with this exception.
    default: throw std::out_of_range("a shop chest is of type 0 or 1, not " + std::to_string(chestType));
    }
}

namespace
{

// Each gem pack rides on the in-app product of its id, which is claimed as a gem reward when bought.
class SetupGemPackagesSystem final : public ecs::IInitializeSystem
{
public:
    explicit SetupGemPackagesSystem(Contexts& contexts) : _game(contexts.game) {}

    void Initialize() override
    {
        const auto& packs = _game.shopConfig().Value->GemPacks();
        // The position in the list is the pack's id and must equal the id of an in-app product.
        // The products have to exist before this runs, since a missing one throws instead of being
        // skipped.
        for (int id = 0; id < static_cast<int>(packs.size()); ++id)
        {
            GameEntity* product = ContextsExtensions::GetEntityWithIapId(_game, id);
            if (product == nullptr)
                throw std::out_of_range(fmt::format("gem pack {} has no in-app product", id));
            // No new entity is made: the product gets the pack's components added to those it
            // already has, so purchase state and reward live on the same entity.
            product->ReplaceGemPack(id);
            product->ReplaceRewardAmount(static_cast<double>(packs[id].Amount));
            product->isSingleReward(true);
            product->isGemReward(true);
            product->ReplaceGemSource(CurrencySources::GemPackage);
        }
    }

private:
    GameContext& _game;
};

// Creates one entity per configured pack, with its list position as id. Reordering the list
// therefore changes which pack is number 0, the one the tutorial gives away. No reward amount is
// set here; InstantCashPackageRewardAmountSystem supplies it.
class SetupInstantCashPackagesSystem final : public ecs::IInitializeSystem
{
public:
    explicit SetupInstantCashPackagesSystem(Contexts& contexts) : _game(contexts.game) {}

    void Initialize() override
    {
        const auto& packs = _game.shopConfig().Value->InstantCashPacks();
        for (int id = 0; id < static_cast<int>(packs.size()); ++id)
        {
            GameEntity& pack = _game.CreateEntity();
            pack.AddInstantCashPack(id);
            pack.AddPrice(packs[id].GemPrice);
            // The id becomes part of the sink's name, so each pack's spending is told apart: pack
            // 2 gets the suffix "_2".
            pack.AddGemSink(fmt::format("{0}_{1}", GemSinks::InstantCash, id));
            pack.AddCurrencyType(CurrencyType::Gems);
            pack.isMultiPurchasable(true);
        }
    }

private:
    GameContext& _game;
};

// The first pack is given away once, when the first station of a later restaurant reaches level 3 while the shop
// is open.
class InstantCashTutorialAddSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit InstantCashTutorialAddSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Level().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // Tests the level reached and not the step to it, so a jump from 2 to 4 counts too.
        // Station index 0 is the first station; level changes on entities without a station index
        // are ignored.
        if (!e.hasLevel() || !e.hasStationIdx() || e.stationIdx().Value != 0 || e.level().Value < 3)
            return false;
        // Only the claim is written to the savegame. Until then a further level of the first
        // station, 4 or 5 for example, passes this filter again and sets the same flag.
        if (_game.gameSavegame().Value->ShopSavegame->InstantCashTutorialCompleted)
            return false;
        const GameEntity* shop = _game.shopFeatureEntity();
        return _game.hasRestaurantId() && _game.restaurantId().Value > 0 && shop != nullptr && !shop->isLocked() &&
               ContextsExtensions::GetEntityWithInstantCashPack(_game, 0) != nullptr;
    }

    void Execute(std::span<GameEntity* const>) override
    {
        // The filter has already established that the pack exists, so the result is dereferenced
        // directly. ShopTutorialAddSystem passes the flag on to the shop entity.
        ContextsExtensions::GetEntityWithInstantCashPack(_game, 0)->isTutorial(true);
    }

    GameContext& _game;
};

// The tutorial's free claim ends it for good.
class InstantCashTutorialRemoveSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit InstantCashTutorialRemoveSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Claim().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // Claim is shared with other rewards, chests among them, so the pack and its id are
        // checked. The savegame test keeps later claims of pack 0 from running this again.
        return e.isClaim() && e.hasInstantCashPack() && e.instantCashPack().Id == 0 &&
               !_game.gameSavegame().Value->ShopSavegame->InstantCashTutorialCompleted;
    }

    void Execute(GameEntity& e) override
    {
        // Losing the flag is also what makes ShopTutorialRemoveSystem clear it on the shop entity.
        e.isTutorial(false);
        _game.gameSavegame().Value->ShopSavegame->InstantCashTutorialCompleted = true;
    }

    GameContext& _game;
};

// Follows the restaurant's idle production and sales multiplier, also while the shop is closed.
class InstantCashPackageRewardAmountSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit InstantCashPackageRewardAmountSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game,
                         {GameMatcher::IdleCashProduction().AddedOrRemoved(), GameMatcher::InstantCashPack().Added(),
                          GameMatcher::TotalMultiplier().Added()}),
          _game(contexts.game),
          _packs(contexts.game.GetGroup(GameMatcher::InstantCashPack()))
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // TotalMultiplier sits on other stat nodes too. An entity collected only for that
        // component counts if its node is the sale multiplier; otherwise unrelated stats would
        // recompute the packs.
        if (e.hasTotalMultiplier() && !e.hasIdleCashProduction() && !e.hasInstantCashPack() &&
            !GameEntityExtensions::IsStatNodeOfType(e, StatType::SaleMultiplier))
            return false;
        // Execute reads the total of the restaurant's sale multiplier, so nothing is computed
        // before that node exists. An entity that has just lost its idle production still passes,
        // and the amounts then fall back to the small default.
        return !_packs.Empty() &&
               StatTreeExtensions::GetStatNode(_game, StatType::SaleMultiplier, StatLayerType::Restaurant, 0);
    }

    void Execute(std::span<GameEntity* const>) override
    {
        // Before the first idle production is known a pack still shows something.
        const double production = _game.hasIdleCashProduction() ? _game.idleCashProduction().Value : 0.01;
        const double multiplier =
            StatTreeExtensions::GetTotalMultiplier(_game, StatType::SaleMultiplier, StatLayerType::Restaurant, 0);
        const auto& data = _game.shopConfig().Value->InstantCashPacks();
        // With a production of 5, a multiplier of 2 and a pack of 3600 seconds the amount is 2 *
        // (5 * 3600) = 36000; with the default production of 0.01 it is 72. The ids come from the
        // same configuration list, and at() throws should one not fit it.
        for (GameEntity* pack : _packs.GetEntities(_buffer))
            pack->ReplaceRewardAmount(multiplier *
                                      (production * static_cast<double>(data.at(pack->instantCashPack().Id).Seconds)));
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _packs;
    std::vector<GameEntity*> _buffer;
};

// Pays the pack's cash once the buy protocol has taken its gems, or given it away in the tutorial.
class InstantCashRewardSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit InstantCashRewardSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Bought().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // Without a reward amount there is nothing to pay, so such a pack is left untouched with
        // its Bought flag still set.
        return e.isBought() && e.hasInstantCashPack() && e.hasRewardAmount();
    }

    void Execute(GameEntity& e) override
    {
        const double amount = e.rewardAmount().Value;
        // The pack can be bought repeatedly, and this system reacts to Bought being added.
        // Clearing the flag lets the next purchase raise that event again.
        e.isBought(false);
        GameEntity& wallet =
            CoinExtension::AddCurrencyAmount(_game, CurrencyType::Cash, amount, CurrencySources::InstantCashReward);
        wallet.isReward(true);
        // The position is optional; when the pack has one, the wallet entity receives it along
        // with the reward mark.
        if (e.hasScreenPosition())
            wallet.ReplaceScreenPosition(e.screenPosition().Value);
    }

    GameContext& _game;
};

// One pack per record, in list order: a chest reward of one chest that opens at once.
class SetupChestPackagesSystem final : public ecs::IInitializeSystem
{
public:
    explicit SetupChestPackagesSystem(Contexts& contexts) : _game(contexts.game) {}

    void Initialize() override
    {
        for (const ChestPackData& data : _game.shopConfig().Value->ChestPacks())
        {
            GameEntity& pack = _game.CreateEntity();
            pack.isChestPack(true);
            pack.AddPrice(data.GemPrice);
            pack.AddCurrencyType(CurrencyType::Gems);
            // The record's id serves as the chest type and also picks the sink's name, so it is
            // limited to the types ChestSinkName knows.
            pack.AddGemSink(ShopExtensions::ChestSinkName(data.Id));
            pack.isMultiPurchasable(true);
            pack.AddEquipmentChestType(data.Id);
            pack.AddRewardAmount(1);
            pack.isChestReward(true);
            pack.isInstantOpen(true);
        }
    }

private:
    GameContext& _game;
};

// A bought pack claims itself, and the chest comes in the same frame.
class ChestShopPackageRewardSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit ChestShopPackageRewardSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Bought().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isBought() && e.isChestPack(); }
    // Execute only raises the claim and grants nothing itself; the chest type, amount and reward
    // flags set up above describe what is claimed.
    void Execute(GameEntity& e) override { e.isClaim(true); }
};

class SetupGemPackageViewsSystem final : public ShopSectionFillSystem
{
public:
    // The asset name must match the TemplateName of GemPackageViewOld, and the member pointer
    // selects the section within the loaded screen. The trigger is the screen's view, so a pack
    // added later gets its entry only at the next load.
    explicit SetupGemPackageViewsSystem(Contexts& contexts)
        : ShopSectionFillSystem(contexts, GameMatcher::GemPack(), "GemPackEntry", &ShopUiView::GemPackParent)
    {}
};

class SetupInstantCashPackageViewsSystem final : public ShopSectionFillSystem
{
public:
    // The name must stay equal to InstantCashPackageViewOld::TemplateName.
    explicit SetupInstantCashPackageViewsSystem(Contexts& contexts)
        : ShopSectionFillSystem(contexts, GameMatcher::InstantCashPack(), "InstantCashEntry",
                                &ShopUiView::InstantCashParent)
    {}
};

class SetupChestPackageViewsSystem final : public ShopSectionFillSystem
{
public:
    // The name must stay equal to ChestPackageViewOld::TemplateName.
    explicit SetupChestPackageViewsSystem(Contexts& contexts)
        : ShopSectionFillSystem(contexts, GameMatcher::ChestPack(), "ChestShopEntry", &ShopUiView::ChestsParent)
    {}
};

} // namespace

ShopChestsFeature::ShopChestsFeature(Contexts& contexts) : ecs::Feature("ShopChestsFeature")
{
    Add<SetupChestPackagesSystem>(contexts);
    Add<SetupChestPackageViewsSystem>(contexts);
    Add<ChestShopPackageRewardSystem>(contexts);
}

ShopGemsFeature::ShopGemsFeature(Contexts& contexts) : ecs::Feature("ShopGemsFeature")
{
    Add<SetupGemPackagesSystem>(contexts);
    Add<SetupGemPackageViewsSystem>(contexts);
}

// The setup system's new packs trigger the amount system through InstantCashPack().Added(), which
// gives them their first amount once the multiplier node exists. The reward system in turn needs
// that amount before it pays.
ShopInstantCashFeature::ShopInstantCashFeature(Contexts& contexts) : ecs::Feature("ShopInstantCashFeature")
{
    Add<InstantCashTutorialAddSystem>(contexts);
    Add<InstantCashTutorialRemoveSystem>(contexts);
    Add<SetupInstantCashPackagesSystem>(contexts);
    Add<SetupInstantCashPackageViewsSystem>(contexts);
    Add<InstantCashPackageRewardAmountSystem>(contexts);
    Add<InstantCashRewardSystem>(contexts);
}

} // namespace brindle
