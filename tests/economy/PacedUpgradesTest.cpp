/*
 * Checks the upgrade tables that are derived for a restaurant from its id, level cap, dishes,
 * floor plan and pacing curve. Derive leaves prices without the city's multiplier, so the tests
 * multiply them before comparing with the balancing's prices. All-dish rows come in two parts:
 * opening rows that make up for the city's multiplier, then a climb whose product the curve sets
 * for the cap. The other tests cover the order and limits of prices, the guests that rows bring,
 * and the titles.
 */
#include "economy/restaurant/PacedUpgrades.h"
#include "economy/balancing/Balancing.h"
#include "model/config/RestaurantConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace brindle
{
namespace
{

// Inputs points into this same object, to Curve, Titles and each element of Dishes. A copy would
// still point to the original, and resizing Dishes after construction would leave dangling
// pointers. In return, a change to Curve made after construction is seen by Derive.
struct Composed
{
    PacingCurve Curve;
    std::vector<std::string> Titles{"Awning", "Bunting", "Chalk Board", "Door Bell", "Easel", "Flag", "Garland"};
    std::vector<ItemConfig> Dishes;
    PacedUpgrades::Inputs Inputs;

    Composed(int id, int cap, int dishes, PacedUpgrades::Floor floor = {})
    {
        Curve.ClimbProducts = {{75, 5.0}, {100, 50.0}, {150, 5000.0}, {250, 1e8}};
        // Must come before the loop that takes the addresses, as growing the vector may move its
        // elements.
        Dishes.resize(std::size_t(dishes));
        Inputs.RestaurantId = id;
        Inputs.MaxStationLevel = cap;
        Inputs.Curve = &Curve;
        Inputs.Titles = &Titles;
        // Stays within the seven titles: 2003 gives 1 and 2004 gives 2.
        Inputs.TitleOffset = id % 7;
        Inputs.Plan = floor;
        for (const ItemConfig& dish : Dishes)
            Inputs.Dishes.push_back(&dish);
    }
};

// Every row's price after the city's multiplier, by kind, to compare with the balancing's prices.
std::vector<double> Prices(const RestaurantUpgradeConfig& tables, double multiplier)
{
    std::vector<double> prices;
    const auto add = [&](const auto& rows) {
        for (const auto& row : rows)
            prices.push_back(row.Price * multiplier);
    };
    add(tables.AllItemProfitUpgrades);
    add(tables.WorkerCountUpgrades);
    add(tables.WorkerSpeedUpgrades);
    add(tables.CustomerCountUpgrades);
    add(tables.CarCountUpgrades);
    add(tables.TableCountUpgradeData);
    add(tables.SubAreaUnlockUpgradeData);
    add(tables.TransportSlotUnlockData);
    // The station tables hold one list for each dish behind a pointer, so they are unpacked list
    // by list.
    for (const auto& list : tables.StationUpgrades.StationProfitUpgrades)
        add(*list.Values);
    for (const auto& list : tables.StationUpgrades.StationCookSpeedUpgrades)
        add(*list.Values);
    return prices;
}

TEST(PacedUpgrades, OpeningRowsCancelTheCityMultiplier)
{
    struct Case
    {
        int City, Rows;
    };
    // With at most a factor of 3 for each row, city 59 needs eight: seven reach 3^7 = 2187, short
    // of about 2870. City 0 has no opening row, and the empty product of 1 matches its multiplier.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{14, 4}, Case{59, 8}})
    {
        SCOPED_TRACE(c.City);
        Composed composed(c.City * 1000 + 3, 100, 3);
        const RestaurantUpgradeConfig tables = PacedUpgrades::Derive(composed.Inputs);
        const double multiplier = Balancing::CityPriceMultiplier(c.City);
        // Stops the case on a mismatch, because the loop below indexes this many rows.
        ASSERT_EQ(PacedUpgrades::OpeningRows(c.City), c.Rows);
        // The opening rows are the cheapest all-dish rows; together they multiply as much as the city charges.
        double product = 1.0;
        for (int k = 0; k < c.Rows; ++k)
        {
            const auto& row = tables.AllItemProfitUpgrades[std::size_t(k)];
            EXPECT_LE(row.Multiplier, 3.0f);
            product *= row.Multiplier;
        }
        // The tolerance is relative, since the products range from 1 to about 2870.
        EXPECT_NEAR(product, multiplier, multiplier * 1e-5);
        if (c.Rows > 0)
        {
            // The row's own price is the opening price divided by the city's multiplier, so after
            // multiplying, the player pays the same everywhere.
            EXPECT_NEAR(tables.AllItemProfitUpgrades[0].Price * multiplier, composed.Curve.OpeningPrice, 1e-9)
                << "the first opening row costs as little in every city";
        }
    }
    EXPECT_NEAR(Balancing::CityPriceMultiplier(59), 2870.0, 1.0);
}

TEST(PacedUpgrades, RowsAreSortedStayBelowEachStationsTopAndNeverAtTheStartingCash)
{
    PacedUpgrades::Floor floor{.WorkerAreas = {0, 1, 2}, .Tables = 6, .Cars = true, .SubAreas = 2, .LockedDocks = {1}};
    for (const int id : {0, 1, 2, 14006, 59006, 46005})
        for (const int cap : {25, 75, 150, 250})
        {
            SCOPED_TRACE(::testing::Message() << id << " at cap " << cap);
            // Restaurant 0 is tried with a single dish, so the tables must also hold up when there
            // is just one station.
            const int dishes = id == 0 ? 1 : 6;
            Composed composed(id, cap, dishes, floor);
            const RestaurantUpgradeConfig tables = PacedUpgrades::Derive(composed.Inputs);
            const double multiplier = Balancing::CityPriceMultiplier(id / 1000);
            for (const double price : Prices(tables, multiplier))
            {
                // The bound is strict: a price of exactly 6 fails as well.
                EXPECT_GT(price, 6.0) << "the first sale must go to the first station";
                // From 1e108 on, amounts have no suffix left and would be shown with an exponent.
                EXPECT_LT(price, 1e108);
            }
            const auto sorted = [](const auto& rows) {
                // Equal prices in a row count as sorted; only a drop fails.
                return std::is_sorted(rows.begin(), rows.end(),
                                      [](const auto& a, const auto& b) { return a.Price < b.Price; });
            };
            EXPECT_TRUE(sorted(tables.AllItemProfitUpgrades));
            EXPECT_TRUE(sorted(tables.WorkerCountUpgrades));
            EXPECT_TRUE(sorted(tables.CustomerCountUpgrades));
            ASSERT_EQ(tables.StationUpgrades.StationProfitUpgrades.size(), std::size_t(dishes));
            ASSERT_EQ(tables.StationUpgrades.StationCookSpeedUpgrades.size(), std::size_t(dishes));
            for (int t = 0; t < dishes; ++t)
            {
                // A station row above the top level's price would end the station's list.
                const double top = Balancing::UpgradePrice(id, t, cap - 1);
                const auto& profit = *tables.StationUpgrades.StationProfitUpgrades[std::size_t(t)].Values;
                EXPECT_TRUE(sorted(profit));
                for (const auto& row : profit)
                    EXPECT_LE(row.Price * multiplier, top);
                const auto& speed = *tables.StationUpgrades.StationCookSpeedUpgrades[std::size_t(t)].Values;
                EXPECT_TRUE(sorted(speed));
                for (const auto& row : speed)
                    EXPECT_LE(row.Price * multiplier, top);
            }
            EXPECT_EQ(tables.TableCountUpgradeData.size(), 6u) << "one row for each table of the plan";
            EXPECT_EQ(tables.WorkerCountUpgrades.size(), 6u);
            // The plan has two sub-areas but one row, for sub-area 1: sub-area 0 needs no
            // unlocking. Likewise, the one locked dock gives one row with its own index.
            ASSERT_EQ(tables.SubAreaUnlockUpgradeData.size(), 1u);
            EXPECT_EQ(tables.SubAreaUnlockUpgradeData[0].SubAreaIds, std::vector<int>{1});
            ASSERT_EQ(tables.TransportSlotUnlockData.size(), 1u);
            EXPECT_EQ(tables.TransportSlotUnlockData[0].SlotIndex, 1);
        }
}

TEST(PacedUpgrades, TheClimbMultipliesByTheCurvesProductForTheCap)
{
    struct Case
    {
        int Cap;
        double Product;
    };
    // Cap 125 is not in the curve. Its product lies between those of 100 and 150 by ratio, not by
    // difference: 50 * 10 = 500 and 500 * 10 = 5000, where a straight line would give 2525.
    for (const Case c : {Case{75, 5.0}, Case{100, 50.0}, Case{125, 500.0}, Case{250, 1e8}})
    {
        SCOPED_TRACE(c.Cap);
        Composed composed(2003, c.Cap, 3);
        EXPECT_NEAR(PacedUpgrades::ClimbProduct(composed.Curve, c.Cap), c.Product, c.Product * 1e-9);
        // Ease multiplies the climb as a whole, so at cap 75 the rows must give 2 * 5 = 10 beyond
        // the opening.
        composed.Inputs.Ease = 2.0;
        const RestaurantUpgradeConfig tables = PacedUpgrades::Derive(composed.Inputs);
        double product = 1.0;
        for (const auto& row : tables.AllItemProfitUpgrades)
            product *= row.Multiplier;
        // The all-dish rows include the opening ones, whose product equals this multiplier;
        // dividing by it leaves the climb.
        const double opening = Balancing::CityPriceMultiplier(2);
        EXPECT_NEAR(product / opening, 2.0 * c.Product, 2.0 * c.Product * 1e-4);
    }
}

TEST(PacedUpgrades, TheGuestRowsBringNoMoreWalkersThanTheBarsSeatAndEachTableItsSeats)
{
    struct Case
    {
        int BarSeats;
        int Passengers;
        std::vector<int> Walkers;
    };
    // Passengers take bar seats first, so 8 seats with 4 passengers give the same rows as 4 seats.
    // From 6 seats down to 4, the rows add one walker less than there are seats: 5, 4 and 3.
    // Twelve seats add no more than six do, and with 2 seats each row still brings one.
    for (const Case& c : {Case{12, 0, {1, 2, 2}}, Case{6, 0, {1, 2, 2}}, Case{5, 0, {1, 1, 2}}, Case{4, 0, {1, 1, 1}},
                          Case{8, 4, {1, 1, 1}}, Case{2, 0, {1, 1, 1}}})
    {
        SCOPED_TRACE(c.BarSeats);
        Composed composed(2003, 100, 3,
                          {.WorkerAreas = {0},
                           .Tables = 2,
                           .TableSeats = {2, 4},
                           .BarSeats = c.BarSeats,
                           .Walkers = true,
                           .Passengers = c.Passengers});
        // Fixes the number of guest rows at three, so that the lists can be compared whole.
        composed.Curve.CustomerRows = 3;
        const RestaurantUpgradeConfig tables = PacedUpgrades::Derive(composed.Inputs);
        std::vector<int> walkers;
        for (const auto& row : tables.CustomerCountUpgrades)
            walkers.push_back(row.Count);
        EXPECT_EQ(walkers, c.Walkers);
        ASSERT_EQ(tables.TableCountUpgradeData.size(), 2u);
        EXPECT_EQ(tables.TableCountUpgradeData[0].CustomerCount, 2);
        EXPECT_EQ(tables.TableCountUpgradeData[1].CustomerCount, 4);
    }
}

TEST(PacedUpgrades, NeighboursOfOneThemeReadDifferently)
{
    // Both restaurants are in city 2 and share cap, dishes and plan; the id and the title offset
    // that follows from it are what differs.
    Composed first(2003, 100, 3, {.WorkerAreas = {0}, .Tables = 2});
    Composed second(2004, 100, 3, {.WorkerAreas = {0}, .Tables = 2});
    const RestaurantUpgradeConfig a = PacedUpgrades::Derive(first.Inputs);
    const RestaurantUpgradeConfig b = PacedUpgrades::Derive(second.Inputs);
    ASSERT_FALSE(a.AllItemProfitUpgrades.empty());
    EXPECT_NE(a.AllItemProfitUpgrades[0].Title, b.AllItemProfitUpgrades[0].Title);
    EXPECT_NE(a.CustomerCountUpgrades[0].Title, b.CustomerCountUpgrades[0].Title);
}

} // namespace
} // namespace brindle
