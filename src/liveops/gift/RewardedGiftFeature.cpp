/*
 * Runs the gift visitor's life through reactive systems that signal each other by components on
 * three entities: a feature entity that holds the lock and the wait between visits, the visitor,
 * and the popup. Unlocking starts the first wait, and the end of a wait spawns a visitor with a
 * timer of its own. A tap selects the visitor and opens the popup, which sets the amount; a claim
 * pays it. Losing the selection, or running out of time unselected, removes the visitor and starts
 * the next wait.
 */
#include "liveops/gift/RewardedGiftFeature.h"

#include "economy/currency/CoinExtension.h"
#include "economy/stats/StatTreeExtensions.h"
#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "framework/views/EntityViewCreationService.h"
#include "generated/Contexts.h"
#include "model/CurrencySources.h"
#include "model/GameModeContextExtensions.h"
#include "model/RestaurantExtensions.h"
#include "model/Runtime.h"
#include "model/config/IRewardedGiftConfig.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "services/ads/AdPlacements.h"

#include <algorithm>

namespace brindle
{

namespace
{

double Total(GameContext& game, StatType type)
{
    return StatTreeExtensions::GetTotalMultiplier(game, type, StatLayerType::Restaurant, 0);
}

const IRewardedGiftConfig& Config(GameContext& game)
{
    return *game.rewardedGiftConfig().Value;
}

// Every restaurant starts without the visitor, until its idle production says whether it may come.
class SetupRewardedGiftFeatureSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit SetupRewardedGiftFeatureSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EnterRestaurant().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasEnterRestaurant(); }

    // The batch is ignored, so one feature entity is made however many entries were collected.
    void Execute(std::span<GameEntity* const>) override
    {
        GameEntity& feature = RestaurantExtensions::CreateRestaurantEntity(_game);
        feature.isRewardedGiftFeature(true);
        // The first wait starts when the lock is removed, so the entity has to begin locked;
        // without this there would be no removal to react to.
        feature.isLocked(true);
    }

    GameContext& _game;
};

// The visitor comes from the chain's third restaurant on, and to every event restaurant, once it earns while idle.
class RewardedGiftFeatureUnlockSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RewardedGiftFeatureUnlockSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::IdleCashProduction().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // Execute uses the feature entity and the restaurant id without checking them, so both
        // have to exist here.
        return e.hasIdleCashProduction() && _game.hasRestaurantId() && _game.isRewardedGiftFeature();
    }

    void Execute(GameEntity& e) override
    {
        // In the chain, id 1 stays locked whatever it earns, and id 2 opens once its production is
        // above zero. In an event, id 0 with production 5 opens as well. Production that falls
        // back to zero sets the lock again.
        const bool place =
            _game.restaurantId().Value > 1 || GameModeContextExtensions::IsGameMode(_game, GameMode::Event);
        _game.rewardedGiftFeatureEntity()->isLocked(!(place && e.idleCashProduction().Value > 0));
    }

    GameContext& _game;
};

// Starts the wait for the first visitor when the feature is unlocked. A wait that is already
// running is kept, so locking and unlocking again does not restart it.
class RewardedGiftStartSpawnTimerSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RewardedGiftStartSpawnTimerSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Locked().Removed()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isRewardedGiftFeature() && !e.isLocked() && !e.hasTimer();
    }
    void Execute(GameEntity& e) override { e.AddTimer(double(Config(_game).SecondsToFirstSpawn())); }

    GameContext& _game;
};

