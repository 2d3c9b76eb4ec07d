#include "economy/restaurant/PacedUpgrades.h"

#include "economy/balancing/Balancing.h"
#include "model/RestaurantExtensions.h"
#include "model/config/RestaurantConfig.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "model/layout/Seats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace brindle
{

namespace
{

// No row is cheaper than this once the city's multiplier is on it: the first restaurant's lesson points at the
// upgrades button, which shows only once an upgrade is affordable, and the first sale brings 6.
constexpr double CheapestPrice = 10.0;

// Hands out the theme's titles in turn from the restaurant's starting place.
class TitleRoll
{
public:
    TitleRoll(const std::vector<std::string>* titles, int offset) : _titles(titles), _next(std::max(0, offset)) {}

    std::string Next()
    {
        const int n = _next++;
        if (!_titles || _titles->empty())
            return fmt::format("Upgrade {}", n + 1);
        return (*_titles)[std::size_t(n) % _titles->size()];
    }

private:
    const std::vector<std::string>* _titles;
    int _next;
};

// Log-even places between two prices: the k-th of n inner points.
double Between(double low, double high, double fraction)
{
    return low * std::pow(high / low, fraction);
}

template <class T>
void SortByPrice(std::vector<T>& rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const T& a, const T& b) { return a.Price < b.Price; });
}

} // namespace

PacedUpgrades::Floor PacedUpgrades::FloorOf(const RestaurantLayoutConfig& layout)
{
    Floor floor;
    for (const AreaData& area : layout.AreaData)
    {
        if (!area.WorkerData.empty())
            floor.WorkerAreas.push_back(area.Idx);
        floor.Cars = floor.Cars || !area.CarPathData.IsEmpty();
        floor.SubAreas += int(area.SubAreas.size());
    }
    floor.Tables = int(layout.Tables.size());
    const Seats::Count seats = Seats::CountOf(layout);
    floor.TableSeats = seats.AtTables;
    floor.BarSeats = seats.AtBars;
    // The first dock is open unless walkers come too (the transports' own rule).
    const bool pedestrians = !layout.PedestrianPathData.IsEmpty();
    floor.Walkers = pedestrians;
    for (std::size_t i = 0; i < layout.TransportSlots.size(); ++i)
        if (i != 0 || pedestrians)
            floor.LockedDocks.push_back(int(i));
    return floor;
}

double PacedUpgrades::ClimbProduct(const PacingCurve& curve, int maxStationLevel)
{
    const auto& points = curve.ClimbProducts;
    if (points.empty())
        return 1.0;
    if (maxStationLevel <= points.front().first)
        return points.front().second;
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        const auto& [capA, productA] = points[i - 1];
        const auto& [capB, productB] = points[i];
        if (maxStationLevel <= capB)
        {
            const double t = double(maxStationLevel - capA) / double(capB - capA);
            return std::exp(std::log(productA) + t * (std::log(productB) - std::log(productA)));
        }
    }
    return points.back().second;
}

int PacedUpgrades::OpeningRows(int cityIdx)
{
    const double multiplier = Balancing::CityPriceMultiplier(cityIdx);
    if (multiplier <= 1.0 + 1e-9)
        return 0;
    // Rows of at most about ×3: ceil(log3), with a little slack so that an exact power of three needs no extra row.
    return std::max(1, int(std::ceil(std::log(multiplier) / std::log(3.0) - 0.05)));
}

double PacedUpgrades::OpeningMultiplier(int cityIdx)
{
    const int rows = OpeningRows(cityIdx);
    return rows == 0 ? 1.0 : std::pow(Balancing::CityPriceMultiplier(cityIdx), 1.0 / rows);
}

