/*
 * Pays out reward entities once they carry Claim, and builds such entities from a rewards config.
 * A successful purchase result puts Claim either on the bought entity itself or on the rewards it
 * lists, and a claimed holder passes Claim on to its list. Each granting system then reacts to
 * Claim together with its own kind of reward and writes the result to the game context, the
 * running event or new chests. The constructor adds the systems that spread Claim ahead of those
 * that grant, so claims flow down the list.
 */
#include "liveops/rewards/RewardFeature.h"

#include "economy/currency/CoinExtension.h"
#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"
#include "model/CurrencySources.h"

#include <algorithm>
#include <cmath>

namespace brindle
{

namespace
{

// Only raises the flag on the listed rewards; the granting happens in the systems that react to
// Claim. The holder itself stays unclaimed, and an empty list does nothing.
void ClaimAll(const GameEntity& holder)
{
    for (const GameEntityRef& ref : holder.rewards().Value)
        ref.Get().isClaim(true);
}

// A gem pack is its own reward: its successful purchase claims it.
class IapSingleRewardSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit IapSingleRewardSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::IapPurchaseResult().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // A failed purchase also leaves a result, so its presence alone must not claim anything.
        return e.isSingleReward() && e.hasIapPurchaseResult() && e.iapPurchaseResult().Success;
    }
    void Execute(GameEntity& e) override { e.isClaim(true); }
};

// An offer's successful purchase claims every reward it lists.
class IapRewardsSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit IapRewardsSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::IapPurchaseResult().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.hasRewards() && e.hasIapPurchaseResult() && e.iapPurchaseResult().Success;
    }
    void Execute(GameEntity& e) override { ClaimAll(e); }
};

// Claiming a holder claims what it holds.
class ClaimRewardsSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit ClaimRewardsSystem(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::Claim().Added()) {}

private:
    // Serves holders that are claimed directly. The purchase route above flags the listed rewards
    // without claiming the holder, so it does not pass through here.
    bool Filter(const GameEntity& e) const override { return e.isClaim() && e.hasRewards(); }
    void Execute(GameEntity& e) override { ClaimAll(e); }
};

// The counter works out its own number of particles for tickets, so only the start is handed on.
class AdTicketRewardSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit AdTicketRewardSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Claim().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isClaim() && e.isAdTicketReward() && e.hasRewardAmount();
    }

    void Execute(GameEntity& e) override
    {
        const int owned = _game.hasAdTickets() ? _game.adTickets().Value : 0;
        // Fractions are dropped toward zero: 5 owned plus a reward of 2.9 gives 7. Having no
        // ticket component yet counts as 0. The replace must come before the entity is fetched
        // below, because on a first claim there is no ticket entity to dereference until then.
        _game.ReplaceAdTickets(owned + static_cast<int>(std::trunc(e.rewardAmount().Value)));
        GameEntity& tickets = *_game.adTicketsEntity();
        tickets.isReward(true);
        if (e.hasScreenPosition())
            tickets.ReplaceScreenPosition(e.screenPosition().Value);
    }

    GameContext& _game;
};

// A gem reward flies as many particles as gems, at most twenty.
class GemRewardSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit GemRewardSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Claim().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isClaim() && e.isGemReward() && e.hasRewardAmount(); }

    void Execute(GameEntity& e) override
    {
        const double amount = e.rewardAmount().Value;
        GameEntity& wallet = CoinExtension::AddCurrencyAmount(_game, CurrencyType::Gems, amount,
                                                              e.hasGemSource() ? e.gemSource().Value : "");
        wallet.isReward(true);
        // The wallet is credited with the full amount; only the count is capped. 35 gems credit 35
        // and count 20, while 7.5 count 7. Taking the minimum before the cast also keeps a huge
        // amount from overflowing the int.
        wallet.ReplaceCount(static_cast<int>(std::trunc(std::min(amount, 20.0))));
        if (e.hasScreenPosition())
            wallet.ReplaceScreenPosition(e.screenPosition().Value);
    }

    GameContext& _game;
};

