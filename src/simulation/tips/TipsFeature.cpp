/*
 * Turns finished orders into tips that pile up on slots and are paid out when clicked. The slots
 * come from the floor plan when the restaurant is entered, and customer deliver slots are bound to
 * them by distance. When an order completes, a random draw decides whether value goes onto the tip
 * entity at its slot, which is created if the slot holds none. A click marks the tip as collected,
 * and the mark makes a cash sale entity and destroys the tip. The systems hand work on through
 * entity components, with slot and tip pointing at each other.
 */
#include "simulation/tips/TipsFeature.h"

#include "economy/stats/StatTreeExtensions.h"
#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "generated/Contexts.h"
#include "model/RestaurantExtensions.h"
#include "model/Runtime.h"
#include "model/layout/RestaurantLayoutConfig.h"

namespace brindle
{

namespace
{

// The base chance of a tip, and how many seconds of the restaurant's idle earnings it is worth.
constexpr float TipBaseChance = 0.1f;
constexpr double TipBaseDuration = 300;

// Reacts to completed orders in batches. The two multipliers are read once per batch, so orders
// finishing together are judged by the same chance and worth.
class TipCreateSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit TipCreateSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Complete().Added()), _contexts(contexts), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // Without idle cash production there is nothing to measure a tip by, and Execute reads
        // that component unchecked, so the filter has to demand it.
        return e.isComplete() && e.isOrder() && e.hasAssignedTipSlot() && _game.hasIdleCashProduction();
    }

    void Execute(std::span<GameEntity* const> orders) override
    {
        const double chance =
            StatTreeExtensions::GetTotalMultiplier(_game, StatType::TipChanceMultiplier, StatLayerType::Restaurant, 0);
        const double worth =
            StatTreeExtensions::GetTotalMultiplier(_game, StatType::TipValueMultiplier, StatLayerType::Restaurant, 0);
        for (GameEntity* order : orders)
        {
            // The multiplier's excess over 1 is added to the base chance, not multiplied with it:
            // a multiplier of 1 gives a threshold of 0.1, and 1.5 gives 0.6.
            if (!((chance - 1) + TipBaseChance >= EngineOf(_contexts).Random().Value()))
                continue;
            GameEntity* slot = order->assignedTipSlot().Value.Entity();
            if (!slot)
                continue;
            // With a worth of 1 and an idle production of 2, a tip comes to 2 * 300 = 600.
            const double value = worth * (_game.idleCashProduction().Value * TipBaseDuration);
            // The slot is looked up afresh for each order, so a second order of the same batch
            // finds the pile that the first one has just made and adds to it.
            if (GameEntity* pile = slot->hasAssignedTip() ? slot->assignedTip().Value.Entity() : nullptr)
            {
                pile->ReplaceTip(pile->tip().Value + value);
                continue;
            }
            GameEntity& tip = RestaurantExtensions::CreateRestaurantEntity(_game);
            tip.AddTip(value);
            tip.AddPosition(slot->position().Value);
            tip.isClickable(true);
            tip.AddAsset("TipView");
            // The links go both ways: later orders find the pile through the slot, while clicking
            // and collecting need the slot from the tip and filter out tips without one.
            slot->ReplaceAssignedTip(tip);
            tip.AddAssignedTipSlot(*slot);
            tip.ReplaceTip(value);
        }
    }

    Contexts& _contexts;
    GameContext& _game;
};

// A click pays nothing itself. It sets the collect flag, and TipCollectSystem does the paying, so
// anything else that sets the flag on a tip is paid the same way.
class TipClickSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit TipClickSystem(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::Click().Added()) {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isClick() && e.hasTip() && !e.isDestroyed() && e.hasAssignedTipSlot();
    }
    void Execute(GameEntity& tip) override { tip.isCollect(true); }
};

class CreateTipSlotSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CreateTipSlotSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EnterRestaurant().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasEnterRestaurant() && _game.hasRestaurantConfig(); }

    void Execute(std::span<GameEntity* const>) override
    {
        for (const AreaData& area : RestaurantConfigExtensions::GetLayoutConfig(_game).AreaData)
            for (const TipSlotData& data : area.TipSlots)
            {
                GameEntity& slot = RestaurantExtensions::CreateRestaurantEntity(_game);
                slot.isTipSlot(true);
                slot.AddPosition(data.Position);
            }
    }

    GameContext& _game;
};

// Every customer's table is bound to the tip slot nearest it; the first of equally near ones wins.
class TipSlotAssignSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // Either side may appear first, so both new tip slots and new deliver slots trigger a pass
    // over whatever is still unbound.
    explicit TipSlotAssignSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::TipSlot().Added(), GameMatcher::CustomerDeliverSlot().Added()}),
          _unassigned(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::CustomerDeliverSlot())
                                                 .AndAnyOf(GameMatcher::Position(), GameMatcher::GridPosition())
                                                 .NoneOf(GameMatcher::AssignedTipSlot()))),
          _slots(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::TipSlot(), GameMatcher::Position())))
    {}

private:
    bool Filter(const GameEntity&) const override { return _unassigned.Count() > 0; }

    void Execute(std::span<GameEntity* const>) override
    {
        // Binding a deliver slot takes it out of the unassigned group, so the loop walks a copy in
        // the buffer rather than the group it is changing.
        for (GameEntity* deliver : _unassigned.GetEntities(_buffer))
        {
            const Vector2 at = deliver->hasGridPosition() ? Vector2{float(deliver->gridPosition().Value.x),
                                                                    float(deliver->gridPosition().Value.y)}
                                                          : deliver->position().Value;
            GameEntity* best = nullptr;
            float bestDistance = 0;
            for (GameEntity& slot : _slots)
            {
                const float dx = slot.position().Value.x - at.x;
                const float dy = slot.position().Value.y - at.y;
                // Squared distances order the slots just as true ones do, without a root: offsets
                // of (3, 4) give 25 and beat (0, 6) with 36.
                const float distance = dx * dx + dy * dy;
                if (!best || distance < bestDistance)
                {
                    best = &slot;
                    bestDistance = distance;
                }
            }
            // With no slot in place yet the deliver slot stays in the group and is tried again at
            // the next trigger.
            if (best)
                deliver->AddAssignedTipSlot(*best);
        }
    }

    ecs::Group<GameEntity>& _unassigned;
    ecs::Group<GameEntity>& _slots;
    std::vector<GameEntity*> _buffer;
};

// A tapped pile is paid as a sale where it lay, and its slot is free for the next.
class TipCollectSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit TipCollectSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Collect().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isCollect() && e.hasTip() && !e.isDestroyed() && e.hasAssignedTipSlot();
    }

    void Execute(GameEntity& tip) override
    {
        GameEntity* slot = tip.assignedTipSlot().Value.Entity();
        GameEntity& sale = RestaurantExtensions::CreateRestaurantEntity(_game);
        sale.AddPosition(slot ? slot->position().Value : tip.position().Value);
        sale.AddSale(tip.tip().Value);
        sale.AddCurrencyType(CurrencyType::Cash);
        // The slot must let go of the pile here, or the next tip would look for its pile through a
        // link to a destroyed entity.
        if (slot && slot->hasAssignedTip())
            slot->RemoveAssignedTip();
        tip.isDestroyed(true);
    }

    GameContext& _game;
};

} // namespace

TipsFeature::TipsFeature(Contexts& contexts) : Feature("TipsFeature")
{
    Add<TipCreateSystem>(contexts);
    Add<TipClickSystem>(contexts);
    Add<CreateTipSlotSystem>(contexts);
    Add<TipSlotAssignSystem>(contexts);
    Add<TipCollectSystem>(contexts);
}

} // namespace brindle
