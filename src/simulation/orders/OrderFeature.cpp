/*
 * Takes orders from the moment a customer places them to the sale of their last dish.
 * CreateOrderSystem picks from the types that AvailableItemsSystem publishes and builds an order
 * with its pending items. ItemCreateSystem prices an item once it is finished, and
 * OrderCompleteSystem turns that price into a sale on delivery, then closes the order and the
 * customer when nothing is left in them. The systems don't call each other: they work through
 * components and flags on shared entities, and the links between item, order and customer have to
 * be kept up on both sides.
 */
#include "simulation/orders/OrderFeature.h"

#include "economy/stats/StatTreeExtensions.h"
#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "generated/Contexts.h"
#include "model/Hash.h"
#include "model/IBalancing.h"
#include "model/RestaurantExtensions.h"
#include "model/Runtime.h"

#include <algorithm>
#include <cmath>

namespace brindle
{

namespace
{

// A customer whose order was taken orders: one order on foot, two to four from a car, each of one dish in one to
// three portions. The dishes take turns, and a dish that an open order already asks for gives way to one that none
// does.
class CreateOrderSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CreateOrderSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::CreateOrder().Added()),
          _contexts(contexts),
          _game(contexts.game),
          _open(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Order(), GameMatcher::Items())))
    {}

private:
    // The restaurant being left in this frame takes no more orders.
    bool Filter(const GameEntity& e) const override { return e.isCreateOrder() && _game.hasRestaurantConfig(); }

    void Execute(GameEntity& customer) override
    {
        // Type 0 stands in while no types are published, so the list is never empty and the modulo
        // in CreateOrder never divides by zero.
        const std::vector<int> types = _game.hasAvailableItemTypes() && !_game.availableItemTypes().Value.empty()
                                           ? _game.availableItemTypes().Value
                                           : std::vector<int>{0};
        customer.isCreateOrder(false);
        const int n = int(types.size());
        // The upper bound of Range is exclusive, hence the + 1. A car asks for no more orders than
        // there are types: with one type it places 1, with three 2 or 3, with four or more 2 to 4.
        const int count = customer.isCar() ? Random().Range(std::min(2, n), std::min(4, n) + 1) : 1;
        std::vector<GameEntityRef> orders;
        for (int k = 0; k < count; ++k)
            orders.emplace_back(CreateOrder(customer, types));
        customer.ReplaceOrders(orders);
        for (int k = 0; k < count; ++k)
        {
            GameEntity& order = orders[std::size_t(k)].Get();
            if (customer.isCar())
            {
                // Order k hangs on parent k of the car. Orders beyond the end of the parent list
                // get no parent.
                if (customer.hasOrderParents() && std::size_t(k) < customer.orderParents().Value.size())
                    order.AddParent(customer.orderParents().Value[std::size_t(k)]);
            }
            else if (customer.hasAssignedDeliverSlot())
            {
                // A customer on foot has a single order, placed on the tile of the deliver slot.
                const Vector2Int tile = customer.assignedDeliverSlot().Value.Get().gridPosition().Value;
                order.AddPosition(Vector2{float(tile.x), float(tile.y)});
            }
        }
    }

    GameEntity& CreateOrder(GameEntity& customer, const std::vector<int>& types)
    {
        // The turn is kept across customers and moves on before it is used: with three types the
        // first order takes index 1, then 2, then 0. The modulo uses the current size, so the
        // index stays in range when the list has changed since the last order.
        _position = (_position + 1) % int(types.size());
        int dish = types[std::size_t(_position)];

        // Rebuilt for each order from the items still owed by open orders. References whose entity
        // is gone are passed over.
        _ordered.clear();
        for (GameEntity* order : _open.GetEntities(_buffer))
            for (const GameEntityRef& ref : order->items().Value)
                if (const GameEntity* item = ref.Entity(); item && item->hasItemType())
                    _ordered.insert(item->itemType().Value);
        if (_ordered.contains(dish))
        {
            // With types 0, 1 and 2, the turn on 1, and 1 and 2 already ordered, the choice falls
            // on 0. If all types are ordered, the dish whose turn it is stays.
            std::vector<int> unordered;
            for (const int type : types)
                if (!_ordered.contains(type))
                    unordered.push_back(type);
            if (!unordered.empty())
                dish = unordered[std::size_t(Random().Range(0, int(unordered.size())))];
        }
        // Applied last, so the boost overrides both the turn and the choice of an unordered dish.
        dish = Boosted(dish);

        int quantity = 1;
        GameEntity* station = ContextsExtensions::GetEntityWithStationIdx(_game, dish);
        if (station && station->hasTier())
        {
            // The bound is exclusive: tier 0 gives 1 portion, tier 1 gives 1 or 2, and tier 2 or
            // higher gives 1 to 3. Without a station or a tier it stays at 1.
            const int upper = std::max(1, std::min(station->tier().Value + 2, 4));
            quantity = upper > 1 ? Random().Range(1, upper) : 1;
        }
        // A dish is either harvested or cooked, never both; without a station it counts as cooked.
        const bool harvested = station && station->isHarvestable();

        GameEntity& order = RestaurantExtensions::CreateRestaurantEntity(_game);
        std::vector<GameEntityRef> items;
        for (int i = 0; i < quantity; ++i)
        {
            // The item has no asset yet; ItemCreateSystem gives it one when it is finished.
            GameEntity& item = RestaurantExtensions::CreateRestaurantEntity(_game);
            item.AddItemType(dish);
            item.isHarvestable(harvested);
            item.isCookable(!harvested);
            item.isItem(true);
            item.isPending(true);
            // The way back from item to order, which OrderCompleteSystem needs to strike a
            // delivered item off the list.
            item.AddAssignedOrder(order);
            items.emplace_back(item);
        }
        order.isOrder(true);
        order.AddAssignedCustomer(customer);
        order.AddItems(items);
        order.isPooled(true);
        order.AddAsset("OrderView");
        return order;
    }

    // The order-boost skill steers new orders to its dish while that dish has less than its share of the open ones.
    int Boosted(int dish)
    {
        GameEntity* skill = ContextsExtensions::GetEntityWithActiveSkill(_game, ActiveSkillType::StationOrderBoost);
        // The skill has to be applied and to name a dish by its index; otherwise the dish stays as
        // chosen.
        if (!skill || !skill->isApply() || !skill->hasIndex())
            return dish;
        const int boosted = skill->index().Value;
        const double m =
            StatTreeExtensions::GetTotalMultiplier(_game, StatType::OrderBoost, StatLayerType::Station, boosted);
        int open = 0;
        int ofBoosted = 0;
        for (GameEntity* order : _open.GetEntities(_buffer))
        {
            ++open;
            const auto& items = order->items().Value;
            // The first item speaks for the whole order, since CreateOrder gives all items of an
            // order the same dish.
            const GameEntity* first = items.empty() ? nullptr : items.front().Entity();
            if (first && first->hasItemType() && first->itemType().Value == boosted)
                ++ofBoosted;
        }
        // With no open order the share is not a number, and the boost leaves the dish alone.
        const float share = float(ofBoosted) / float(open);
        // With a multiplier of 0.5, one boosted order among four open ones (0.25) still steers the
        // next order to the boosted dish; two among four (0.5) no longer do, as the comparison is
        // strict.
        return m > share ? boosted : dish;
    }

    brindle::Random& Random() { return EngineOf(_contexts).Random(); }

    Contexts& _contexts;
    GameContext& _game;
    // An order is in this group as long as it has Items. OrderCompleteSystem removes them with the
    // last delivery, and from then on the order counts neither as ordered nor in the boost's
    // share.
    ecs::Group<GameEntity>& _open;
    std::vector<GameEntity*> _buffer;
    HashSet<int> _ordered;
    int _position = 0;
};