RestaurantUpgradeConfig PacedUpgrades::Derive(const Inputs& in)
{
    if (!in.Curve)
        throw std::invalid_argument("paced upgrades need a curve");
    if (in.Dishes.empty())
        throw std::invalid_argument("paced upgrades need a dish");
    const PacingCurve& curve = *in.Curve;
    const int id = in.RestaurantId;
    const int city = IdHelper::GetCityIdx(id);
    const double cityMultiplier = Balancing::CityPriceMultiplier(city);
    const int dishes = int(in.Dishes.size());
    const int topLevel = std::max(0, in.MaxStationLevel - 1);

    std::vector<double> unlock, top;
    for (int t = 0; t < dishes; ++t)
    {
        unlock.push_back(Balancing::UnlockPrice(id, t));
        top.push_back(Balancing::UpgradePrice(id, t, topLevel));
    }
    // Rows are written before the city's multiplier, which the game puts on at entry.
    const auto authored = [&](double price) { return std::max(price, CheapestPrice) / cityMultiplier; };

    RestaurantUpgradeConfig tables;
    TitleRoll titles(in.Titles, in.TitleOffset);

    // Opening: all-dish rows whose product is the city's multiplier, so that a restaurant starts as in the first city.
    const int openings = OpeningRows(city);
    const float openingFactor = float(OpeningMultiplier(city));
    double price = curve.OpeningPrice;
    for (int k = 0; k < openings; ++k, price *= curve.OpeningStep)
    {
        AllItemsProfitUpgradeData row;
        row.Title = titles.Next();
        row.Price = authored(price);
        row.Multiplier = openingFactor;
        tables.AllItemProfitUpgrades.push_back(row);
    }

    // The axis of the climb, from after the openings to the dearest station's top level.
    const double low = std::max(price, CheapestPrice);
    const double high = std::max(top.back(), low * 3.0);
    const auto at = [&](double fraction) { return authored(Between(low, high, std::clamp(fraction, 0.0, 1.0))); };

    // Climbing: ×3 or so, evenly in log price, of a product tuned for the level cap.
    const double product = std::max(1.0, ClimbProduct(curve, in.MaxStationLevel) * in.Ease);
    const int climbs = product < 1.5 ? 0 : std::max(1, int(std::lround(std::log(product) / std::log(3.0))));
    for (int k = 0; k < climbs; ++k)
    {
        AllItemsProfitUpgradeData row;
        row.Title = titles.Next();
        row.Price = at(double(k + 1) / double(climbs + 1));
        row.Multiplier = float(std::pow(product, 1.0 / climbs));
        tables.AllItemProfitUpgrades.push_back(row);
    }

    // Each station's own rows lie between its opening and its top level, so none ends its list early.
    for (int t = 0; t < dishes; ++t)
    {
        const double from = std::max(unlock[std::size_t(t)], CheapestPrice);
        const double to = top[std::size_t(t)];
        auto profit = std::make_shared<std::vector<StationProfitUpgradeData>>();
        for (int j = 0; j < curve.StationProfitRows; ++j)
            profit->push_back(
                {.Multiplier = curve.StationProfitMultiplier,
                 .Price = authored(Between(from, to, double(j + 1) / double(curve.StationProfitRows + 1)))});
        auto speed = std::make_shared<std::vector<StationCookSpeedUpgradeData>>();
        for (int j = 0; j < curve.CookSpeedRows; ++j)
            speed->push_back(
                {.IncreaseFactor = curve.CookSpeedIncrease,
                 .Price = authored(Between(from, to, (double(j) + 0.5) / double(curve.CookSpeedRows + 1)))});
        tables.StationUpgrades.StationProfitUpgrades.emplace_back(std::move(profit));
        tables.StationUpgrades.StationCookSpeedUpgrades.emplace_back(std::move(speed));
    }

    // Workers: an area's first extra hand comes early in its part of the climb, the rest and the speed later.
    const int areas = int(in.Plan.WorkerAreas.size());
    for (int k = 0; k < areas; ++k)
    {
        const double start = 0.5 * double(k) / double(std::max(1, areas));
        for (int j = 0; j < curve.WorkerRowsPerArea; ++j)
        {
            WorkerCountUpgradeData row;
            row.Title = titles.Next();
            row.AreaIdx = in.Plan.WorkerAreas[std::size_t(k)];
            row.Count = 1;
            row.Price =
                at(start + 0.03 + (1.0 - start) * 0.6 * double(j) / double(std::max(1, curve.WorkerRowsPerArea)));
            tables.WorkerCountUpgrades.push_back(row);
        }
        WorkerSpeedUpgradeData speed;
        speed.Title = titles.Next();
        speed.AreaIdx = in.Plan.WorkerAreas[std::size_t(k)];
        speed.SpeedIncrease = curve.WorkerSpeedIncrease;
        speed.Price = at(start + 0.25);
        tables.WorkerSpeedUpgrades.push_back(speed);
    }

    // One more walker, then two a row, but never more than the bars seat beside the first walker and a full load of
    // passengers: a walker beyond them would take a seat at a table that has not opened. The earliest rows give way
    // first, so that every row brings someone.
    std::vector<int> walkers;
    for (int j = 0; j < curve.CustomerRows; ++j)
        walkers.push_back(j == 0 ? 1 : 2);
    if (in.Plan.Walkers)
    {
        const int room = in.Plan.BarSeats - 1 - in.Plan.Passengers;
        for (auto row = walkers.begin(); row != walkers.end();)
            if (std::accumulate(walkers.begin(), walkers.end(), 0) <= room)
                break;
            else if (*row > 1)
                --*row;
            else
                ++row;
    }
    for (int j = 0; j < curve.CustomerRows; ++j)
    {
        CustomerCountUpgradeData row;
        row.Title = titles.Next();
        row.Count = walkers[std::size_t(j)];
        row.Price = at(0.7 * double(j) / double(std::max(1, curve.CustomerRows)));
        tables.CustomerCountUpgrades.push_back(row);
    }
    if (in.Plan.Cars)
        for (int j = 0; j < curve.CarRows; ++j)
        {
            CarCountUpgradeData row;
            row.Title = titles.Next();
            row.Count = j + 1;
            row.Price = at(0.2 + 0.45 * double(j) / double(std::max(1, curve.CarRows)));
            tables.CarCountUpgrades.push_back(row);
        }
    // One row for each table, in the order the tables are handed out: the first comes almost at once. A table
    // brings as many walkers as it seats.
    for (int j = 0; j < in.Plan.Tables; ++j)
    {
        TableCountUpgradeData row;
        row.Title = titles.Next();
        row.CustomerCount = std::size_t(j) < in.Plan.TableSeats.size() ? in.Plan.TableSeats[std::size_t(j)] : 2;
        row.Price = at(0.01 + 0.8 * double(j) / double(in.Plan.Tables));
        tables.TableCountUpgradeData.push_back(row);
    }
    for (int subArea = 1; subArea < in.Plan.SubAreas; ++subArea)
    {
        SubAreaUnlockUpgradeData row;
        row.Title = titles.Next();
        row.SubAreaIds = {subArea};
        row.Price = at(0.3 + 0.4 * double(subArea - 1) / double(in.Plan.SubAreas));
        tables.SubAreaUnlockUpgradeData.push_back(row);
    }
    const int docks = int(in.Plan.LockedDocks.size());
    for (int k = 0; k < docks; ++k)
    {
        TransportSlotUnlockData row;
        row.Title = titles.Next();
        row.SlotIndex = in.Plan.LockedDocks[std::size_t(k)];
        row.Price = at(0.1 + 0.6 * double(k) / double(docks));
        tables.TransportSlotUnlockData.push_back(row);
    }

    SortByPrice(tables.AllItemProfitUpgrades);
    SortByPrice(tables.WorkerCountUpgrades);
    SortByPrice(tables.WorkerSpeedUpgrades);
    SortByPrice(tables.CustomerCountUpgrades);
    SortByPrice(tables.CarCountUpgrades);
    return tables;
}

} // namespace brindle