// A tap closer than a tile to the visitor's tile opens its popup.
class ClickRewardedGiftSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit ClickRewardedGiftSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::PointerClick().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasPointerClick() && _contexts.game.isRewardedGift(); }

    void Execute(GameEntity& e) override
    {
        GameContext& game = _contexts.game;
        GameEntity& visitor = *game.rewardedGiftEntity();
        // A visitor that is already leaving can still be found here, and a tap must not select it
        // again.
        if (visitor.isDestroyed())
            return;
        const Vector2 tap = e.pointerClick().Value;
        const Vector2Int tile = visitor.gridPosition().Value;
        const float dx = float(tile.x) - tap.x;
        const float dy = float(tile.y) - tap.y;
        // Compares squared distances, which saves the root. For a visitor on (4, 4), a tap at
        // (4.6, 4.6) gives 0.72 and counts, while one at (5, 4) gives exactly 1 and does not.
        if (dx * dx + dy * dy >= 1.0f)
            return;
        // The selection keeps the visitor from being removed if its timer runs out while the popup
        // is open.
        visitor.isSelected(true);
        // The popup is made at the first tap that needs it and then reused; later taps just open
        // it again.
        if (!game.isRewardedGiftUiView())
        {
            GameEntity& popup = EntityViewCreationService::CreateMainCanvasViewOld(
                _contexts, RestaurantExtensions::CreateRestaurantEntity(game), RewardedGiftExtensions::PopupTemplate);
            popup.isRewardedGiftUiView(true);
        }
        game.rewardedGiftUiViewEntity()->isOpen(true);
    }

    Contexts& _contexts;
};

// Closing the popup without an ad running lets the visitor go.
class DeSelectRewardedGiftSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit DeSelectRewardedGiftSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Open().Removed()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // Execute relies on this null check. While a video plays the selection must stay, or the
        // visitor would leave before its gift is claimed.
        const GameEntity* visitor = _game.rewardedGiftEntity();
        return e.isRewardedGiftUiView() && visitor != nullptr && !visitor->isRewardedVideoPlaying();
    }
    void Execute(std::span<GameEntity* const>) override { _game.rewardedGiftEntity()->isSelected(false); }

    GameContext& _game;
};

// A visitor that nobody deals with leaves when its time is up; the next one comes a while after.
class RewardedGiftDeSpawnSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RewardedGiftDeSpawnSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Timer().Removed(), GameMatcher::Selected().Removed()}),
          _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // The destroyed check keeps a visitor from being dismissed twice, which would start the
        // wait over.
        return e.isRewardedGift() && !e.isSelected() && !e.isDestroyed();
    }

    void Execute(GameEntity& e) override
    {
        e.isDestroyed(true);
        if (GameEntity* feature = _game.rewardedGiftFeatureEntity())
            feature->ReplaceTimer(double(Config(_game).SecondsBetweenSpawn()));
    }

    GameContext& _game;
};

// Brings in a visitor when the feature's wait is over. The visitor's own timer raises the same
// trigger, so the filter accepts the feature entity alone, and it refuses while a visitor is still
// present, which keeps them to one at a time.
class RewardedGiftSpawnSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RewardedGiftSpawnSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Timer().Removed()), _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isRewardedGiftFeature() && !e.hasTimer() && !_contexts.game.isRewardedGift();
    }

    void Execute(GameEntity&) override
    {
        GameContext& game = _contexts.game;
        Engine& engine = EngineOf(_contexts);
        GameEntity& visitor = RestaurantExtensions::CreateRestaurantEntity(game);
        // This timer limits the stay; the wait before the next visitor sits on the feature entity.
        visitor.AddTimer(double(Config(game).SecondsToDeSpawn()));
        visitor.ReplaceAdPlacement(AdPlacements::RewardedGift);
        visitor.isRewardedGift(true);
        visitor.AddAsset(RewardedGiftExtensions::CharacterTemplate);
        // The chance is held in single precision, as authored, and widened where the bonus is added.
        const double chance =
            Total(game, StatType::InvestorGemChanceMultiplier) + double(RewardedGiftExtensions::GemSpawnBaseChance);
        // The stat is a multiplier, so its part above 1 is the bonus. A stat of 1.0 gives 1.3 and
        // gems for draws up to about 0.3; a stat of 1.2 gives 1.5 and gems for draws up to about
        // 0.5. A total of 1 or less never gives gems, even on a draw of zero.
        const bool gems = chance > 1.0 && chance - 1.0 >= double(engine.Random().Value());
        visitor.AddCurrencyType(gems ? CurrencyType::Gems : CurrencyType::Cash);
        const auto spot = RestaurantConfigExtensions::GetLayoutConfig(game).RewardedGiftSpawnPoint.Value();
        // A layout without a spawn point logs an error, but the visitor still comes, on tile (4,
        // 4).
        if (!spot)
            engine.Console().LogError("Setup spawn position for Rewarded Gift Guy please");
        visitor.AddGridPosition(spot.value_or(Vector2Int{4, 4}));
    }

    Contexts& _contexts;
};