// An item handed over at a customer's place is sold there; the last one completes its order, and the last order its
// customer, whose places are free again at once.
class OrderCompleteSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit OrderCompleteSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::AssignedDeliverSlot().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // Customers carry an AssignedDeliverSlot as well; asking for an item type and an order
        // tells dishes from them.
        return e.hasAssignedDeliverSlot() && e.hasItemType() && e.hasAssignedOrder();
    }

    void Execute(GameEntity& item) override
    {
        GameEntity* slot = item.assignedDeliverSlot().Value.Entity();
        item.isDestroyed(true);
        // The sale is an entity of its own, because the item has just been marked destroyed. It
        // takes over the item's tile and the price set by ItemCreateSystem, or 0 if there is none.
        GameEntity& sale = RestaurantExtensions::CreateRestaurantEntity(_game);
        if (item.hasGridPosition())
            sale.AddGridPosition(item.gridPosition().Value);
        sale.AddSale(item.hasPrice() ? item.price().Value : 0.0);
        sale.AddCurrencyType(CurrencyType::Cash);

        GameEntity* order = item.assignedOrder().Value.Entity();
        if (!order || !order->hasItems())
            return;
        // Worked on as a copy and handed back with ReplaceItems while something remains: of three
        // portions, the first delivery leaves two and the order stays open.
        std::vector<GameEntityRef> items = order->items().Value;
        items.erase(std::remove(items.begin(), items.end(), GameEntityRef(item)), items.end());
        if (!items.empty())
        {
            order->ReplaceItems(items);
            return;
        }

        order->isComplete(true);
        order->RemoveItems();
        // A place without a tip slot completes its orders without a tip.
        if (slot && slot->hasAssignedTipSlot())
            order->ReplaceAssignedTipSlot(slot->assignedTipSlot().Value);

        // CreateOrder assigns a customer to each order, so the component is read without a check;
        // the entity behind it may be gone, and then the work ends with the order.
        GameEntity* customer = order->assignedCustomer().Value.Entity();
        if (!customer || !customer->hasOrders())
            return;
        auto& orders = customer->orders().Value;
        orders.erase(std::remove(orders.begin(), orders.end(), GameEntityRef(*order)), orders.end());
        if (!orders.empty())
            return;
        // Both places are looked up before the customer's links are removed, since afterwards
        // there is no way to reach them from here.
        GameEntity* orderSlot =
            customer->hasAssignedOrderSlot() ? customer->assignedOrderSlot().Value.Entity() : nullptr;
        GameEntity* deliverSlot =
            customer->hasAssignedDeliverSlot() ? customer->assignedDeliverSlot().Value.Entity() : nullptr;
        customer->RemoveOrders();
        if (customer->hasAssignedDeliverSlot())
            customer->RemoveAssignedDeliverSlot();
        if (customer->hasAssignedOrderSlot())
            customer->RemoveAssignedOrderSlot();
        customer->isComplete(true);
        // The other half of the link: each place drops its reference to the customer, which is
        // what makes it free.
        if (deliverSlot && deliverSlot->hasAssignedCustomer())
            deliverSlot->RemoveAssignedCustomer();
        if (orderSlot && orderSlot->hasAssignedCustomer())
            orderSlot->RemoveAssignedCustomer();
    }

    GameContext& _game;
};