// Only a higher tier replaces the badge that the running event has won.
class EventBadgeRewardSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EventBadgeRewardSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Claim().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isClaim() && e.hasBadgeReward(); }

    void Execute(GameEntity& e) override
    {
        // Event tiers claim badges only while their event runs; a badge without one has nowhere to go.
        GameEntity* event = _game.activeEventEntity();
        if (event == nullptr)
            return;
        const int tier = e.badgeReward().Value;
        // An event without a tier accepts whatever badge comes first. After that the comparison is
        // strict: at tier 2, another 2 or a 1 changes nothing and a 3 replaces it.
        if (!event->hasEventTier() || tier > event->eventTier().Value)
            event->ReplaceEventTier(tier);
    }

    GameContext& _game;
};

// 2.5 chests make three: one for each whole number below the amount.
class ChestRewardSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // An empty maker is not noticed here; std::function throws only when the first chest is
    // claimed.
    ChestRewardSystem(Contexts& contexts, ChestMaker makeChest)
        : ReactiveSystem(contexts.game, GameMatcher::Claim().Added()),
          _game(contexts.game),
          _makeChest(std::move(makeChest))
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // The chest type is required as well as the amount, so a chest reward lacking either is
        // passed over silently.
        return e.isClaim() && e.isChestReward() && e.hasRewardAmount() && e.hasEquipmentChestType();
    }

    void Execute(GameEntity& e) override
    {
        const double amount = e.rewardAmount().Value;
        const int type = e.equipmentChestType().Value;
        const bool open = e.isInstantOpen();
        // The index is compared with the fractional amount, which must not be cast to int first:
        // 0.2 still makes one chest and 2.0 makes exactly two. Zero or less makes none.
        for (int i = 0; i < amount; ++i)
        {
            GameEntity& chest = _makeChest(_game, type);
            if (open)
                chest.isLocked(false);
        }
    }

    GameContext& _game;
    ChestMaker _makeChest;
};

} // namespace

RewardFeature::RewardFeature(Contexts& contexts, ChestMaker makeChest) : ecs::Feature("RewardFeature")
{
    // Keep this order: purchase results first, then holders, then the grants, since each step sets
    // the Claim that a later one reacts to.
    Add<IapSingleRewardSystem>(contexts);
    Add<IapRewardsSystem>(contexts);
    Add<ClaimRewardsSystem>(contexts);
    Add<AdTicketRewardSystem>(contexts);
    Add<GemRewardSystem>(contexts);
    Add<EventBadgeRewardSystem>(contexts);
    Add<ChestRewardSystem>(contexts, std::move(makeChest));
}

void RewardExtensions::CreateRewards(GameContext& context, GameEntity& holder, const RewardsConfig& config)
{
    // Holds plain pointers while further entities are created, so it relies on entities keeping
    // their address.
    std::vector<GameEntity*> made;
    for (const ChestRewardConfig& chest : config.ChestReward)
    {
        GameEntity& e = context.CreateEntity();
        e.AddIndex(chest.SortingOrder);
        e.isChestReward(true);
        e.AddEquipmentChestType(chest.ChestType);
        e.AddRewardAmount(chest.ChestCount);
        made.push_back(&e);
    }
    for (const GemRewardConfig& gems : config.GemRewards)
    {
        GameEntity& e = context.CreateEntity();
        e.AddIndex(gems.SortingOrder);
        e.isGemReward(true);
        // GemRewardSystem passes this source on when it credits the wallet.
        e.AddGemSource(CurrencySources::OfferPurchase);
        e.AddRewardAmount(gems.Amount);
        made.push_back(&e);
    }
    for (const AdTicketRewardConfig& tickets : config.AdTicketRewards)
    {
        GameEntity& e = context.CreateEntity();
        e.AddIndex(tickets.SortingOrder);
        e.isAdTicketReward(true);
        e.AddRewardAmount(tickets.Amount);
        made.push_back(&e);
    }
    // With a chest at order 2, gems at 1 and tickets at 2, the result is gems, chest, tickets; an
    // unstable sort could swap the last two.
    std::stable_sort(made.begin(), made.end(),
                     [](const GameEntity* a, const GameEntity* b) { return a->index().Value < b->index().Value; });
    std::vector<GameEntityRef> refs;
    refs.reserve(made.size());
    for (GameEntity* e : made)
        refs.emplace_back(*e);
    // Replaces an earlier list instead of adding to it. An empty config still leaves the holder
    // with Rewards, just with nothing in it to claim.
    holder.ReplaceRewards(refs);
}

} // namespace brindle
