/*
 * Runs the order feature in a small hand-made world: a test flags a customer to order, one step
 * turns the flag into orders, and the test reads them back. The helper that makes a customer runs
 * that step itself, so the orders exist once it returns. Orders stay open from one customer to the
 * next within a test, and the turn-taking checks build on that. The last test hands dishes over
 * one step at a time and follows the sales and the links between order, customer and places.
 */
#include "model/config/RestaurantConfig.h"
#include "simulation/orders/OrderFeature.h"
#include "world/WorldFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace brindle
{
namespace
{

// Three dishes, each with its station at the given tier.
class Orders : public testing::WorldFixture
{
protected:
    Orders()
    {
        AddFeature<OrderFeature>();
        game().SetRestaurantConfig(std::make_shared<RestaurantConfig>());
        game().SetAvailableItemTypes(std::vector<int>{0, 1, 2});
        for (int i = 0; i < 3; ++i)
        {
            GameEntity& station = game().CreateEntity();
            station.AddStationIdx(i);
            station.AddTier(0);
            stations.push_back(&station);
        }
    }

    // The delivery place is assigned before the step because the order takes its position from it:
    // a place at (4, 2) gives an order at (4, 2).
    GameEntity& Customer(bool car = false)
    {
        GameEntity& customer = game().CreateEntity();
        customer.isCustomer(true);
        customer.isCar(car);
        GameEntity& seat = game().CreateEntity();
        seat.AddGridPosition({4, 2});
        customer.AddAssignedDeliverSlot(seat);
        customer.isCreateOrder(true);
        Step();
        return customer;
    }

    static std::vector<GameEntity*> OrdersOf(const GameEntity& customer)
    {
        std::vector<GameEntity*> orders;
        for (const GameEntityRef& ref : customer.orders().Value)
            orders.push_back(&ref.Get());
        return orders;
    }

    // Reads the type off the first portion, so an order whose items were removed must not be
    // passed here.
    static int Dish(const GameEntity& order) { return order.items().Value.front().Get().itemType().Value; }

    std::vector<GameEntity*> stations;
};

TEST_F(Orders, DishesTakeTurnsAndADishAlreadyAskedForGivesWayToOneThatIsNot)
{
    std::vector<int> dishes;
    for (int i = 0; i < 4; ++i)
        dishes.push_back(Dish(*OrdersOf(Customer()).front()));
    // Every dish is open by the fourth, so its turn stands.
    EXPECT_EQ(dishes, (std::vector<int>{1, 2, 0, 1}));

    // Of the orders for 1, 2, 0 and 1 only the second keeps its items, which leaves dish 2 as the
    // one still asked for.
    for (GameEntity& order : game().GetGroup(GameMatcher::Order()).GetEntities())
        if (Dish(order) != 2)
            order.RemoveItems();
    // Dish 2's turn comes while dish 2 is open: the fifth takes one of the others.
    const int fifth = Dish(*OrdersOf(Customer()).front());
    EXPECT_TRUE(fifth == 0 || fifth == 1) << fifth;

    const GameEntity& customer = Customer();
    EXPECT_FALSE(customer.isCreateOrder());
    EXPECT_EQ(OrdersOf(customer).front()->position().Value, (Vector2{4, 2}));
    EXPECT_EQ(OrdersOf(customer).front()->asset().Value, "OrderView");
}

TEST_F(Orders, ACarOrdersTwoToFourTimesAsManyDishesAsThereAreUpToFour)
{
    struct Case
    {
        std::vector<int> Dishes;
        int Fewest;
        int Most;
    };
    for (const Case& c : {Case{{0}, 1, 1}, Case{{0, 1}, 2, 2}, Case{{0, 1, 2}, 2, 3}})
    {
        game().ReplaceAvailableItemTypes(c.Dishes);
        // The set is sorted, so its ends are the smallest and largest number of orders seen. Both
        // limits must turn up within the forty cars: with three dishes some car takes 2 and some
        // car 3.
        std::set<int> counts;
        for (int i = 0; i < 40; ++i)
            counts.insert(int(Customer(true).orders().Value.size()));
        EXPECT_EQ(*counts.begin(), c.Fewest);
        EXPECT_EQ(*counts.rbegin(), c.Most);
    }
}

TEST_F(Orders, APortionCountGrowsWithTheStationsTierToThreeAtMost)
{
    // The most is the tier plus one, capped at three: tier 1 gives 2, tier 2 gives 3 and tier 6
    // still gives 3.
    for (const auto& [tier, most] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 3}, std::pair{6, 3}})
    {
        for (GameEntity* station : stations)
            station->ReplaceTier(tier);
        std::set<std::size_t> counts;
        for (int i = 0; i < 40; ++i)
            counts.insert(OrdersOf(Customer()).front()->items().Value.size());
        EXPECT_EQ(*counts.begin(), 1u) << tier;
        EXPECT_EQ(*counts.rbegin(), std::size_t(most)) << tier;
    }
}

TEST_F(Orders, EveryDishHandedOverIsASaleAndTheLastOneFreesTheCustomersPlacesWithItsTipSlot)
{
    for (GameEntity* station : stations)
        station->ReplaceTier(2);
    GameEntity* customer = nullptr;
    // Portion counts vary, so customers are made until one's order has three. The null check comes
    // first because the first pass has no customer to read.
    while (!customer || OrdersOf(*customer).front()->items().Value.size() != 3)
        customer = &Customer();
    GameEntity& order = *OrdersOf(*customer).front();
    GameEntity& place = customer->assignedDeliverSlot().Value.Get();
    GameEntity& seat = game().CreateEntity();
    customer->AddAssignedOrderSlot(seat);
    seat.AddAssignedCustomer(*customer);
    place.AddAssignedCustomer(*customer);
    GameEntity& tips = game().CreateEntity();
    place.AddAssignedTipSlot(tips);

    const std::vector<GameEntityRef> dishes = order.items().Value;
    for (std::size_t i = 0; i < dishes.size(); ++i)
    {
        GameEntity& dish = dishes[i].Get();
        // Prices of 10, 11 and 12 add up to 33, and as they differ, one dish sold in place of
        // another would show in the total.
        dish.AddPrice(10.0 + double(i));
        dish.AddGridPosition({4, 3});
        dish.AddAssignedDeliverSlot(place);
        Step();
        EXPECT_TRUE(dish.isDestroyed());
        EXPECT_EQ(order.hasAssignedTipSlot(), i == 2);
    }
    double sold = 0;
    for (const GameEntity& sale : game().GetGroup(GameMatcher::Sale()))
        sold += sale.sale().Value;
    EXPECT_DOUBLE_EQ(sold, 33.0);
    EXPECT_TRUE(order.isComplete());
    EXPECT_EQ(order.assignedTipSlot().Value, tips);
    EXPECT_TRUE(customer->isComplete());
    EXPECT_FALSE(customer->hasOrders());
    EXPECT_FALSE(customer->hasAssignedDeliverSlot());
    EXPECT_FALSE(place.hasAssignedCustomer());
    EXPECT_FALSE(seat.hasAssignedCustomer());
}

} // namespace
} // namespace brindle