// Creates one entity with the given asset at start. The two systems below differ in nothing but
// the asset name.
class InitializeParticlesSystem : public ecs::IInitializeSystem
{
public:
    InitializeParticlesSystem(Contexts& contexts, std::string asset) : _game(contexts.game), _asset(std::move(asset)) {}

    void Initialize() override { _game.CreateEntity().AddAsset(_asset); }

private:
    GameContext& _game;
    std::string _asset;
};

class InitializeInstantItemParticlesSystem final : public InitializeParticlesSystem
{
public:
    explicit InitializeInstantItemParticlesSystem(Contexts& contexts)
        : InitializeParticlesSystem(contexts, "InstantItemParticles")
    {}
};

class InitializePerfectItemParticlesSystem final : public InitializeParticlesSystem
{
public:
    explicit InitializePerfectItemParticlesSystem(Contexts& contexts)
        : InitializeParticlesSystem(contexts, "PerfectItemParticles")
    {}
};

// A finished dish gets its value, perfect now and then, and shows up in its worker's hands; its slot is free.
class ItemCreateSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit ItemCreateSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Create().Added()), _contexts(contexts), _game(contexts.game)
    {}

private:
    // A dish finished in the frame the restaurant is left has no prices to be worth.
    bool Filter(const GameEntity& e) const override
    {
        return e.isCreate() && e.isItem() && e.hasItemType() && e.hasAssignedWorker() && _game.hasBalancing() &&
               _game.hasRestaurantConfig();
    }

    void Execute(GameEntity& item) override
    {
        const int type = item.itemType().Value;
        const GameEntity* station = ContextsExtensions::GetEntityWithStationIdx(_game, type);
        // A missing station or level is priced as level 0.
        const int level = station && station->hasLevel() ? station->level().Value : 0;
        GameEntity& worker = item.assignedWorker().Value.Get();
        const int w = worker.hasWorkerIdx() ? worker.workerIdx().Value : 0;

        // The tile is noted before the links are cut, because the perfect effect below still needs
        // it. The slot forgets its worker and the worker its slot, so neither side is left
        // pointing at the other.
        std::optional<Vector2Int> slotTile;
        if (worker.hasAssignedStationSlot())
        {
            if (GameEntity* slot = worker.assignedStationSlot().Value.Entity())
            {
                slotTile = slot->gridPosition().Value;
                if (slot->hasAssignedWorker())
                    slot->RemoveAssignedWorker();
            }
            worker.RemoveAssignedStationSlot();
        }

        double value =
            _game.balancing().Value->GetItemValue(type, level) *
            StatTreeExtensions::GetTotalMultiplier(_game, StatType::WorkerItemProfit, StatLayerType::Worker, w);
        const double p = StatTreeExtensions::GetTotalMultiplier(_game, StatType::PerfectDishChanceMultiplier,
                                                                StatLayerType::Worker, w);
        const double r = EngineOf(_contexts).Random().Value();
        // A multiplier of 1 stands for no bonus, so the part above 1 is the chance: at 1.25 the
        // dish is perfect when the draw is 0.25 or less.
        const bool perfect = p - 1 >= r;
        item.isPerfect(perfect);
        if (perfect)
        {
            // The factor 6 comes on top of the restaurant's multiplier: a value of 10 with a
            // multiplier of 1.5 becomes 90.
            value = value *
                    StatTreeExtensions::GetTotalMultiplier(_game, StatType::PerfectDishValueMultiplier,
                                                           StatLayerType::Restaurant, 0) *
                    6;
            GameEntity& effect = RestaurantExtensions::CreateRestaurantEntity(_game);
            effect.isPerfectSpawn(true);
            // The effect appears at the station slot, or at the worker if there was none. The
            // argument of value_or is evaluated in both cases, so the worker needs a grid position
            // even when the slot's tile is known.
            effect.AddGridPosition(slotTile.value_or(worker.gridPosition().Value));
        }
        item.ReplaceAsset("ItemView");
        if (worker.hasItemParent())
            item.ReplaceParent(worker.itemParent().Value);
        item.isPooled(true);
        // Read again by OrderCompleteSystem when the item is delivered.
        item.ReplacePrice(value);
    }

    Contexts& _contexts;
    GameContext& _game;
};