// The gift is worked out each time the popup opens, from the earnings and bonuses of that moment.
class CalculateRewardedGiftAmountSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CalculateRewardedGiftAmountSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Open().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // Without idle production there is nothing to base a cash gift on, so no amount is set for
        // either currency.
        return e.isRewardedGiftUiView() && _game.hasIdleCashProduction() && _game.isRewardedGift();
    }

    void Execute(std::span<GameEntity* const>) override
    {
        GameEntity& visitor = *_game.rewardedGiftEntity();
        if (!visitor.hasCurrencyType())
            return;
        switch (visitor.currencyType().Value)
        {
        case CurrencyType::Gems:
            // The stat is compared with the configured count and not multiplied into it: 5
            // configured gems and a stat of 1 give 5, and a stat of 8 gives 8.
            visitor.ReplaceRewardAmount(
                std::max(double(Config(_game).Gems()), Total(_game, StatType::InvestorGemValueMultiplier)));
            break;
        case CurrencyType::Cash:
            // With production 10, 60 configured seconds, a sale multiplier of 2 and an investor
            // multiplier of 1.5, the gift is 1.5 * (2 * (10 * 60)) = 1800.
            visitor.ReplaceRewardAmount(Total(_game, StatType::InvestorCashValueMultiplier) *
                                        (Total(_game, StatType::SaleMultiplier) *
                                         (_game.idleCashProduction().Value * Config(_game).IdleCashSeconds())));
            break;
        default: break;
        }
    }

    GameContext& _game;
};

// A spent ticket or a watched ad pays the gift, and the visitor leaves.
class RewardedGiftRewardSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RewardedGiftRewardSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Claim().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // The amount exists once the popup has been opened with idle production known, so a claim
        // without it pays nothing.
        return e.isRewardedGift() && e.hasRewardAmount() && _game.hasIdleCashProduction() && e.isClaim();
    }

    void Execute(GameEntity& e) override
    {
        // Dropping the selection is what sends the visitor away, through the despawn system.
        e.isSelected(false);
        const CurrencyType currency = e.currencyType().Value;
        const double amount = e.rewardAmount().Value;
        GameEntity& wallet = CoinExtension::AddCurrencyAmount(
            _game, currency, amount, currency == CurrencyType::Gems ? CurrencySources::RewardedGift : "");
        wallet.isReward(true);
        // The count follows the amount up to 20: 5 gems give 5, and 1800 cash gives 20. Taking the
        // minimum before the cast also keeps a huge cash amount from overflowing the int.
        wallet.ReplaceCount(static_cast<int>(std::min(amount, 20.0)));
    }

    GameContext& _game;
};

} // namespace

// Opening comes before the amount calculation in this order, and despawning before spawning, so a
// system that consumes a change stands after the one that makes it. The claim comes last, and the
// deselection it causes is picked up by the despawn system above it.
RewardedGiftFeature::RewardedGiftFeature(Contexts& contexts) : ecs::Feature("RewardedGiftFeature")
{
    Add<SetupRewardedGiftFeatureSystem>(contexts);
    Add<RewardedGiftFeatureUnlockSystem>(contexts);
    Add<RewardedGiftStartSpawnTimerSystem>(contexts);
    Add<ClickRewardedGiftSystem>(contexts);
    Add<DeSelectRewardedGiftSystem>(contexts);
    Add<RewardedGiftDeSpawnSystem>(contexts);
    Add<RewardedGiftSpawnSystem>(contexts);
    Add<CalculateRewardedGiftAmountSystem>(contexts);
    Add<RewardedGiftRewardSystem>(contexts);
}

} // namespace brindle