// Of the dishes on a counter only the last one put down shows.
class ItemHideSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit ItemHideSystem(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::Items().Added()) {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasItems() && e.isCounter(); }

    void Execute(GameEntity& counter) override
    {
        const auto& items = counter.items().Value;
        for (std::size_t k = 0; k < items.size(); ++k)
            if (GameEntity* item = items[k].Entity())
                item->isHidden(k + 1 < items.size());
    }
};

// Leaving the restaurant ends every dish and order, also those in a worker's hands.
class ItemDestroySystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit ItemDestroySystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::ExitRestaurant().Added()),
          _items(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Item()))),
          _orders(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Order())))
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isExitRestaurant(); }

    void Execute(std::span<GameEntity* const>) override
    {
        // Goes by the groups and not by the lists in orders, so items that no order lists any more
        // are caught too.
        for (GameEntity* item : _items.GetEntities(_buffer))
            item->isDestroyed(true);
        for (GameEntity* order : _orders.GetEntities(_buffer))
            order->isDestroyed(true);
    }

    ecs::Group<GameEntity>& _items;
    ecs::Group<GameEntity>& _orders;
    std::vector<GameEntity*> _buffer;
};

// The dishes that can be ordered: those of the unlocked stations.
class AvailableItemsSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit AvailableItemsSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Locked().Removed(), GameMatcher::StationIdx().Added()}),
          _game(contexts.game),
          _unlocked(contexts.game.GetGroup(
              GameMatcher::AllOf(GameMatcher::ItemType(), GameMatcher::StationIdx()).NoneOf(GameMatcher::Locked())))
    {}

private:
    bool Filter(const GameEntity& e) const override { return !e.isLocked() && e.hasStationIdx(); }

    void Execute(std::span<GameEntity* const>) override
    {
        // Built anew from all unlocked stations instead of adding the one that changed, so nothing
        // is listed twice for one station. The station index serves as the dish type; CreateOrder
        // uses the same number to find the station again.
        std::vector<int> types;
        for (const GameEntity& station : _unlocked)
            types.push_back(station.stationIdx().Value);
        _game.ReplaceAvailableItemTypes(types);
        _game.availableItemTypesEntity()->isCleanupOnExit(true);
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _unlocked;
};

} // namespace

OrderFeature::OrderFeature(Contexts& contexts) : Feature("OrderFeature")
{
    Add<CreateOrderSystem>(contexts);
    Add<OrderCompleteSystem>(contexts);
}

ItemFeature::ItemFeature(Contexts& contexts) : Feature("ItemFeature")
{
    Add<InitializeInstantItemParticlesSystem>(contexts);
    Add<InitializePerfectItemParticlesSystem>(contexts);
    Add<ItemCreateSystem>(contexts);
    Add<ItemHideSystem>(contexts);
    Add<ItemDestroySystem>(contexts);
    Add<AvailableItemsSystem>(contexts);
}

} // namespace brindle
